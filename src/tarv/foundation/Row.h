#pragma once

#include "tarv/foundation/Members.h"
#include "tarv/foundation/RowList.h"
#include "tarv/foundation/Schema.h"
#include "tarv/foundation/ValueRules.h"

// Rows are the small objects without a table of their own: the sub-records inside a record and the rows of
// difference packages. A row class stacks the layers that it needs, as in `Exchanged<Archived<Row<Price>>>`.
namespace tarv {

/// Base of the row class `Derived`, which defines `kSchema` from its table.
template <class Derived>
class Row : public IObject {
 public:
  using RowType = Derived;

  static Z_LStringW StaticClassName() { return Derived::kSchema.Name(); }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  Z_LStringW ClassName() const override { return StaticClassName(); }
};

/// Adds an archive form.
template <class Base>
class Archived : public Base {
 public:
  /// Both answer the number of bytes that `StoreToArchive` writes.
  int ArchiveSize(Z_ArchiveInfo* info) const { return Base::RowType::kSchema.size(*this, info); }
  int GetArchiveSize(Z_ArchiveInfo* info) const { return ArchiveSize(info); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
    Base::RowType::kSchema.store(*this, archive, info);
  }
  /// When the archive fails, what was not reached stays as it is.
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
    Base::RowType::kSchema.load(*this, archive, info);
  }
};

/// Adds an exchange form, which works as that of a top-level record.
template <class Base>
class Exchanged : public Base {
 public:
  /// The names of the values of the exchange form, in the order of an export.
  static std::span<const std::string_view> GetExchangeNames() {
    return Base::RowType::kSchema.exchange_names;
  }
  /// The name of each row's item in the list's exchange form.
  static std::string_view GetExchangeTag() { return Base::RowType::kSchema.facts.tag; }

  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo*) const {
    return Base::RowType::kSchema.Export(*this, item);
  }
  virtual bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo*) {
    return Base::RowType::kSchema.Import(*this, item);
  }
};

/// Base of the usual sub-record: it is archived, and is copied and compared through named operations.
template <class Derived>
class SubRecord : public Archived<Row<Derived>> {
 public:
  SubRecord() = default;
  SubRecord(const SubRecord&) = delete;
  SubRecord& operator=(const SubRecord&) = delete;

  /// A deep copy, which the caller owns. Throws `std::bad_alloc` when there is no memory for it.
  Derived* CreateCopy() const {
    std::unique_ptr<Derived> copy(Required(new Derived));
    Derived::kSchema.copy(*this, *copy);
    return copy.release();
  }
  friend Derived* CreateCopyOf(const Derived& row) { return row.CreateCopy(); }

  /// Takes every field of `source`; sub-lists and maps are refilled in place. False for null.
  bool CopyFrom(const Derived* source) {
    if (source != nullptr && source != this) Derived::kSchema.copy(*source, *this);
    return source != nullptr;
  }

  /// Compares the fields, but for those that the class leaves out. False for null.
  bool IsEqual(const Derived* other) const {
    return other != nullptr && Derived::kSchema.equal(*this, *other);
  }
};

}  // namespace tarv
