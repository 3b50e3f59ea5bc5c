#include "tarv/reinforcement/ZTarvProfVstProfil.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfVstProfil::Form {
  using R = Z_Tarv_ProfVstProfil;
  static constexpr Facts kFacts{.name = "Z_Tarv_ProfVstProfil", .version = 3};
  static constexpr Table kFields{
      Field{&R::id_vst_profil_}.NotCompared(),
      Field{&R::lage_im_profil_},
      Field{&R::bezug_kammer_},
      Field{&R::vst_profil_key_}.Since(3),
  };
};

constinit const Schema Z_Tarv_ProfVstProfil::kSchema = Describe<Form>();

Z_Tarv_ProfVstProfil* Z_Tarv_ProfVstProfilListe::GetElementByKey(const Z_LStringW& key) const {
  return FindRow([&](const Element& row) { return row.vst_profil_key_ == key; });
}

bool Z_Tarv_ProfVstProfilListe::PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys) {
  ForEachRow([&](Element& row) { row.vst_profil_key_ = KeyOf(keys, row.id_vst_profil_); });
  return true;
}

bool Z_Tarv_ProfVstProfilListe::PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids) {
  KeepRows([&](Element& row) { return ResolveKey(ids, row.vst_profil_key_, row.id_vst_profil_); });
  return true;
}
