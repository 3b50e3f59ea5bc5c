#pragma once

#include "tarv/foundation/Record.h"

/// The defaults for the arched items of one profile group.
class TARV_API Z_Tarv_VorbelegBogen : public tarv::Record<Z_Tarv_VorbelegBogen, 6> {
 public:
  using Record::Record;

  /// The profile group whose defaults these are.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Option for round arches.
  int GetRundBogenALSU() const { return rund_bogen_alsu_; }
  void SetRundBogenALSU(const int& value) { Set(2, rund_bogen_alsu_, value); }

  /// Permitted angle tolerance.
  double GetZulToleranzWinkel() const { return zul_toleranz_winkel_; }
  void SetZulToleranzWinkel(const double& value) { Set(3, zul_toleranz_winkel_, value); }

  /// Measure of the bent part in its arched form.
  double GetZugbiegeteilGeBogen() const { return zugbiegeteil_ge_bogen_; }
  void SetZugbiegeteilGeBogen(const double& value) { Set(4, zugbiegeteil_ge_bogen_, value); }

  /// Measure of the bent part in its straight form.
  double GetZugbiegeteilGerade() const { return zugbiegeteil_gerade_; }
  void SetZugbiegeteilGerade(const double& value) { Set(5, zugbiegeteil_gerade_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  int rund_bogen_alsu_ = 0;
  double zul_toleranz_winkel_ = 0;
  double zugbiegeteil_ge_bogen_ = 0;
  double zugbiegeteil_gerade_ = 0;
};

/// An owning list of `Z_Tarv_VorbelegBogen`. They have no key.
class TARV_API Z_Tarv_VorbelegBogenListe
    : public tarv::RecordList<Z_Tarv_VorbelegBogenListe, Z_Tarv_VorbelegBogen> {};
