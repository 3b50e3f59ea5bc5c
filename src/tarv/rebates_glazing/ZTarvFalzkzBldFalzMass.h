#pragma once

#include "tarv/foundation/Record.h"

/// The measures of the frame rebate of a rebate code.
class TARV_API Z_Tarv_FalzkzBldFalzMass : public tarv::Record<Z_Tarv_FalzkzBldFalzMass, 9> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The rebate code, a `Z_Tarv_FalzkzAllg`.
  Z_ID GetFalzkz() const { return falzkz_; }
  void SetFalzkz(const Z_ID& value) { Set(2, falzkz_, value); }

  /// Rebate height of the frame.
  double GetFalzhoeheBld() const { return falzhoehe_bld_; }
  void SetFalzhoeheBld(const double& value) { Set(3, falzhoehe_bld_, value); }

  /// Rebate height for formulas.
  double GetFalzhoeheFormel() const { return falzhoehe_formel_; }
  void SetFalzhoeheFormel(const double& value) { Set(4, falzhoehe_formel_, value); }

  /// Rebate height of the sash.
  double GetFalzhoeheFlg() const { return falzhoehe_flg_; }
  void SetFalzhoeheFlg(const double& value) { Set(5, falzhoehe_flg_, value); }

  /// Position of the rebate.
  double GetLageFalz() const { return lage_falz_; }
  void SetLageFalz(const double& value) { Set(6, lage_falz_, value); }

  /// Rebate depth.
  double GetFalztiefe() const { return falztiefe_; }
  void SetFalztiefe(const double& value) { Set(7, falztiefe_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(8, online_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID falzkz_ = tarv::kNoEntry;
  double falzhoehe_bld_ = 0;
  double falzhoehe_formel_ = 0;
  double falzhoehe_flg_ = 0;
  double lage_falz_ = 0;
  double falztiefe_ = 0;
  Z_LStringW online_;
};

/// An owning list of `Z_Tarv_FalzkzBldFalzMass`. They have no key.
class TARV_API Z_Tarv_FalzkzBldFalzMassListe
    : public tarv::RecordList<Z_Tarv_FalzkzBldFalzMassListe, Z_Tarv_FalzkzBldFalzMass> {};
