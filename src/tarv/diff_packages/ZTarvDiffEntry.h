#pragma once

#include "tarv/foundation/PagedList.h"
#include "tarv/foundation/Record.h"

/// What is to happen to a compared record, and to its data. Both hold any 32-bit value. The host gives the
/// codes their meaning; the library looks at them only in `Z_TarvDiffDetailRow::BuildResultData`.
enum AT_TarvDiffDBActionDef : int {};
enum AT_TarvDiffDataActionDef : int {};

/// Normalises a database or customer action: 1 to 15 stay, but for 6; everything else becomes 0.
TARV_API AT_TarvDiffDBActionDef ValidateDiffDBAction(const AT_TarvDiffDBActionDef& code);
/// Normalises a data action: 1 to 9 stay, everything else becomes 0.
TARV_API AT_TarvDiffDataActionDef ValidateDiffDataAction(const AT_TarvDiffDataActionDef& code);

/// One record of a difference package, as the host compared it in its base, current and target state.
///
/// An entry has no changed-field set and no modification date. Its setters store any action code; only
/// loading and importing normalise. The exchange form leaves out the archived states, the arrays and the two
/// flags.
class TARV_API Z_Tarv_DiffEntry : public tarv::Record<Z_Tarv_DiffEntry, 0> {
 public:
  using Record::Record;

  /// The host's number for the class of the compared record.
  int GetClassNr() const { return class_nr_; }
  void SetClassNr(const int& value) { class_nr_ = value; }

  /// The key path: up to eight texts that lead to the compared record.
  Z_LStringW GetKeyPath0() const { return key_path0_; }
  void SetKeyPath0(const Z_LStringW& value) { key_path0_ = value; }
  Z_LStringW GetKeyPath1() const { return key_path1_; }
  void SetKeyPath1(const Z_LStringW& value) { key_path1_ = value; }
  Z_LStringW GetKeyPath2() const { return key_path2_; }
  void SetKeyPath2(const Z_LStringW& value) { key_path2_ = value; }
  Z_LStringW GetKeyPath3() const { return key_path3_; }
  void SetKeyPath3(const Z_LStringW& value) { key_path3_ = value; }
  Z_LStringW GetKeyPath4() const { return key_path4_; }
  void SetKeyPath4(const Z_LStringW& value) { key_path4_ = value; }
  Z_LStringW GetKeyPath5() const { return key_path5_; }
  void SetKeyPath5(const Z_LStringW& value) { key_path5_ = value; }
  Z_LStringW GetKeyPath6() const { return key_path6_; }
  void SetKeyPath6(const Z_LStringW& value) { key_path6_ = value; }
  Z_LStringW GetKeyPath7() const { return key_path7_; }
  void SetKeyPath7(const Z_LStringW& value) { key_path7_ = value; }

  /// The action on the database.
  AT_TarvDiffDBActionDef GetDBAction() const { return db_action_; }
  void SetDBAction(const AT_TarvDiffDBActionDef& value) { db_action_ = value; }

  /// The customer's action.
  AT_TarvDiffDBActionDef GetCustomerAction() const { return customer_action_; }
  void SetCustomerAction(const AT_TarvDiffDBActionDef& value) { customer_action_ = value; }

  /// The action on the record's data.
  AT_TarvDiffDataActionDef GetDataAction() const { return data_action_; }
  void SetDataAction(const AT_TarvDiffDataActionDef& value) { data_action_ = value; }

  /// The identifier of the current record.
  Z_ID GetIdCurrentBO() const { return id_current_bo_; }
  void SetIdCurrentBO(const Z_ID& value) { id_current_bo_ = value; }

  /// The record's base and target state, archived; null in a new entry. The library never opens them. A null
  /// one is stored as an empty archive, and loading always makes two new archives.
  const Z_RefBasis_SC<Z_Archive>& GetBaseBOArchive() const { return base_bo_archive_; }
  const Z_RefBasis_SC<Z_Archive>& GetTargetBOArchive() const { return target_bo_archive_; }
  /// Shares both archives.
  void SetDataFromArchive(Z_RefBasis_SC<Z_Archive> base, Z_RefBasis_SC<Z_Archive> target);

  /// A flag for each field of the current state.
  Z_Int32_Array& GetCurrentDiffFlags() { return current_diff_flags_; }
  const Z_Int32_Array& GetCurrentDiffFlags() const { return current_diff_flags_; }
  void SetCurrentDiffFlags(const Z_Int32_Array& value) { current_diff_flags_ = value; }

