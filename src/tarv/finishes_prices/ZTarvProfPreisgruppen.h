#pragma once

#include "tarv/foundation/Record.h"

/// The price of a profile, or of a whole profile group, in one price group and for one finish kind.
class TARV_API Z_Tarv_ProfPreisgruppen : public tarv::Record<Z_Tarv_ProfPreisgruppen, 7> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// The price group.
  Z_ID GetPreisgruppe() const { return preisgruppe_; }
  void SetPreisgruppe(const Z_ID& value) { Set(3, preisgruppe_, value); }

  /// Finish kind; any value is kept.
  int GetAusfArt() const { return ausf_art_; }
  void SetAusfArt(const int& value) { Set(4, ausf_art_, value); }

  /// The discount group.
  Z_ID GetRabattgruppe() const { return rabattgruppe_; }
  void SetRabattgruppe(const Z_ID& value) { Set(5, rabattgruppe_, value); }

  /// Price.
  double GetPreis() const { return preis_; }
  void SetPreis(const double& value) { Set(6, preis_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  Z_ID preisgruppe_ = tarv::kNoEntry;
  int ausf_art_ = 0;
  Z_ID rabattgruppe_ = tarv::kNoEntry;
  double preis_ = 0;
};

/// An owning list of `Z_Tarv_ProfPreisgruppen`. They have no key.
class TARV_API Z_Tarv_ProfPreisgruppenListe
    : public tarv::RecordList<Z_Tarv_ProfPreisgruppenListe, Z_Tarv_ProfPreisgruppen> {};
