#pragma once

#include "tarv/foundation/Row.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

/// A corner joint of an assembly profile: how its horizontal (`Waag`) and vertical (`Senk`) side are cut and
/// joined, plainly and in the variants SG and RD. `IsEqual` allows the measures a tolerance of (|own value| +
/// 1) × 1e-13.
class TARV_API Z_Tarv_Baugruppen_EckVerb : public tarv::SubRecord<Z_Tarv_Baugruppen_EckVerb> {
 public:
  /// Joint kind of the group profile.
  Z_LStringW GetVerbindungsartGruppenprofil() const { return verbindungsart_gruppenprofil_; }
  void SetVerbindungsartGruppenprofil(const Z_LStringW& value) { verbindungsart_gruppenprofil_ = value; }

  /// Joint kind of the profile, horizontal.
  Z_LStringW GetWaagVerbindungsartProfilrofil() const { return waag_verbindungsart_profil_; }
  void SetWaagVerbindungsartProfil(const Z_LStringW& value) { waag_verbindungsart_profil_ = value; }

  /// Formula, horizontal.
  Z_LStringW GetWaagFormel() const { return waag_formel_; }
  void SetWaagFormel(const Z_LStringW& value) { waag_formel_ = value; }

  /// Correction dimension, horizontal.
  double GetWaagKorrekturmass() const { return waag_korrekturmass_; }
  void SetWaagKorrekturmass(const double& value) { waag_korrekturmass_ = value; }

  /// Inset dimension, horizontal.
  double GetWaagEinstandsmass() const { return waag_einstandsmass_; }
  void SetWaagEinstandsmass(const double& value) { waag_einstandsmass_ = value; }

  /// First cut, horizontal.
  Z_LStringW GetWaagAnschnitt() const { return waag_anschnitt_; }
  void SetWaagAnschnitt(const Z_LStringW& value) { waag_anschnitt_ = value; }

  /// Cut-off, horizontal.
  Z_LStringW GetWaagAbschnitt() const { return waag_abschnitt_; }
  void SetWaagAbschnitt(const Z_LStringW& value) { waag_abschnitt_ = value; }

  /// Joint kind of the profile, vertical.
  Z_LStringW GetSenkVerbindungsartProfilrofil() const { return senk_verbindungsart_profil_; }
  void SetSenkVerbindungsartProfil(const Z_LStringW& value) { senk_verbindungsart_profil_ = value; }

  /// Formula, vertical.
  Z_LStringW GetSenkFormel() const { return senk_formel_; }
  void SetSenkFormel(const Z_LStringW& value) { senk_formel_ = value; }

  /// Correction dimension, vertical.
  double GetSenkKorrekturmass() const { return senk_korrekturmass_; }
  void SetSenkKorrekturmass(const double& value) { senk_korrekturmass_ = value; }

  /// Inset dimension, vertical.
  double GetSenkEinstandsmass() const { return senk_einstandsmass_; }
  void SetSenkEinstandsmass(const double& value) { senk_einstandsmass_ = value; }

  /// First cut, vertical.
  Z_LStringW GetSenkAnschnitt() const { return senk_anschnitt_; }
  void SetSenkAnschnitt(const Z_LStringW& value) { senk_anschnitt_ = value; }

  /// Cut-off, vertical.
  Z_LStringW GetSenkAbschnitt() const { return senk_abschnitt_; }
  void SetSenkAbschnitt(const Z_LStringW& value) { senk_abschnitt_ = value; }

  /// Joint kind of the profile, horizontal, variant SG.
  Z_LStringW GetWaagVerbindungsartProfilrofil_SG() const { return waag_verbindungsart_profil_sg_; }
  void SetWaagVerbindungsartProfil_SG(const Z_LStringW& value) { waag_verbindungsart_profil_sg_ = value; }

  /// Formula, horizontal, variant SG.
  Z_LStringW GetWaagFormel_SG() const { return waag_formel_sg_; }
  void SetWaagFormel_SG(const Z_LStringW& value) { waag_formel_sg_ = value; }