  /// A flag for each field of the target state.
  Z_Int32_Array& GetTargetDiffFlags() { return target_diff_flags_; }
  const Z_Int32_Array& GetTargetDiffFlags() const { return target_diff_flags_; }
  void SetTargetDiffFlags(const Z_Int32_Array& value) { target_diff_flags_ = value; }

  /// An exclusion flag for each field.
  Z_Int32_Array& GetExcludeDiffFlags() { return exclude_diff_flags_; }
  const Z_Int32_Array& GetExcludeDiffFlags() const { return exclude_diff_flags_; }
  void SetExcludeFlags(const Z_Int32_Array& value) { exclude_diff_flags_ = value; }

  /// The keys of the records that the base state refers to.
  Z_String_Array& GetBaseRefKeys() { return base_ref_keys_; }
  const Z_String_Array& GetBaseRefKeys() const { return base_ref_keys_; }
  void SetBaseRefKeys(const Z_String_Array& value) { base_ref_keys_ = value; }

  /// The same for the current state.
  Z_String_Array& GetCurrentRefKeys() { return current_ref_keys_; }
  const Z_String_Array& GetCurrentRefKeys() const { return current_ref_keys_; }
  void SetCurrentRefKeys(const Z_String_Array& value) { current_ref_keys_ = value; }

  /// The same for the target state.
  Z_String_Array& GetTargetRefKeys() { return target_ref_keys_; }
  const Z_String_Array& GetTargetRefKeys() const { return target_ref_keys_; }
  void SetTargetRefKeys(const Z_String_Array& value) { target_ref_keys_ = value; }

  /// A data action for each detail row, by the row's position in its list.
  Z_Int32_Array& GetDetailDataActions() { return detail_data_actions_; }
  const Z_Int32_Array& GetDetailDataActions() const { return detail_data_actions_; }
  void SetDetailDataActions(const Z_Int32_Array& value) { detail_data_actions_ = value; }

  /// What blocks the entry: four numbers, which only the host interprets.
  int IsBlockedBy1() const { return blocked_by1_; }
  void SetBlockedBy1(const int& value) { blocked_by1_ = value; }
  int IsBlockedBy2() const { return blocked_by2_; }
  void SetBlockedBy2(const int& value) { blocked_by2_ = value; }
  int IsBlockedBy3() const { return blocked_by3_; }
  void SetBlockedBy3(const int& value) { blocked_by3_ = value; }
  int IsBlockedBy4() const { return blocked_by4_; }
  void SetBlockedBy4(const int& value) { blocked_by4_ = value; }

  /// Whether the host is to use the template key.
  bool UseVorlageKey() const { return use_vorlage_key_; }
  void SetUseVorlageKey(const bool& value) { use_vorlage_key_ = value; }

  /// Whether the record was renamed.
  bool IsRenamedItem() const { return renamed_item_; }
  void SetRenamedItem(const bool& value) { renamed_item_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int class_nr_ = 0;
  Z_LStringW key_path0_;
  Z_LStringW key_path1_;
  Z_LStringW key_path2_;
  Z_LStringW key_path3_;
  Z_LStringW key_path4_;
  Z_LStringW key_path5_;
  Z_LStringW key_path6_;
  Z_LStringW key_path7_;
  AT_TarvDiffDBActionDef db_action_{0};
  AT_TarvDiffDBActionDef customer_action_{0};
  AT_TarvDiffDataActionDef data_action_{0};
  Z_ID id_current_bo_ = tarv::kNoEntry;
  tarv::Blob base_bo_archive_;
  tarv::Blob target_bo_archive_;
  Z_Int32_Array current_diff_flags_;
  Z_Int32_Array target_diff_flags_;
  Z_Int32_Array exclude_diff_flags_;
  Z_String_Array base_ref_keys_;
  Z_String_Array current_ref_keys_;
  Z_String_Array target_ref_keys_;
  Z_Int32_Array detail_data_actions_;
  int blocked_by1_ = 0;
  int blocked_by2_ = 0;
  int blocked_by3_ = 0;
  int blocked_by4_ = 0;
  bool use_vorlage_key_ = false;
  bool renamed_item_ = false;
};

/// The entries of one package: an owning list that can be filled page by page.
class TARV_API Z_Tarv_DiffEntryListe : public tarv::PagedList<Z_Tarv_DiffEntryListe, Z_Tarv_DiffEntry> {};
