#pragma once

#include "tarv/diff_packages/ClassRowList.h"
#include "tarv/foundation/Row.h"

/// What is to happen to mass data. It holds any 32-bit value; the host gives it its meaning.
enum AT_TarvDiffMassDataActionDef : int {};

/// A row for mass data in the host's view of a package, with the action chosen for it.
class TARV_API Z_TarvDiffMassDataRow : public tarv::Exchanged<tarv::Row<Z_TarvDiffMassDataRow>> {
 public:
  /// An empty row, with the index -1 and the action 0.
  Z_TarvDiffMassDataRow() = default;
  /// A row with the action 1.
  Z_TarvDiffMassDataRow(const int& row_idx, const Z_LStringW& resource_key)
      : row_idx_(row_idx), resource_key_(resource_key), mass_data_action_{1} {}

  /// The row's index in the host's view.
  int GetRowIdx() const { return row_idx_; }

  /// Names the row in the host's resources.
  Z_LStringW GetResourceKey() const { return resource_key_; }

  /// The action. Any value is stored and exported, but importing turns all but 1, 2 and 3 into 0.
  AT_TarvDiffMassDataActionDef GetMassDataAction() const { return mass_data_action_; }
  void SetMassDataAction(const AT_TarvDiffMassDataActionDef& value) { mass_data_action_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int row_idx_ = -1;
  Z_LStringW resource_key_;
  AT_TarvDiffMassDataActionDef mass_data_action_{0};
};

/// The mass-data rows for one class of records.
class TARV_API Z_TarvDiffMassDataRowListe
    : public tarv::ClassRowList<Z_TarvDiffMassDataRowListe, Z_TarvDiffMassDataRow> {};
