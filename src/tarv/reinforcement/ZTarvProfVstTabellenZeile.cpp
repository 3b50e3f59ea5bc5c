#include "tarv/reinforcement/ZTarvProfVstTabellenZeile.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfVstTabellenZeile::Form {
  using R = Z_Tarv_ProfVstTabellenZeile;
  static constexpr Facts kFacts{.name = "Z_Tarv_ProfVstTabellenZeile", .version = 2};
  static constexpr Table kFields{
      Field{&R::id_vst_tabelle_}.NotCompared(),
      Field{&R::id_vst_variante_}.NotCompared(),
      Field{&R::langbezeichnung_},
      Field{&R::breiten_staffelung_},
      Field{&R::hoehen_staffelung_},
      Field{&R::vst_tabelle_key_}.Since(2),
      Field{&R::vst_variante_key_}.Since(2).ComparedBy(EqualIgnoringCase),
  };
};

constinit const Schema Z_Tarv_ProfVstTabellenZeile::kSchema = Describe<Form>();

Z_Tarv_VstStaffelungListe* Z_Tarv_ProfVstTabellenZeile::NewGraduations() {
  return new Z_Tarv_VstStaffelungListe(WithTableSize<Z_Tarv_VstStaffelungListe>(10));
}

Z_Tarv_ProfVstTabellenZeile* Z_Tarv_ProfVstTabellenZeileListe::GetElementByKey(
    const Z_LStringW& table_key, const Z_LStringW& variant_key) const {
  return FindRow([&](const Element& row) {
    return row.vst_tabelle_key_ == table_key && EqualIgnoringCase(row.vst_variante_key_, variant_key);
  });
}

Z_Tarv_ProfVstTabellenZeile* Z_Tarv_ProfVstTabellenZeileListe::Counterpart(
    const Z_Tarv_ProfVstTabellenZeileListe& list, const Element& row) {
  return list.GetElementByKey(row.vst_tabelle_key_, row.vst_variante_key_);
}

int Z_Tarv_ProfVstTabellenZeileListe::RowCount() const {
  int count = 0;
  ForEachRow([&](const Element&) { ++count; });
  return count;
}

bool Z_Tarv_ProfVstTabellenZeileListe::IsEqual(const Z_Tarv_ProfVstTabellenZeileListe* other) const {
  // Matched both ways, since two rows with the same keys could otherwise stand for two different ones.
  return other != nullptr && other->RowCount() == RowCount() && MatchesEveryRowIn(*other) &&
         other->MatchesEveryRowIn(*this);
}

bool Z_Tarv_ProfVstTabellenZeileListe::MatchesEveryRowIn(
    const Z_Tarv_ProfVstTabellenZeileListe& other) const {
  const auto is_unmatched = [&](const Element& row) {
    return row.vst_tabelle_key_.IsEmpty() || row.vst_variante_key_.IsEmpty() ||
           !row.IsEqual(Counterpart(*this, row));
  };
  return other.FindRow(is_unmatched) == nullptr;
}

bool Z_Tarv_ProfVstTabellenZeileListe::PrepareRefKeys(const Z_TarvReferenceMapZidKey& table_keys,
                                                      const Z_TarvReferenceMapZidKey& variant_keys) {
  ForEachRow([&](Element& row) {
    row.vst_tabelle_key_ = KeyOf(table_keys, row.id_vst_tabelle_);
    row.vst_variante_key_ = KeyOf(variant_keys, row.id_vst_variante_);
  });
  return true;
}

bool Z_Tarv_ProfVstTabellenZeileListe::PrepareRefIDs(const Z_TarvReferenceMapKeyZid& table_ids,
                                                     const Z_TarvReferenceMapKeyZid& variant_ids) {
  KeepRows([&](Element& row) {
    return ResolveKey(table_ids, row.GetVstTabelleKey().MakeUpper(), row.id_vst_tabelle_) &&
           ResolveKey(variant_ids, row.GetVstVarianteKey().MakeUpper(), row.id_vst_variante_);
  });
  return true;
}

bool Z_Tarv_ProfVstTabellenZeileListe::UpdateDataListEntries(
    Z_Tarv_ProfVstTabellenZeileListe* target, const Z_Tarv_ProfVstTabellenZeileListe* reference, bool,
    bool only_unchanged) const {
  if (target == nullptr || (only_unchanged && reference == nullptr)) return false;
  MergeByKeyInto(*target, only_unchanged ? reference : nullptr, Counterpart);
  return true;
}