  /// Correction dimension, horizontal, variant SG.
  double GetWaagKorrekturmass_SG() const { return waag_korrekturmass_sg_; }
  void SetWaagKorrekturmass_SG(const double& value) { waag_korrekturmass_sg_ = value; }

  /// First cut, horizontal, variant SG.
  Z_LStringW GetWaagAnschnitt_SG() const { return waag_anschnitt_sg_; }
  void SetWaagAnschnitt_SG(const Z_LStringW& value) { waag_anschnitt_sg_ = value; }

  /// Cut-off, horizontal, variant SG.
  Z_LStringW GetWaagAbschnitt_SG() const { return waag_abschnitt_sg_; }
  void SetWaagAbschnitt_SG(const Z_LStringW& value) { waag_abschnitt_sg_ = value; }

  /// Joint kind of the profile, vertical, variant SG.
  Z_LStringW GetSenkVerbindungsartProfilrofil_SG() const { return senk_verbindungsart_profil_sg_; }
  void SetSenkVerbindungsartProfil_SG(const Z_LStringW& value) { senk_verbindungsart_profil_sg_ = value; }

  /// Formula, vertical, variant SG.
  Z_LStringW GetSenkFormel_SG() const { return senk_formel_sg_; }
  void SetSenkFormel_SG(const Z_LStringW& value) { senk_formel_sg_ = value; }

  /// Correction dimension, vertical, variant SG.
  double GetSenkKorrekturmass_SG() const { return senk_korrekturmass_sg_; }
  void SetSenkKorrekturmass_SG(const double& value) { senk_korrekturmass_sg_ = value; }

  /// First cut, vertical, variant SG.
  Z_LStringW GetSenkAnschnitt_SG() const { return senk_anschnitt_sg_; }
  void SetSenkAnschnitt_SG(const Z_LStringW& value) { senk_anschnitt_sg_ = value; }

  /// Cut-off, vertical, variant SG.
  Z_LStringW GetSenkAbschnitt_SG() const { return senk_abschnitt_sg_; }
  void SetSenkAbschnitt_SG(const Z_LStringW& value) { senk_abschnitt_sg_ = value; }

  /// Joint kind of the profile, horizontal, variant RD.
  Z_LStringW GetWaagVerbindungsartProfilrofil_RD() const { return waag_verbindungsart_profil_rd_; }
  void SetWaagVerbindungsartProfil_RD(const Z_LStringW& value) { waag_verbindungsart_profil_rd_ = value; }

  /// Formula, horizontal, variant RD.
  Z_LStringW GetWaagFormel_RD() const { return waag_formel_rd_; }
  void SetWaagFormel_RD(const Z_LStringW& value) { waag_formel_rd_ = value; }

  /// Correction dimension, horizontal, variant RD.
  double GetWaagKorrekturmass_RD() const { return waag_korrekturmass_rd_; }
  void SetWaagKorrekturmass_RD(const double& value) { waag_korrekturmass_rd_ = value; }

  /// First cut, horizontal, variant RD.
  Z_LStringW GetWaagAnschnitt_RD() const { return waag_anschnitt_rd_; }
  void SetWaagAnschnitt_RD(const Z_LStringW& value) { waag_anschnitt_rd_ = value; }

  /// Cut-off, horizontal, variant RD.
  Z_LStringW GetWaagAbschnitt_RD() const { return waag_abschnitt_rd_; }
  void SetWaagAbschnitt_RD(const Z_LStringW& value) { waag_abschnitt_rd_ = value; }

  /// Joint kind of the profile, vertical, variant RD.
  Z_LStringW GetSenkVerbindungsartProfilrofil_RD() const { return senk_verbindungsart_profil_rd_; }
  void SetSenkVerbindungsartProfil_RD(const Z_LStringW& value) { senk_verbindungsart_profil_rd_ = value; }

