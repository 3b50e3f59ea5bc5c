#include "tarv/reinforcement/ZTarvProfVstAufbauEntry.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfVstAufbauEntry::Form {
  using R = Z_Tarv_ProfVstAufbauEntry;
  static constexpr Facts kFacts{.name = "Z_Tarv_ProfVstAufbauEntry", .version = 2};
  static constexpr Table kFields{
      Field{&R::aufbau_nr_},
      Field{&R::bezeichnung_},
      Field{&R::aktiv_},
      Field{&R::ix_wert_}.ComparedBy(NearlyEqual),
      Field{&R::iy_wert_}.ComparedBy(NearlyEqual),
      Field{&R::gewicht_}.Since(2).ElseEmpty().ComparedBy(NearlyEqual),
      Field{&R::prof_vst_profil_liste_},
  };
};

constinit const Schema Z_Tarv_ProfVstAufbauEntry::kSchema = Describe<Form>();

bool Z_Tarv_ProfVstAufbauEntry::PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys) {
  return prof_vst_profil_liste_->PrepareRefKeys(keys);
}

bool Z_Tarv_ProfVstAufbauEntry::PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids) {
  return prof_vst_profil_liste_->PrepareRefIDs(ids);
}

Z_Tarv_ProfVstAufbauEntry* Z_Tarv_ProfVstAufbauEntryListe::GetElementByKey(const int& number) const {
  return FindRow([&](const Element& entry) { return entry.GetAufbauNr() == number; });
}

bool Z_Tarv_ProfVstAufbauEntryListe::PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys) {
  ForEachRow([&](Element& entry) { entry.PrepareRefKeys(keys); });
  return true;
}

bool Z_Tarv_ProfVstAufbauEntryListe::PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids) {
  ForEachRow([&](Element& entry) { entry.PrepareRefIDs(ids); });
  return true;
}
