/*
 * Holds the rows of a comparison between a base and a current text and decides which of the two
 * becomes the result, and with which mark. A data row takes its current and exclude marks from the
 * entry when it is built, and SetFirstData adds the base text and its mark. That must happen
 * before BuildResultData, which copies the texts and reads the marks. The list's BuildResultData
 * passes the rows their positions and a shared limit. Flags are looked up by row_idx_, but the
 * limit and the row actions go by position in the list.
 */
#include "tarv/diff_packages/ZTarvDiffDetailRow.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

template <int... kCodes>
bool IsOneOf(int code) {
  return ((code == kCodes) || ...);
}

}  // namespace

struct Z_TarvDiffDetailRow::Form {
  using R = Z_TarvDiffDetailRow;
  static constexpr Facts kFacts{.name = "Z_TarvDiffDetailRow",
                                .tag = "treeitem",
                                .null_item = "Z_TarvDiffDetailRow-ExchangeClass invalid!",
                                .null_list_item = "Z_TarvDiffDetailRowListe-ExchangeClass invalid!",
                                .bad_child = "Z_TarvDiffDetailRow-Class invalid!"};
  static constexpr Table kFields{
      Field{&R::row_idx_, "lev"},
      Field{&R::resource_key_, "res"},
      Field{&R::base_data_, "txt"},
      Field{&R::current_data_, "txt1"},
      Field{&R::result_data_, "txt2"},
      Field{&R::text_resource_key_, "act"},
      Field{&R::data_resource_key_, "itm"},
      Field{&R::base_markierung_, "mk1"},
      Field{&R::current_markierung_, "mk2"},
      Field{&R::result_markierung_, "mk3"},
      Field{&R::data_action_, "daa"}.Coded(ValidateDiffDataAction),
      Field{&R::exclude_markierung_, "mke"},
  };
};

constinit const Schema Z_TarvDiffDetailRow::kSchema = Describe<Form>();

Z_TarvDiffDetailRow::Z_TarvDiffDetailRow(const int& row_idx, const Z_LStringW& resource_key)
    : row_idx_(row_idx), resource_key_(resource_key), text_resource_key_(true) {}

Z_TarvDiffDetailRow::Z_TarvDiffDetailRow(const int& row_idx, const Z_LStringW& resource_key,
                                         const Z_LStringW& current_data, const Z_Tarv_DiffEntry* entry,
                                         const bool& data_resource_key)
    : row_idx_(row_idx),
      resource_key_(resource_key),
      current_data_(current_data),
      text_resource_key_(true),
      data_resource_key_(data_resource_key) {
  if (entry == nullptr) return;
  current_markierung_ = entry->GetCurrentDiffFlags().ValueOrEmpty(row_idx);
  exclude_markierung_ = entry->GetExcludeDiffFlags().ValueOrEmpty(row_idx);
}

Z_TarvDiffDetailRow::Z_TarvDiffDetailRow(const int& row_idx, const Z_LStringW& resource_key,
                                         const Z_LStringW& current_data, const Z_LStringW& base_data,
                                         const bool& data_resource_key, const bool& text_resource_key)
    : row_idx_(row_idx),
      resource_key_(resource_key),
      base_data_(base_data),
      current_data_(current_data),
      text_resource_key_(text_resource_key),
      data_resource_key_(data_resource_key),
      text_row_(true),
      exclude_markierung_(1) {}

int Z_TarvDiffDetailRow::GetMarkierung(const int& which) const {
  if (which == 1) return base_markierung_;
  if (which == 2) return current_markierung_;
  if (which == 3) return result_markierung_;
  return 0;
}

void Z_TarvDiffDetailRow::SetFirstData(const Z_LStringW& text, const Z_Tarv_DiffEntry* entry, int kind) {
  base_data_ = text;
  // With a kind other than 5 the mark falls to 0, so the base mark rule in BuildResultData cannot
  // apply to this row.
  base_markierung_ = kind == 5 && entry != nullptr ? entry->GetTargetDiffFlags().ValueOrEmpty(row_idx_) : 0;
}

// The first rule that applies decides.
void Z_TarvDiffDetailRow::BuildResultData(const Z_Tarv_DiffEntry* entry, int position, int, int limit) {
  // Without an entry the row's earlier result is cleared, whereas the list's method returns false
  // and leaves its rows as they were.
  if (entry == nullptr) return Keep({}, 0);
  const AT_TarvDiffDataActionDef data_action = entry->GetDataAction();
  const AT_TarvDiffDBActionDef customer_action = entry->GetCustomerAction();

  // Actions that settle all rows alike.
  if (IsOneOf<0, 1, 3, 7>(data_action)) return Keep({}, 0);
  if (IsOneOf<1, 4>(customer_action)) return Keep(current_data_, 2);
  if (!IsOneOf<2, 5, 10, 13>(customer_action)) return Keep({}, 0);

  // Data action 6 lets the entry have an action for each row.
  const Z_Int32_Array& row_actions = entry->GetDetailDataActions();
  if (data_action == 6 && row_actions.HasIndex(position)) {
    // Below the limit the base text wins even over row action 3, and with mark 1 whatever the
    // customer action. From the limit on, a row action other than 2 or 3 falls through to the
    // rules below.
    if (row_actions[position] == 2 || position < limit) return Keep(base_data_, 1);
    if (row_actions[position] == 3) return Keep(current_data_, 2);
  }

  // With limit 2, position 1 and customer action 5 give the base text with mark 2; customer action
  // 13 gives it mark 1.
  if (position < limit) return Keep(base_data_, IsOneOf<5, 10>(customer_action) ? 2 : 1);

  // From the limit on, the row's own marks have a say.
  if (IsOneOf<4, 6, 9>(data_action) && base_markierung_ == 1) return Keep(base_data_, 1);
  if (data_action == 5) return Keep(current_data_, 2);
  // Both marks must be 1; current mark 1 with exclude mark 0 ends at the base text with mark 0.
  if (current_markierung_ == 1 && exclude_markierung_ == 1) return Keep(current_data_, 2);
  Keep(base_data_, 0);
}

void Z_TarvDiffDetailRow::Keep(const Z_LStringW& text, int mark) {
  result_data_ = text;
  result_markierung_ = mark;
}

bool Z_TarvDiffDetailRowListe::BuildResultData(const Z_Tarv_DiffEntry* entry, int unused, int limit) {
  if (entry == nullptr) return false;
  for (int position = 0; position < Anzahl(); ++position) {
    Z_TarvDiffDetailRow* row = pElement(position);
    if (row == nullptr) continue;
    // The first text row ends the run, so it and the rows behind it keep their former results. A
    // null row is passed over but still uses up a position.
    if (row->IsTextRow()) break;
    row->BuildResultData(entry, position, unused, limit);
  }
  return true;
}

void Z_TarvDiffDetailRowListe::ExportOwnValues(Z_ExchangeItemClass& item) const {
  item.AddValues({Z_ExchangeValue(L"zid", X_Id(id_diff_item_))});
  ClassRowList::ExportOwnValues(item);
}

bool Z_TarvDiffDetailRowListe::ImportOwnValues(const Z_ExchangeItemClass& item) {
  // The && leaves the class number unread when zid fails.
  return ReadRequired(item, L"zid", id_diff_item_, "m_zIdDiffItem is NULL!") &&
         ClassRowList::ImportOwnValues(item);
}
