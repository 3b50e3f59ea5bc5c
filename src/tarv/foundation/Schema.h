#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tarv/runtime/Scalars.h"

class Z_ExchangeContainerInfo;
class Z_ExchangeItemClass;

namespace tarv {

/// What a class states about itself and its list, besides its fields.
struct Facts {
  /// The class name. That of the list adds "Liste".
  std::string_view name;
  /// The host's table, for a top-level record.
  std::string_view table = {};
  /// The name of each row's item in the list's exchange form.
  std::string_view tag = {};

  /// The archive version that is written, and those that are read without a report.
  int version = 1;
  int oldest_version = 1;
  int newest_version = version;
  int oldest_list_version = 1;

  /// The message for a null exchange item, given to the class and to its list. By default the class name
  /// without "Z_", followed by "-ExchangeClass invalid!".
  std::string_view null_item = {};
  std::string_view null_list_item = {};
  /// The message for a row of the list's exchange form that is no class item. By default `null_item`.
  std::string_view bad_child = {};
};

/// All that the shared code knows of one class: its facts, and the operations that `Describe` derives from
/// its table of fields. Those that the class does not offer are null.
struct TARV_API Schema {
  Facts facts;
  /// Where the class is described, for reports of unknown versions.
  std::string_view file;
  int line = 0;

  IObject* (*create)(const Z_ID& id) = nullptr;
  void (*copy)(const IObject& source, IObject& target) = nullptr;
  void (*empty)(IObject& object) = nullptr;
  bool (*equal)(const IObject& own, const IObject& other) = nullptr;

  int (*size)(const IObject& object, Z_ArchiveInfo* info) = nullptr;
  void (*store)(const IObject& object, Z_Archive& archive, Z_ArchiveInfo* info) = nullptr;
  void (*load)(IObject& object, Z_Archive& archive, Z_ArchiveInfo* info) = nullptr;

  /// False when a value could not be given.
  bool (*export_fields)(const IObject& object, Z_ExchangeItemClass& item) = nullptr;
  bool (*import_fields)(IObject& object, const Z_ExchangeItemClass& item) = nullptr;

  /// The names of the values that an export gives, in their order, as a host's columns may be named after
  /// them; a name may repeat. Empty for a class without an exchange form.
  std::span<const std::string_view> exchange_names;

  /// The field by which the list finds a record: a text or a number.
  const Z_LStringW& (*text_key)(const IObject& object) = nullptr;
  int (*number_key)(const IObject& object) = nullptr;

  Z_LStringW Name() const;
  Z_LStringW ListName() const;

  std::string NullItemMessage() const;
  std::string NullListItemMessage() const;
  std::string BadChildMessage() const;

  /// Both read a version byte and report an unknown one.
  int LoadVersion(Z_Archive& archive) const;
  void LoadListVersion(Z_Archive& archive) const;

  /// `ToExchangeItem` and `FromExchangeItem` of the class.
  bool Export(const IObject& object, Z_ExchangeItemClass* item) const;
  bool Import(IObject& object, const Z_ExchangeItemClass* item) const;
};

}  // namespace tarv
