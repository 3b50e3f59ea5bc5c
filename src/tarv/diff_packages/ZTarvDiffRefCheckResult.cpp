#include "tarv/diff_packages/ZTarvDiffRefCheckResult.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_TarvDiffRefCheckResult::Form {
  using R = Z_TarvDiffRefCheckResult;
  static constexpr Facts kFacts{.name = "Z_TarvDiffRefCheckResult",
                                .tag = "treeitem",
                                .null_item = "Z_TarvDiffRefCheckResult-ExchangeClass invalid!",
                                .null_list_item = "Z_TarvDiffRefCheckResultListe-ExchangeClass invalid!",
                                .bad_child = "Z_TarvDiffRefCheckResult-Class invalid!"};
  static constexpr Table kFields{
      Field{&R::checked_class_nr_, "cnr"},
      Field{&R::item_name_, "txt"},
      Field{&R::resource_key_, "res"},
      Field{&R::ref_resource_key_, "htxt"},
      ArraysBlob{"archiv1", kUnversioned, Field{&R::reference_list_}},
  };
};

constinit const Schema Z_TarvDiffRefCheckResult::kSchema = Describe<Form>();
