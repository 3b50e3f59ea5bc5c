#include "tarv/diff_packages/ZTarvDiffMassDataRow.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_TarvDiffMassDataRow::Form {
  using R = Z_TarvDiffMassDataRow;
  static constexpr Facts kFacts{.name = "Z_TarvDiffMassDataRow",
                                .tag = "treeitem",
                                .null_item = "Z_TarvDiffMassDataRow-ExchangeClass invalid!",
                                .null_list_item = "Z_TarvDiffMassDataRowListe-ExchangeClass invalid!",
                                .bad_child = "Z_TarvDiffMassDataRow-Class invalid!"};
  static constexpr Table kFields{
      Field{&R::row_idx_, "lev"},
      Field{&R::resource_key_, "res"},
      Field{&R::mass_data_action_, "daa"}.Coded(KeepRange<1, 3>),
  };
};

constinit const Schema Z_TarvDiffMassDataRow::kSchema = Describe<Form>();
