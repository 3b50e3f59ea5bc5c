#pragma once

#include "tarv/foundation/Record.h"

/// The glass formula of a profile: corner joints, factors and fixed dimensions.
class TARV_API Z_Tarv_ProfFormelGlas : public tarv::Record<Z_Tarv_ProfFormelGlas, 13> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Corner-joint text 1.
  Z_LStringW GetEckvb1() const { return eckvb1_; }
  void SetEckvb1(const Z_LStringW& value) { Set(3, eckvb1_, value); }

  /// Corner-joint text 2.
  Z_LStringW GetEckvb2() const { return eckvb2_; }
  void SetEckvb2(const Z_LStringW& value) { Set(4, eckvb2_, value); }

  /// Factor.
  double GetZusZugFak() const { return zus_zug_fak_; }
  void SetZusZugFak(const double& value) { Set(5, zus_zug_fak_, value); }

  /// Fixed dimension.
  double GetBisZugFixMass() const { return bis_zug_fix_mass_; }
  void SetBisZugFixMass(const double& value) { Set(6, bis_zug_fix_mass_, value); }

  /// Fixed deduction dimension.
  double GetAbZugFixMass() const { return ab_zug_fix_mass_; }
  void SetAbZugFixMass(const double& value) { Set(7, ab_zug_fix_mass_, value); }

  /// Online text, horizontal.
  Z_LStringW GetOnlinewaag() const { return onlinewaag_; }
  void SetOnlinewaag(const Z_LStringW& value) { Set(8, onlinewaag_, value); }

  /// Online text, vertical.
  Z_LStringW GetOnlinesenk() const { return onlinesenk_; }
  void SetOnlinesenk(const Z_LStringW& value) { Set(9, onlinesenk_, value); }

  /// Factor, second set.
  double GetZusZugFak_SZ() const { return zus_zug_fak_sz_; }
  void SetZusZugFak_SZ(const double& value) { Set(10, zus_zug_fak_sz_, value); }

  /// Fixed dimension, second set.
  double GetBisZugFixMass_SZ() const { return bis_zug_fix_mass_sz_; }
  void SetBisZugFixMass_SZ(const double& value) { Set(11, bis_zug_fix_mass_sz_, value); }

  /// Fixed deduction dimension, second set.
  double GetAbZugFixMass_SZ() const { return ab_zug_fix_mass_sz_; }
  void SetAbZugFixMass_SZ(const double& value) { Set(12, ab_zug_fix_mass_sz_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  Z_LStringW eckvb1_;
  Z_LStringW eckvb2_;
  double zus_zug_fak_ = 0;
  double bis_zug_fix_mass_ = 0;
  double ab_zug_fix_mass_ = 0;
  Z_LStringW onlinewaag_;
  Z_LStringW onlinesenk_;
  double zus_zug_fak_sz_ = 0;
  double bis_zug_fix_mass_sz_ = 0;
  double ab_zug_fix_mass_sz_ = 0;
};

/// An owning list of `Z_Tarv_ProfFormelGlas`. They have no key.
class TARV_API Z_Tarv_ProfFormelGlasListe
    : public tarv::RecordList<Z_Tarv_ProfFormelGlasListe, Z_Tarv_ProfFormelGlas> {};
