#pragma once

#include "tarv/foundation/Record.h"

/// How the seals of a profile are cut and joined.
class TARV_API Z_Tarv_ProfFormelDicht : public tarv::Record<Z_Tarv_ProfFormelDicht, 13> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Type number.
  int GetTypnummer() const { return typnummer_; }
  void SetTypnummer(const int& value) { Set(3, typnummer_, value); }

  /// Seal corner: identifier of a profile.
  Z_ID GetDichtEcke() const { return dicht_ecke_; }
  void SetDichtEcke(const Z_ID& value) { Set(4, dicht_ecke_, value); }

  /// Horizontal dimension.
  double GetMassWaag() const { return mass_waag_; }
  void SetMassWaag(const double& value) { Set(5, mass_waag_, value); }

  /// Vertical dimension.
  double GetMassSenk() const { return mass_senk_; }
  void SetMassSenk(const double& value) { Set(6, mass_senk_, value); }

  /// Horizontal connection text.
  Z_LStringW GetVerbWaag() const { return verb_waag_; }
  void SetVerbWaag(const Z_LStringW& value) { Set(7, verb_waag_, value); }

  /// Vertical connection text.
  Z_LStringW GetVerbSenk() const { return verb_senk_; }
  void SetVerbSenk(const Z_LStringW& value) { Set(8, verb_senk_, value); }

  /// Seal flag, horizontal.
  int GetDichtwaag() const { return dichtwaag_; }
  void SetDichtwaag(const int& value) { Set(9, dichtwaag_, value); }

  /// Seal flag, vertical.
  int GetDichtsenk() const { return dichtsenk_; }
  void SetDichtsenk(const int& value) { Set(10, dichtsenk_, value); }

  /// Seal flag, frame.
  int GetDichtRahm() const { return dicht_rahm_; }
  void SetDichtRahm(const int& value) { Set(11, dicht_rahm_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(12, online_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int typnummer_ = 0;
  Z_ID dicht_ecke_ = tarv::kNoEntry;
  double mass_waag_ = 0;
  double mass_senk_ = 0;
  Z_LStringW verb_waag_;
  Z_LStringW verb_senk_;
  int dichtwaag_ = 0;
  int dichtsenk_ = 0;
  int dicht_rahm_ = 0;
  Z_LStringW online_;
};

/// An owning list of `Z_Tarv_ProfFormelDicht`. They have no key.
class TARV_API Z_Tarv_ProfFormelDichtListe
    : public tarv::RecordList<Z_Tarv_ProfFormelDichtListe, Z_Tarv_ProfFormelDicht> {};
