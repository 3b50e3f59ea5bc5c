#pragma once

#include "tarv/diff_packages/ClassRowList.h"
#include "tarv/foundation/Row.h"

/// One finding of the host's check of the references in a package.
class TARV_API Z_TarvDiffRefCheckResult : public tarv::Exchanged<tarv::Row<Z_TarvDiffRefCheckResult>> {
 public:
  /// An empty result, with the class number -1.
  Z_TarvDiffRefCheckResult() = default;
  Z_TarvDiffRefCheckResult(const int& checked_class_nr, const Z_LStringW& item_name,
                           const Z_LStringW& resource_key, const Z_LStringW& ref_resource_key)
      : checked_class_nr_(checked_class_nr),
        item_name_(item_name),
        resource_key_(resource_key),
        ref_resource_key_(ref_resource_key) {}

  /// The host's number for the class of the checked records.
  int GetCheckedClassNr() const { return checked_class_nr_; }

  /// The name of the checked item.
  Z_LStringW GetItemName() const { return item_name_; }

  /// Names the result in the host's resources.
  Z_LStringW GetResourceKey() const { return resource_key_; }

  /// Names the reference in the host's resources.
  Z_LStringW GetRefResourceKey() const { return ref_resource_key_; }

  /// The references that were found. They are exchanged as one blob; an import without it keeps them.
  Z_String_Array& GetReferenceList() { return reference_list_; }
  const Z_String_Array& GetReferenceList() const { return reference_list_; }
  void SetReferenceList(const Z_String_Array& value) { reference_list_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int checked_class_nr_ = -1;
  Z_LStringW item_name_;
  Z_LStringW resource_key_;
  Z_LStringW ref_resource_key_;
  Z_String_Array reference_list_;
};

/// The findings for one class of records.
class TARV_API Z_TarvDiffRefCheckResultListe
    : public tarv::ClassRowList<Z_TarvDiffRefCheckResultListe, Z_TarvDiffRefCheckResult> {};
