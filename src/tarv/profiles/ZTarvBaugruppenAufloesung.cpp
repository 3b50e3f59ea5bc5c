/*
 * Describes corner joints and assembly components as constant field tables, from which Describe
 * builds one schema per class, and converts a component list between identifiers and key texts.
 * For a transfer, PrepareRefKeys runs on the list before the export and PrepareRefIDs after the
 * import, so the key texts carry the references across.
 */
#include "tarv/profiles/ZTarvBaugruppenAufloesung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_Baugruppen_EckVerb::Form {
  using R = Z_Tarv_Baugruppen_EckVerb;
  static constexpr Facts kFacts{.name = "Z_Tarv_Baugruppen_EckVerb", .version = 2};
  // The plain fields come first, then ten for SG and ten for RD, which count from version 2 and
  // have no inset dimension. NearlyEqual scales with the value: a measure of 999 tolerates 1000 ×
  // 1e-13 = 1e-10, and the added 1 still leaves 1e-13 at zero.
  static constexpr Table kFields{
      Field{&R::verbindungsart_gruppenprofil_},
      Field{&R::waag_verbindungsart_profil_},
      Field{&R::waag_formel_},
      Field{&R::waag_korrekturmass_}.ComparedBy(NearlyEqual),
      Field{&R::waag_einstandsmass_}.ComparedBy(NearlyEqual),
      Field{&R::waag_anschnitt_},
      Field{&R::waag_abschnitt_},
      Field{&R::senk_verbindungsart_profil_},
      Field{&R::senk_formel_},
      Field{&R::senk_korrekturmass_}.ComparedBy(NearlyEqual),
      Field{&R::senk_einstandsmass_}.ComparedBy(NearlyEqual),
      Field{&R::senk_anschnitt_},
      Field{&R::senk_abschnitt_},
      Field{&R::waag_verbindungsart_profil_sg_}.Since(2).ElseEmpty(),
      Field{&R::waag_formel_sg_}.Since(2).ElseEmpty(),
      Field{&R::waag_korrekturmass_sg_}.Since(2).ElseEmpty().ComparedBy(NearlyEqual),
      Field{&R::waag_anschnitt_sg_}.Since(2).ElseEmpty(),
      Field{&R::waag_abschnitt_sg_}.Since(2).ElseEmpty(),
      Field{&R::senk_verbindungsart_profil_sg_}.Since(2).ElseEmpty(),
      Field{&R::senk_formel_sg_}.Since(2).ElseEmpty(),
      Field{&R::senk_korrekturmass_sg_}.Since(2).ElseEmpty().ComparedBy(NearlyEqual),
      Field{&R::senk_anschnitt_sg_}.Since(2).ElseEmpty(),
      Field{&R::senk_abschnitt_sg_}.Since(2).ElseEmpty(),
      Field{&R::waag_verbindungsart_profil_rd_}.Since(2).ElseEmpty(),
      Field{&R::waag_formel_rd_}.Since(2).ElseEmpty(),
      Field{&R::waag_korrekturmass_rd_}.Since(2).ElseEmpty().ComparedBy(NearlyEqual),
      Field{&R::waag_anschnitt_rd_}.Since(2).ElseEmpty(),
      Field{&R::waag_abschnitt_rd_}.Since(2).ElseEmpty(),
      Field{&R::senk_verbindungsart_profil_rd_}.Since(2).ElseEmpty(),
      Field{&R::senk_formel_rd_}.Since(2).ElseEmpty(),
      Field{&R::senk_korrekturmass_rd_}.Since(2).ElseEmpty().ComparedBy(NearlyEqual),
      Field{&R::senk_anschnitt_rd_}.Since(2).ElseEmpty(),
      Field{&R::senk_abschnitt_rd_}.Since(2).ElseEmpty(),
  };
};

constinit const Schema Z_Tarv_Baugruppen_EckVerb::kSchema = Describe<Form>();

struct Z_Tarv_Baugruppen_Profil::Form {
  using R = Z_Tarv_Baugruppen_Profil;
  static constexpr Facts kFacts{.name = "Z_Tarv_Baugruppen_Profil", .version = 7};
  // The two identifiers are left out of the comparison because the key texts stand for them, so
  // rows that differ only in identifiers compare equal while their keys are unset. The entries do
  // not run in version order: data of version 4 lacks dichtungs_relevant_, anextrudierte_dichtung_
  // and an_dichtung_key_, but has profil_breite_ further down.
  static constexpr Table kFields{
      Field{&R::profilnummer_}.NotCompared(),
      Field{&R::massbezug_},
      Field{&R::einstandsmass_}.ComparedBy(NearlyEqual),
      Field{&R::lage_},
      Field{&R::profil_kennung_}.Since(4).ElseEmpty(),
      Field{&R::mass_kette_innen_}.Since(4).ElseEmpty(),
      Field{&R::mass_kette_aussen_}.Since(4).ElseEmpty(),
      Field{&R::dichtungs_relevant_}.Since(5).ElseEmpty(),
      Field{&R::anextrudierte_dichtung_}.Since(6).ElseEmpty().NotCompared(),
      Field{&R::profil_breite_}.Since(3).ElseEmpty().ComparedBy(NearlyEqual),
      Field{&R::profil_art_}.Since(3).ElseEmpty(),
      Field{&R::gedreht_}.Since(3).ElseEmpty(),
      Field{&R::eck_verb_liste_},
      Field{&R::profil_key_}.Since(2),
      Field{&R::an_dichtung_key_}.Since(7),
  };
};

constinit const Schema Z_Tarv_Baugruppen_Profil::kSchema = Describe<Form>();

// An empty key matches the first row whose key text is still unset. The row stays owned by the
// list.
Z_Tarv_Baugruppen_Profil* Z_Tarv_Baugruppen_ProfilListe::GetElementByKey(const Z_LStringW& key) const {
  return FindRow([&](const Element& row) { return row.profil_key_ == key; });
}

bool Z_Tarv_Baugruppen_ProfilListe::PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys) {
  ForEachRow([&](Element& row) {
    row.profil_key_ = KeyOf(keys, row.profilnummer_);
    keys.Lookup(row.anextrudierte_dichtung_, row.an_dichtung_key_);
  });
  return true;
}

// The test for each row also fills in its identifiers, and stops at the first failure. A profile
// key mapped to -12 with no seal key keeps the row and leaves anextrudierte_dichtung_ as it was;
// one mapped to 12 drops the row.
bool Z_Tarv_Baugruppen_ProfilListe::PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids) {
  KeepRows([&](Element& row) {
    return ResolveKey(ids, row.profil_key_, row.profilnummer_) &&
           (row.an_dichtung_key_.IsEmpty() ||
            ResolveKey(ids, row.an_dichtung_key_, row.anextrudierte_dichtung_));
  });
  return true;
}
