#pragma once

#include "tarv/foundation/Schema.h"
#include "tarv/foundation/ZMap.h"
#include "tarv/runtime/Exchange.h"

/// A top-level record: one row of one of the host's tables.
class TARV_API ITarvDataObject : public IObject {
 public:
  ITarvDataObject() = default;
  ITarvDataObject(const ITarvDataObject& other)
      : IObject(other), bulk_data_update_(other.bulk_data_update_) {}
  ITarvDataObject& operator=(const ITarvDataObject& other) {
    bulk_data_update_ = other.bulk_data_update_;
    return *this;
  }

  static Z_LStringW StaticClassName() { return L"ITarvDataObject"; }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  Z_LStringW ClassName() const override;
  /// The name of the host's table.
  virtual Z_LStringW GetClassNameW() const;

  /// Packs the record's sub-data into its blobs and answers the number of bytes that `StoreToArchive` writes;
  /// `tarv::kTooLarge` (-1) when they would be more than an archive holds, and storing would fail.
  virtual int GetArchiveSize(Z_ArchiveInfo* info) const = 0;
  /// Does not pack: it writes the blobs as they stand, so call `GetArchiveSize` first.
  virtual void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const = 0;
  /// Reads the record and unpacks its blobs. When the archive fails, what was not reached stays as it is.
  virtual void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) = 0;

  /// Packs the blobs and appends a named value for each exchanged field.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const = 0;
  /// Takes the values that are present and not null, and unpacks the blobs that the record then holds. False
  /// for an unknown version, a value of the wrong type or a damaged blob.
  virtual bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) = 0;

  /// A flag for the host's own use; it is neither stored nor copied with the data.
  virtual bool GetBulkDataUpdate() const;
  virtual void SetBulkDataUpdate(bool value);

  /// Both do nothing and answer false: references are transferred through `PrepareRefKeys` and
  /// `PrepareRefIDs`.
  virtual bool InsertReferenceKeys(Z_KeyValueList_Map<Z_ID, Z_LStringW>* keys);
  virtual bool UpdateReferenceZids(Z_KeyValueList_Map<Z_LStringW, Z_ID>* ids);

  /// What describes the record's class; null for a class of the host's own.
  const tarv::Schema* GetSchema() const { return schema_; }

 protected:
  explicit ITarvDataObject(const tarv::Schema& schema) : schema_(&schema) {}

 private:
  const tarv::Schema* schema_ = nullptr;
  bool bulk_data_update_ = false;
};

/// A new record with the identifier and the data of `record`, which the caller owns. This is how lists copy
/// their records. Null for a class of the host's own; throws `std::bad_alloc` when there is no memory for it.
TARV_API ITarvDataObject* CreateCopyOf(const ITarvDataObject& record);
