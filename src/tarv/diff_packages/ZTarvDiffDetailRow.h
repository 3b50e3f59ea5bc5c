#pragma once

#include "tarv/diff_packages/ClassRowList.h"
#include "tarv/diff_packages/ZTarvDiffEntry.h"
#include "tarv/foundation/Row.h"

/// A row in the field-by-field view of a package entry: one field of the compared record, or only text.
class TARV_API Z_TarvDiffDetailRow : public tarv::Exchanged<tarv::Row<Z_TarvDiffDetailRow>> {
 public:
  /// An empty row, with the index -1.
  Z_TarvDiffDetailRow() = default;
  /// A row with nothing but its resource key.
  Z_TarvDiffDetailRow(const int& row_idx, const Z_LStringW& resource_key);
  /// A row for a field. Its current and exclusion marks are the entry's flags at `row_idx`, or 0 where the
  /// entry is null or has none.
  Z_TarvDiffDetailRow(const int& row_idx, const Z_LStringW& resource_key, const Z_LStringW& current_data,
                      const Z_Tarv_DiffEntry* entry, const bool& data_resource_key);
  /// A text row, with the exclusion mark 1. Mind the order of the texts and of the flags.
  Z_TarvDiffDetailRow(const int& row_idx, const Z_LStringW& resource_key, const Z_LStringW& current_data,
                      const Z_LStringW& base_data, const bool& data_resource_key,
                      const bool& text_resource_key);

  /// The index of the row's field in the entry's flags. It need not be the row's position in its list.
  int GetRowIdx() const { return row_idx_; }

  /// Names the row in the host's resources.
  Z_LStringW GetResourceKey() const { return resource_key_; }

  /// The field's text in the base state.
  Z_LStringW GetBaseData() const { return base_data_; }
  void SetBaseData(const Z_LStringW& value) { base_data_ = value; }

  /// The field's text in the current state.
  Z_LStringW GetCurrentData() const { return current_data_; }
  void SetCurrentData(const Z_LStringW& value) { current_data_ = value; }

  /// The text that a merge keeps.
  Z_LStringW GetResultData() const { return result_data_; }
  void SetResultData(const Z_LStringW& value) { result_data_ = value; }

  /// Whether the row's text is a resource key.
  bool IsTextResourceKey() const { return text_resource_key_; }

  /// Whether the row's data are resource keys.
  bool IsDataResourceKey() const { return data_resource_key_; }
  void SetDataResourceKey(const bool& value) { data_resource_key_ = value; }

  /// Whether the row was made as a text row. This is not exchanged.
  bool IsTextRow() const { return text_row_; }

  /// The mark of the base state (1), the current state (2) or the result (3); 0 for any other number.
  int GetMarkierung(const int& which) const;
  void SetBaseMarkierung(const int& value) { base_markierung_ = value; }
  void SetCurrentMarkierung(const int& value) { current_markierung_ = value; }
  void SetResultMarkierung(const int& value) { result_markierung_ = value; }

  /// The exclusion mark.
  int GetExcludeMarkierung() const { return exclude_markierung_; }
  void SetExcludeMarkierung(const int& value) { exclude_markierung_ = value; }

  /// The row's own data action, which the merge decision does not read. Only importing normalises it.
  AT_TarvDiffDataActionDef GetDataAction() const { return data_action_; }
  void SetDataAction(const AT_TarvDiffDataActionDef& value) { data_action_ = value; }

  /// Sets the base text. With `kind` 5 the base mark becomes the entry's target flag for this row; with any
  /// other kind, or without such a flag or an entry, it becomes 0.
  void SetFirstData(const Z_LStringW& text, const Z_Tarv_DiffEntry* entry, int kind);

  /// The merge decision for the row at `position` of its list: the result becomes the base text, the current
  /// text or empty, with the mark 0, 1 or 2. The entry's actions come first; where they leave it open, rows
  /// in front of `limit` keep the base text and the others go by their marks. A null entry gives the empty
  /// result. The third argument has no effect.
  void BuildResultData(const Z_Tarv_DiffEntry* entry, int position, int, int limit);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  void Keep(const Z_LStringW& text, int mark);

  int row_idx_ = -1;
  Z_LStringW resource_key_;
  Z_LStringW base_data_;
  Z_LStringW current_data_;
  Z_LStringW result_data_;
  bool text_resource_key_ = false;
  bool data_resource_key_ = false;
  bool text_row_ = false;
  int base_markierung_ = 0;
  int current_markierung_ = 0;
  int result_markierung_ = 0;
  int exclude_markierung_ = 0;
  AT_TarvDiffDataActionDef data_action_{0};
};

/// The detail rows of one package entry.
class TARV_API Z_TarvDiffDetailRowListe
    : public tarv::ClassRowList<Z_TarvDiffDetailRowListe, Z_TarvDiffDetailRow> {
 public:
  /// The item that the rows describe. An import without it fails, as one without the class number does.
  Z_ID GetIdDiffItem() const { return id_diff_item_; }
  void SetIdDiffItem(const Z_ID& value) { id_diff_item_ = value; }

  /// Runs the merge decision on the rows in front of the first text row; that one and all behind it keep
  /// their results. For a null entry it changes nothing and answers false. The second argument has no effect.
  bool BuildResultData(const Z_Tarv_DiffEntry* entry, int, int limit);

 protected:
  void ExportOwnValues(Z_ExchangeItemClass& item) const override;
  bool ImportOwnValues(const Z_ExchangeItemClass& item) override;

 private:
  Z_ID id_diff_item_;
};
