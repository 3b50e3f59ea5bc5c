#include "tarv/sashes/ZTarvSerFlg.h"

#include <utility>

#include "tarv/foundation/CompareListing.h"
#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

/// A diagram's key is its code, a tab and its name. One without a tab is all name.
Z_String_Array NamesIn(Z_String_Array keys) {
  for (Z_LStringW& key : keys) key = key.Mid(key.Find(L'\t') + 1);
  return keys;
}

}  // namespace

struct Z_Tarv_SerFlg::Form {
  using R = Z_Tarv_SerFlg;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlg", .table = "TARV_SERFLG", .tag = "serflg", .version = 3};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Packed kDaten{
      Field{&R::daten_archiv_, "arcblob"},
      ByteVersion(4),
      Field{&R::uf_wert_},
      Field{&R::gehrung_kleinster_winkel_}.Since(4),
      Field{&R::diagramme_}.Since(2).EmptiedFirst(),
      Field{&R::sonstige_filter_}.Since(3).EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_id_, "serie_id"},
      Field{&R::kennung_verbund_, "kennung"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::standardverwendung_, "flag1"},
      Field{&R::min_rahmen_breite_, "mass1"},
      Field{&R::min_rahmen_hoehe_, "mass2"},
      Field{&R::fluegelart_, "flag2"},
      Field{&R::max_flaecheweiss_, "mass3"},
      Field{&R::max_flaechefarbig_, "mass4"},
      Field{&R::max_breiteweiss_, "mass5"},
      Field{&R::max_breitefarbig_, "mass6"},
      Field{&R::max_hoeheweiss_, "mass7"},
      Field{&R::max_hoehefarbig_, "mass8"},
      Field{&R::vorlage_bezug_, "vbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      kDaten,
      Field{&R::zul_profile_, "archiv1"},
      Field{&R::diagramm_keys_}.Since(2),
      Field{&R::keys_prepared_}.Since(3),
  };
};

constinit const Schema Z_Tarv_SerFlg::kSchema = Describe<Form>();

void Z_Tarv_SerFlg::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_SerFlg::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_SerFlg::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                                       const Z_RefBasis_SC<Z_Archive>& druck_text_archiv,
                                       const Z_RefBasis_SC<Z_Archive>& zul_profile_archiv) {
  daten_archiv_ = daten_archiv;
  druck_text_archiv_ = druck_text_archiv;
  zul_profile_.Packed() = zul_profile_archiv;
  GibBlobWerte();
  GibBlobWerteZulProf();
}

void Z_Tarv_SerFlg::CopyFlgDiagrammList(const int& kind, const Z_Tarv_SerFlg* source) {
  if (source == nullptr) return;
  const DiagramKind which = KindOf(kind);
  diagramme_[which] = source->diagramme_[which];
  diagramm_keys_[which] = source->diagramm_keys_[which];
}

bool Z_Tarv_SerFlg::IsEqualFlgDiagrammList(const int& kind, const Z_Tarv_SerFlg* other) const {
  const DiagramKind which = KindOf(kind);
  if (other == nullptr || other->diagramme_[which].Anzahl() != diagramme_[which].Anzahl()) return false;
  return diagramm_keys_[which] == other->diagramm_keys_[which];
}

bool Z_Tarv_SerFlg::GetDetailEntryListe_Diagramm(Z_String_Array& numbers, Z_String_Array& own_texts,
                                                 Z_String_Array& other_texts, const Z_Tarv_SerFlg* other,
                                                 const int& kind, bool only_differences) const {
  if (other == nullptr) return false;
  const DiagramKind which = KindOf(kind);
  ListByPosition(NamesIn(diagramm_keys_[which]), NamesIn(other->diagramm_keys_[which]), only_differences,
                 numbers, own_texts, other_texts);
  return true;
}

bool Z_Tarv_SerFlg::PrepareRefKeys(const int& kind, const Z_TarvReferenceMapZidKey& keys) {
  const DiagramKind which = KindOf(kind);
  if (keys_prepared_[which]) return true;
  keys_prepared_[which] = true;

  const Z_Zid_Array& diagrams = diagramme_[which];
  Z_String_Array& diagram_keys = diagramm_keys_[which];
  for (int i = diagram_keys.Anzahl(); i < diagrams.Anzahl(); ++i) {
    diagram_keys.AddTail(KeyOf(keys, diagrams[i]).MakeUpper());
  }
  return true;
}

bool Z_Tarv_SerFlg::PrepareRefIDs(const int& kind, const Z_TarvReferenceMapKeyZid& ids) {
  const DiagramKind which = KindOf(kind);
  Z_String_Array& diagram_keys = diagramm_keys_[which];
  Z_Zid_Array& diagrams = diagramme_[which];
  // A removed diagram takes its key along, so that every key stays at the position of its diagram.
  Z_Zid_Array kept;
  Z_String_Array kept_keys;
  for (int i = 0; i < diagrams.Anzahl(); ++i) {
    if (!diagram_keys.HasIndex(i)) {
      kept.AddTail(diagrams[i]);
    } else if (const Z_ID* found = ids.pFind(Z_LStringW(diagram_keys[i]).MakeUpper())) {
      kept.AddTail(*found);
      kept_keys.AddTail(diagram_keys[i]);
    }
  }
  for (int i = diagrams.Anzahl(); i < diagram_keys.Anzahl(); ++i) kept_keys.AddTail(diagram_keys[i]);
  diagrams = std::move(kept);
  diagram_keys = std::move(kept_keys);
  return true;
}
