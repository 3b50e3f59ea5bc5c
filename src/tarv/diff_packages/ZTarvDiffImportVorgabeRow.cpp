#include "tarv/diff_packages/ZTarvDiffImportVorgabeRow.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_TarvDiffImportVorgabeRow::Form {
  using R = Z_TarvDiffImportVorgabeRow;
  static constexpr Facts kFacts{.name = "Z_TarvDiffImportVorgabeRow",
                                .tag = "treeitem",
                                .null_item = "Z_TarvDiffImportVorgabeRow-ExchangeClass invalid!",
                                .null_list_item = "Z_TarvDiffImportVorgabeRowListe-ExchangeClass invalid!",
                                .bad_child = "Z_TarvDiffImportVorgabeRow-Class invalid!"};
  static constexpr Table kFields{
      Field{&R::class_nr_, "cnr"},
      Field{&R::resource_key_, "res"},
      Field{&R::import_vorgabe_, "daa"}.Coded(KeepRange<1, 1>),
  };
};

constinit const Schema Z_TarvDiffImportVorgabeRow::kSchema = Describe<Form>();

Z_TarvDiffImportVorgabeRow* Z_TarvDiffImportVorgabeRowListe::GetElementByClassNr(const int& class_nr) const {
  return FindRow([&](const Element& row) { return row.GetClassNr() == class_nr; });
}