  /// Formula, vertical, variant RD.
  Z_LStringW GetSenkFormel_RD() const { return senk_formel_rd_; }
  void SetSenkFormel_RD(const Z_LStringW& value) { senk_formel_rd_ = value; }

  /// Correction dimension, vertical, variant RD.
  double GetSenkKorrekturmass_RD() const { return senk_korrekturmass_rd_; }
  void SetSenkKorrekturmass_RD(const double& value) { senk_korrekturmass_rd_ = value; }

  /// First cut, vertical, variant RD.
  Z_LStringW GetSenkAnschnitt_RD() const { return senk_anschnitt_rd_; }
  void SetSenkAnschnitt_RD(const Z_LStringW& value) { senk_anschnitt_rd_ = value; }

  /// Cut-off, vertical, variant RD.
  Z_LStringW GetSenkAbschnitt_RD() const { return senk_abschnitt_rd_; }
  void SetSenkAbschnitt_RD(const Z_LStringW& value) { senk_abschnitt_rd_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW verbindungsart_gruppenprofil_;
  Z_LStringW waag_verbindungsart_profil_;
  Z_LStringW waag_formel_;
  double waag_korrekturmass_ = 0;
  double waag_einstandsmass_ = 0;
  Z_LStringW waag_anschnitt_;
  Z_LStringW waag_abschnitt_;
  Z_LStringW senk_verbindungsart_profil_;
  Z_LStringW senk_formel_;
  double senk_korrekturmass_ = 0;
  double senk_einstandsmass_ = 0;
  Z_LStringW senk_anschnitt_;
  Z_LStringW senk_abschnitt_;
  Z_LStringW waag_verbindungsart_profil_sg_;
  Z_LStringW waag_formel_sg_;
  double waag_korrekturmass_sg_ = 0;
  Z_LStringW waag_anschnitt_sg_;
  Z_LStringW waag_abschnitt_sg_;
  Z_LStringW senk_verbindungsart_profil_sg_;
  Z_LStringW senk_formel_sg_;
  double senk_korrekturmass_sg_ = 0;
  Z_LStringW senk_anschnitt_sg_;
  Z_LStringW senk_abschnitt_sg_;
  Z_LStringW waag_verbindungsart_profil_rd_;
  Z_LStringW waag_formel_rd_;
  double waag_korrekturmass_rd_ = 0;
  Z_LStringW waag_anschnitt_rd_;
  Z_LStringW waag_abschnitt_rd_;
  Z_LStringW senk_verbindungsart_profil_rd_;
  Z_LStringW senk_formel_rd_;
  double senk_korrekturmass_rd_ = 0;
  Z_LStringW senk_anschnitt_rd_;
  Z_LStringW senk_abschnitt_rd_;
};

/// An owning list of `Z_Tarv_Baugruppen_EckVerb`.
class TARV_API Z_Tarv_Baugruppen_EckVerbListe
    : public tarv::SubRecordList<Z_Tarv_Baugruppen_EckVerbListe, Z_Tarv_Baugruppen_EckVerb> {};

/// One component of an assembled profile. `IsEqual` goes by the key texts instead of the identifiers, and
/// allows the measures a tolerance of (|own value| + 1) × 1e-13.
class TARV_API Z_Tarv_Baugruppen_Profil : public tarv::SubRecord<Z_Tarv_Baugruppen_Profil> {
 public:
  /// The component profile.
  Z_ID GetProfilnummer() const { return profilnummer_; }
  void SetProfilnummer(const Z_ID& value) { profilnummer_ = value; }

  /// Dimension reference (code).
  int GetMassbezug() const { return massbezug_; }
  void SetMassbezug(const int& value) { massbezug_ = value; }

  /// Inset dimension.
  double GetEinstandsmass() const { return einstandsmass_; }
  void SetEinstandsmass(const double& value) { einstandsmass_ = value; }

  /// Position (code).
  int GetLage() const { return lage_; }
  void SetLage(const int& value) { lage_ = value; }

