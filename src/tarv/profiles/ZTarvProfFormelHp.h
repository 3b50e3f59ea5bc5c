#pragma once

#include "tarv/foundation/Record.h"

/// The Hp formula of a profile: how it is cut for one kind of connection.
class TARV_API Z_Tarv_ProfFormelHp : public tarv::Record<Z_Tarv_ProfFormelHp, 13> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Connection kind.
  int GetVerbsart() const { return verbsart_; }
  void SetVerbsart(const int& value) { Set(3, verbsart_, value); }

  /// Formula text.
  Z_LStringW GetFormel() const { return formel_; }
  void SetFormel(const Z_LStringW& value) { Set(4, formel_, value); }

  /// Correction dimension.
  double GetKorrmass() const { return korrmass_; }
  void SetKorrmass(const double& value) { Set(5, korrmass_, value); }

  /// Welding allowance.
  double GetSchweisszugabe() const { return schweisszugabe_; }
  void SetSchweisszugabe(const double& value) { Set(6, schweisszugabe_, value); }

  /// First cut text.
  Z_LStringW GetAnsch() const { return ansch_; }
  void SetAnsch(const Z_LStringW& value) { Set(7, ansch_, value); }

  /// Second cut text.
  Z_LStringW GetAbsch() const { return absch_; }
  void SetAbsch(const Z_LStringW& value) { Set(8, absch_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(9, aktiv_, value); }

  /// Profile-thickness check on.
  int GetMitProfilstaerkenkontrolle() const { return mit_profilstaerkenkontrolle_; }
  void SetMitProfilstaerkenkontrolle(const int& value) { Set(10, mit_profilstaerkenkontrolle_, value); }

  /// Difference dimension of the profile-thickness check.
  double GetProfilstaerkenkontrolleDiffMass() const { return profilstaerkenkontrolle_diff_mass_; }
  void SetProfilstaerkenkontrolleDiffMass(const double& value) {
    Set(11, profilstaerkenkontrolle_diff_mass_, value);
  }

  /// Check only for equal connections.
  int GetMitProfilstaerkenkontrolleNurGleicheAnschluesse() const {
    return mit_profilstaerkenkontrolle_nur_gleiche_anschluesse_;
  }
  void SetMitProfilstaerkenkontrolleNurGleicheAnschluesse(const int& value) {
    Set(12, mit_profilstaerkenkontrolle_nur_gleiche_anschluesse_, value);
  }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int verbsart_ = 0;
  Z_LStringW formel_;
  double korrmass_ = 0;
  double schweisszugabe_ = 0;
  Z_LStringW ansch_;
  Z_LStringW absch_;
  int aktiv_ = 0;
  int mit_profilstaerkenkontrolle_ = 0;
  double profilstaerkenkontrolle_diff_mass_ = 0;
  int mit_profilstaerkenkontrolle_nur_gleiche_anschluesse_ = 0;
};

/// An owning list of `Z_Tarv_ProfFormelHp`. They have no key.
class TARV_API Z_Tarv_ProfFormelHpListe
    : public tarv::RecordList<Z_Tarv_ProfFormelHpListe, Z_Tarv_ProfFormelHp> {};
