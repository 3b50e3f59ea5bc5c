#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/profiles/ZTarvBaugruppenAufloesung.h"

/// The measures and technical values of one profile, and the assembly that it is built from.
///
/// `StoreToArchive` writes the blob as it was last packed; call `GetArchiveSize` first, or changes to the
/// assembly profiles, deductions and filling flags since then are not written.
class TARV_API Z_Tarv_ProfMasse : public tarv::Record<Z_Tarv_ProfMasse, 27> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Profile width.
  double GetProfbreite() const { return profbreite_; }
  void SetProfbreite(const double& value) { Set(3, profbreite_, value); }

  /// Inner width.
  double GetInnbreite() const { return innbreite_; }
  void SetInnbreite(const double& value) { Set(4, innbreite_, value); }

  /// Profile thickness.
  double GetProfstaerke() const { return profstaerke_; }
  void SetProfstaerke(const double& value) { Set(5, profstaerke_, value); }

  /// Technical developed dimension.
  double GetTechnAbwickl() const { return techn_abwickl_; }
  void SetTechnAbwickl(const double& value) { Set(6, techn_abwickl_, value); }

  /// Mechanical developed dimension.
  double GetMechAbwickl() const { return mech_abwickl_; }
  void SetMechAbwickl(const double& value) { Set(7, mech_abwickl_, value); }

  /// Weight.
  double GetGewicht() const { return gewicht_; }
  void SetGewicht(const double& value) { Set(8, gewicht_, value); }

  /// The inner rebate-code.
  Z_ID GetFalzkzInn() const { return falzkz_inn_; }
  void SetFalzkzInn(const Z_ID& value) { Set(9, falzkz_inn_, value); }

  /// The outer rebate-code.
  Z_ID GetFalzkzAus() const { return falzkz_aus_; }
  void SetFalzkzAus(const Z_ID& value) { Set(10, falzkz_aus_, value); }

  /// Glazing-bead correction.
  double GetKorrEinGlasleiste() const { return korr_ein_glasleiste_; }
  void SetKorrEinGlasleiste(const double& value) { Set(11, korr_ein_glasleiste_, value); }

  /// Reduced glass inset.
  double GetRedGlaseinstand() const { return red_glaseinstand_; }
  void SetRedGlaseinstand(const double& value) { Set(12, red_glaseinstand_, value); }

  /// Use (code).
  int GetVerwendung() const { return verwendung_; }
  void SetVerwendung(const int& value) { Set(13, verwendung_, value); }

  /// Backset.
  double GetDornmass() const { return dornmass_; }
  void SetDornmass(const double& value) { Set(14, dornmass_, value); }

  /// Gear installation dimension.
  double GetEinbauGetriebe() const { return einbau_getriebe_; }
  void SetEinbauGetriebe(const double& value) { Set(15, einbau_getriebe_, value); }

  /// Reinforcement processed from (threshold).
  double GetVstbearbAb() const { return vstbearb_ab_; }
  void SetVstbearbAb(const double& value) { Set(16, vstbearb_ab_, value); }

  /// Reinforcement divided from (threshold).
  double GetVstteilenAb() const { return vstteilen_ab_; }
  void SetVstteilenAb(const double& value) { Set(17, vstteilen_ab_, value); }

  /// Reinforcement omitted from (threshold).
  double GetVstEntfaelltAb() const { return vst_entfaellt_ab_; }
  void SetVstEntfaelltAb(const double& value) { Set(18, vst_entfaellt_ab_, value); }

  /// Restriction of use (code).
  int GetVerwendungEinschraenkung() const { return verwendung_einschraenkung_; }
  void SetVerwendungEinschraenkung(const int& value) { Set(19, verwendung_einschraenkung_, value); }

  /// Nipple dimension.
  double GetNippelmass() const { return nippelmass_; }
  void SetNippelmass(const double& value) { Set(20, nippelmass_, value); }

  /// Inset dimension.
  double GetEinstandMass() const { return einstand_mass_; }
  void SetEinstandMass(const double& value) { Set(21, einstand_mass_, value); }

  /// Moment of inertia Ix.
  double GetThmomentIx() const { return thmoment_ix_; }
  void SetThmomentIx(const double& value) { Set(22, thmoment_ix_, value); }

  /// Moment of inertia Iy.
  double GetThmomentIy() const { return thmoment_iy_; }
  void SetThmomentIy(const double& value) { Set(23, thmoment_iy_, value); }

  /// K-value.
  double GetKWert() const { return k_wert_; }
  void SetKWert(const double& value) { Set(24, k_wert_, value); }

  /// The glazing-table.
  Z_ID GetVglasTab() const { return vglas_tab_; }
  void SetVglasTab(const Z_ID& value) { Set(25, vglas_tab_, value); }

  /// The blob in which the assembly profiles, the deductions and the filling flags travel. The setters of
  /// those mark nothing as changed.
  Z_RefBasis_SC<Z_Archive>& GetMasseArchiv() { return masse_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetMasseArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(26, masse_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GetBlobWerte();

  /// The profiles that this one is assembled from. The list stays owned here.
  Z_Tarv_Baugruppen_ProfilListe* GetBaugruppenProfileListe() const { return baugruppen_profile_liste_.Get(); }
  /// Adopts `list`, or a new empty one for null. The former list becomes the caller's.
  void SetBaugruppenProfileListe(Z_Tarv_Baugruppen_ProfilListe* list) {
    baugruppen_profile_liste_.Adopt(list);
  }

  /// Deduction: sash left/top/right, outside.
  double GetAbzugFlgLOR_Aus() const { return abzug_flg_lor_aus_; }
  void SetAbzugFlgLOR_Aus(const double& value) { abzug_flg_lor_aus_ = value; }

  /// Deduction: sash bottom, outside.
  double GetAbzugFlgU_Aus() const { return abzug_flg_u_aus_; }
  void SetAbzugFlgU_Aus(const double& value) { abzug_flg_u_aus_ = value; }

  /// Deduction: meeting stile 1, outside.
  double GetAbzugStulp1_Aus() const { return abzug_stulp1_aus_; }
  void SetAbzugStulp1_Aus(const double& value) { abzug_stulp1_aus_ = value; }

  /// Deduction: meeting stile 2, outside.
  double GetAbzugStulp2_Aus() const { return abzug_stulp2_aus_; }
  void SetAbzugStulp2_Aus(const double& value) { abzug_stulp2_aus_ = value; }

  /// Deduction: sash left/top/right, inside.
  double GetAbzugFlgLOR_Inn() const { return abzug_flg_lor_inn_; }
  void SetAbzugFlgLOR_Inn(const double& value) { abzug_flg_lor_inn_ = value; }

  /// Deduction: sash bottom, inside.
  double GetAbzugFlgU_Inn() const { return abzug_flg_u_inn_; }
  void SetAbzugFlgU_Inn(const double& value) { abzug_flg_u_inn_ = value; }

  /// Deduction: meeting stile 1, inside.
  double GetAbzugStulp1_Inn() const { return abzug_stulp1_inn_; }
  void SetAbzugStulp1_Inn(const double& value) { abzug_stulp1_inn_ = value; }

  /// Deduction: meeting stile 2, inside.
  double GetAbzugStulp2_Inn() const { return abzug_stulp2_inn_; }
  void SetAbzugStulp2_Inn(const double& value) { abzug_stulp2_inn_ = value; }

  /// Deduction: frame.
  double GetAbzugBld() const { return abzug_bld_; }
  void SetAbzugBld(const double& value) { abzug_bld_ = value; }

  /// Insert filling.
  bool GetEinsatzfuellung() const { return einsatzfuellung_; }
  void SetEinsatzfuellung(bool value) { einsatzfuellung_ = value; }

  /// Add-on filling 1.
  bool GetAufsatzfuellung1() const { return aufsatzfuellung1_; }
  void SetAufsatzfuellung1(bool value) { aufsatzfuellung1_ = value; }

  /// Add-on filling 2.
  bool GetAufsatzfuellung2() const { return aufsatzfuellung2_; }
  void SetAufsatzfuellung2(bool value) { aufsatzfuellung2_ = value; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& masse_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  double profbreite_ = 0;
  double innbreite_ = 0;
  double profstaerke_ = 0;
  double techn_abwickl_ = 0;
  double mech_abwickl_ = 0;
  double gewicht_ = 0;
  Z_ID falzkz_inn_ = tarv::kNoEntry;
  Z_ID falzkz_aus_ = tarv::kNoEntry;
  double korr_ein_glasleiste_ = 0;
  double red_glaseinstand_ = 0;
  int verwendung_ = 0;
  double dornmass_ = 0;
  double einbau_getriebe_ = 0;
  double vstbearb_ab_ = 0;
  double vstteilen_ab_ = 0;
  double vst_entfaellt_ab_ = 0;
  int verwendung_einschraenkung_ = 0;
  double nippelmass_ = 0;
  double einstand_mass_ = 0;
  double thmoment_ix_ = 0;
  double thmoment_iy_ = 0;
  double k_wert_ = 0;
  Z_ID vglas_tab_ = tarv::kNoEntry;
  tarv::PackedBlob masse_archiv_;
  tarv::Owned<Z_Tarv_Baugruppen_ProfilListe> baugruppen_profile_liste_;
  double abzug_flg_lor_aus_ = 0;
  double abzug_flg_u_aus_ = 0;
  double abzug_stulp1_aus_ = 0;
  double abzug_stulp2_aus_ = 0;
  double abzug_flg_lor_inn_ = 0;
  double abzug_flg_u_inn_ = 0;
  double abzug_stulp1_inn_ = 0;
  double abzug_stulp2_inn_ = 0;
  double abzug_bld_ = 0;
  bool einsatzfuellung_ = false;
  bool aufsatzfuellung1_ = false;
  bool aufsatzfuellung2_ = false;
};

/// An owning list of `Z_Tarv_ProfMasse`. They have no key.
class TARV_API Z_Tarv_ProfMasseListe : public tarv::RecordList<Z_Tarv_ProfMasseListe, Z_Tarv_ProfMasse> {};
