#pragma once

#include "tarv/foundation/Row.h"

/// How the records of a class are to be imported. It holds any 32-bit value; the host gives it its meaning.
enum AT_TarvDiffImportVorgabenDef : int {};

/// The import preset for one class of records. The library carries it, and applies none.
class TARV_API Z_TarvDiffImportVorgabeRow
    : public tarv::Exchanged<tarv::Archived<tarv::Row<Z_TarvDiffImportVorgabeRow>>> {
 public:
  /// An empty row, with -1 as its index and class number.
  Z_TarvDiffImportVorgabeRow() = default;
  Z_TarvDiffImportVorgabeRow(const int& row_idx, const int& class_nr, const Z_LStringW& resource_key)
      : row_idx_(row_idx), class_nr_(class_nr), resource_key_(resource_key) {}

  /// The row's index in the host's view. It is neither archived nor exchanged.
  int GetRowIdx() const { return row_idx_; }
  void SetRowIdx(const int& value) { row_idx_ = value; }

  /// The host's number for the class that the preset is for.
  int GetClassNr() const { return class_nr_; }

  /// Names the row in the host's resources.
  Z_LStringW GetResourceKey() const { return resource_key_; }

  /// The preset. Any value is stored and written, but loading and importing turn all but 1 into 0.
  AT_TarvDiffImportVorgabenDef GetImportVorgabe() const { return import_vorgabe_; }
  void SetImportVorgabe(const AT_TarvDiffImportVorgabenDef& value) { import_vorgabe_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int row_idx_ = -1;
  int class_nr_ = -1;
  Z_LStringW resource_key_;
  AT_TarvDiffImportVorgabenDef import_vorgabe_{0};
};

/// An owning list of `Z_TarvDiffImportVorgabeRow`, with an archive form and an exchange form.
class TARV_API Z_TarvDiffImportVorgabeRowListe
    : public tarv::ExchangedRowList<Z_TarvDiffImportVorgabeRowListe, Z_TarvDiffImportVorgabeRow> {
 public:
  /// The first row for this class; null when there is none.
  Z_TarvDiffImportVorgabeRow* GetElementByClassNr(const int& class_nr) const;
};
