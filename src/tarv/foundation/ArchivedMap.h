#pragma once

#include <algorithm>

#include "tarv/foundation/ZMap.h"
#include "tarv/runtime/ByteForms.h"
#include "tarv/runtime/VersionReport.h"

namespace tarv {

/// How a map is archived: the version byte 1, an int count, the table size as an int, and the entries, each
/// as its key and its value.
struct MapForm {
  /// What a report of an unknown version names.
  VersionRange versions = {};
  bool has_table_size = true;
  /// The table size for a map that has none when the archive names none either.
  int (*fallback_table_size)(int count) = nullptr;
};

/// The fallback of the maps that may grow large.
inline int TableSizeForManyKeys(int count) { return std::max(count / 20, 100); }

/// A map with an archive form, which `Derived` states as `static const MapForm kForm`.
template <class Derived, class Key, class Value>
class ArchivedMap : public Z_KeyValue_Map<Key, Value> {
 public:
  bool IsArchiveStorable() const override { return true; }

  int ArchiveSize(Z_ArchiveInfo* info) const override { return AddSizes(1, EntriesSize(info)); }

  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override {
    archive.StoreUByte(1);
    StoreEntries(archive, info);
  }

  /// Replaces the entries. A damaged archive leaves those that were read whole.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override {
    this->Cleanup();
    AddFromArchive(archive, info);
  }

  /// A copy, which the caller owns. Throws `std::bad_alloc` without memory for it.
  Z_Basis* pCreateCopy(AT_CopyMode = AT_CopyDeep) const override {
    return Required(new Derived(static_cast<const Derived&>(*this)));
  }
  Z_Basis* pCreateNew() const override { return new Derived; }

 protected:
  /// Adds the archived entries to those held. A key that comes again keeps the value read last.
  void AddFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
    Loading(archive, [&]() TARV_FOLD {
      LoadVersion(archive, Derived::kForm.versions);
      AddEntries(archive, info);
    });
  }

  // The archive form behind its version.

  int EntriesSize(Z_ArchiveInfo* info) const {
    SizeSum size(Derived::kForm.has_table_size ? 8 : 4);
    this->ForEach([&](const Key& key, const Value& value) {
      size += SizeOf(key, info);
      size += SizeOf(value, info);
    });
    return size.Total();
  }

  void StoreEntries(Z_Archive& archive, Z_ArchiveInfo* info) const {
    archive.StoreInt32(this->Anzahl());
    if (Derived::kForm.has_table_size) archive.StoreInt32(this->HashTableSize());
    this->ForEach([&](const Key& key, const Value& value) {
      Store(archive, key, info);
      Store(archive, value, info);
    });
  }

  void AddEntries(Z_Archive& archive, Z_ArchiveInfo* info) {
    const MapForm& form = Derived::kForm;
    int count = archive.LoadCount();
    if (archive.HasFailed()) return;
    if (const int table_size = form.has_table_size ? archive.LoadInt32() : 0; table_size > 0) {
      this->InitHashTable(table_size, false);
    } else if (this->HashTableSize() == 0 && form.fallback_table_size != nullptr) {
      this->InitHashTable(form.fallback_table_size(count), false);
    }
    for (; count > 0; --count) {
      Key key{};
      Value value{};
      Load(archive, key, info);
      Load(archive, value, info);
      if (archive.HasFailed()) return;
      this->SetAt(key, value);
    }
  }
};

}  // namespace tarv
