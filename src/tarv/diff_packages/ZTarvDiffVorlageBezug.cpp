/*
 * Keeps the identifiers and keys that refer to a template in two parallel arrays, which the row's
 * own methods grow and shrink in pairs. The list routes a new pair through its key lookup: a known
 * template's row is extended, an unknown one gets a new row.
 */
#include "tarv/diff_packages/ZTarvDiffVorlageBezug.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_TarvDiffVorlageBezug::Form {
  using R = Z_TarvDiffVorlageBezug;
  static constexpr Facts kFacts{.name = "Z_TarvDiffVorlageBezug"};
  static constexpr Table kFields{
      Field{&R::vorlage_key_},
      Field{&R::vorlage_bezug_ids_},
      Field{&R::vorlage_bezug_keys_},
  };
};

constinit const Schema Z_TarvDiffVorlageBezug::kSchema = Describe<Form>();

void Z_TarvDiffVorlageBezug::SetVorlageBezug(const Z_ID& id, const Z_LStringW& key) {
  vorlage_bezug_ids_.AddTail(id);
  try {
    // Only this second append needs undoing: if the first one throws, neither array has grown yet.
    vorlage_bezug_keys_.AddTail(key);
  } catch (...) {
    vorlage_bezug_ids_.RemoveAt(vorlage_bezug_ids_.Anzahl() - 1);  // Keeps the arrays in step.
    throw;
  }
}

bool Z_TarvDiffVorlageBezug::RemoveFirstBezug() {
  // Both lengths are tested because the mutable getters let them drift apart; with two identifiers
  // and no key, nothing is removed.
  if (vorlage_bezug_ids_.Anzahl() == 0 || vorlage_bezug_keys_.Anzahl() == 0) return false;
  vorlage_bezug_ids_.RemoveAt(0);
  vorlage_bezug_keys_.RemoveAt(0);
  return true;
}

Z_TarvDiffVorlageBezug* Z_TarvDiffVorlageBezugListe::GetElementByKey(const Z_LStringW& vorlage_key) const {
  return FindRow([&](const Element& row) { return EqualIgnoringCase(row.GetVorlageKey(), vorlage_key); });
}

void Z_TarvDiffVorlageBezugListe::AddVorlageBezug(const Z_LStringW& vorlage_key, const Z_ID& id,
                                                  const Z_LStringW& key) {
  // After "Abc", a pair for "ABC" joins the same row, which keeps the spelling "Abc".
  if (Z_TarvDiffVorlageBezug* known = GetElementByKey(vorlage_key)) {
    known->SetVorlageBezug(id, key);
  } else {
    AddTail(Z_TarvDiffVorlageBezug(vorlage_key, id, key));
  }
}