  /// Profile mark (code).
  int GetProfilKennung() const { return profil_kennung_; }
  void SetProfilKennung(int value) { profil_kennung_ = value; }

  /// Inner dimension chain.
  int GetMasskette_Innen() const { return mass_kette_innen_; }
  void SetMassKette_Innen(int value) { mass_kette_innen_ = value; }

  /// Outer dimension chain.
  int GetMasskette_Aussen() const { return mass_kette_aussen_; }
  void SetMassKette_Aussen(int value) { mass_kette_aussen_ = value; }

  /// Whether it matters for seals.
  int GetDichtungsRelevant() const { return dichtungs_relevant_; }
  void SetDichtungsRelevant(int value) { dichtungs_relevant_ = value; }

  /// The co-extruded seal.
  Z_ID GetAnextrudierteDichtung() const { return anextrudierte_dichtung_; }
  void SetAnextrudierteDichtung(Z_ID value) { anextrudierte_dichtung_ = value; }

  /// Profile width.
  double GetProfilBreite() const { return profil_breite_; }
  void SetProfilBreite(const double& value) { profil_breite_ = value; }

  /// Profile kind, which is not normalised here.
  int GetProfilArt() const { return profil_art_; }
  void SetProfilArt(const int& value) { profil_art_ = value; }

  /// Whether the profile is turned.
  bool GetGedreht() const { return gedreht_; }
  void SetGedreht(const bool& value) { gedreht_ = value; }

  /// The corner joints. The list stays owned here.
  Z_Tarv_Baugruppen_EckVerbListe* GetEckVerbListe() const { return eck_verb_liste_.Get(); }
  /// Adopts `list`, or a new empty one for null. The former list becomes the caller's.
  void SetEckVerbListe(Z_Tarv_Baugruppen_EckVerbListe* list) { eck_verb_liste_.Adopt(list); }

  /// Key text of the component profile, for a transfer between databases.
  Z_LStringW GetProfilKey() const { return profil_key_; }
  void SetProfilKey(const Z_LStringW& value) { profil_key_ = value; }

  /// Key text of the co-extruded seal, for a transfer between databases.
  Z_LStringW GetAnDichtungKey() const { return an_dichtung_key_; }
  void SetAnDichtungKey(const Z_LStringW& value) { an_dichtung_key_ = value; }

  static const tarv::Schema kSchema;

 private:
  friend class Z_Tarv_Baugruppen_ProfilListe;
  struct Form;

  Z_ID profilnummer_;
  int massbezug_ = 0;
  double einstandsmass_ = 0;
  int lage_ = 0;
  int profil_kennung_ = 0;
  int mass_kette_innen_ = 0;
  int mass_kette_aussen_ = 0;
  int dichtungs_relevant_ = 0;
  Z_ID anextrudierte_dichtung_;
  double profil_breite_ = 0;
  int profil_art_ = 0;
  bool gedreht_ = false;
  tarv::Owned<Z_Tarv_Baugruppen_EckVerbListe> eck_verb_liste_;
  Z_LStringW profil_key_;
  Z_LStringW an_dichtung_key_;
};

/// An owning list of `Z_Tarv_Baugruppen_Profil`.
class TARV_API Z_Tarv_Baugruppen_ProfilListe
    : public tarv::SubRecordList<Z_Tarv_Baugruppen_ProfilListe, Z_Tarv_Baugruppen_Profil> {
 public:
  /// The first row with this `ProfilKey`, letter case included; null when there is none.
  Z_Tarv_Baugruppen_Profil* GetElementByKey(const Z_LStringW& key) const;

  /// Fills in the key texts before an export. For an identifier that the map lacks, the profile's key becomes
  /// empty and the seal's stays. Answers true.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys);
  /// Resolves the key texts after an import, and deletes each row whose profile, or whose seal if it names
  /// one, has no identifier of 0 or below in the map. Answers true.
  bool PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids);
};
