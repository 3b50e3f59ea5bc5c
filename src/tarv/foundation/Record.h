#pragma once

#include <bitset>
#include <cstddef>

#include "tarv/foundation/ITarvDataObject.h"
#include "tarv/foundation/Members.h"
#include "tarv/foundation/RecordList.h"
#include "tarv/foundation/ValueRules.h"

namespace tarv {

/// The behaviour of every top-level record, driven by the schema of its class.
class TARV_API RecordBase : public ITarvDataObject {
 public:
  /// Records are copied with `CopyDataTo`.
  RecordBase(const RecordBase&) = delete;
  RecordBase& operator=(const RecordBase&) = delete;

  Z_LStringW ClassName() const override;
  Z_LStringW GetClassNameW() const override;
  int GetArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) override;

  /// Gives every field the value that it has in a new record, and clears the changed-field set. The record's
  /// own identifier stays, and so do its sub-lists and maps, emptied.
  virtual void SetEmpty();

  /// The record's own identifier.
  Z_ID GetZid() const { return zid_; }

  /// The widths of the host's key and text columns. Nothing here enforces them.
  static int GetKeyLength() { return 20; }
  static int GetTextLength() { return 250; }

 protected:
  friend struct CommonFields;

  RecordBase(const Schema& schema, Z_ID id) : ITarvDataObject(schema), zid_(id) {}

  Z_ID zid_;
  /// When the host last changed the row. It is stored and copied, but has no accessor.
  Z_LStringW mod_date_;
};

/// Base of the record class `Derived`, whose changed-field set has `kBits` positions.
///
/// `Derived` declares its fields with their empty values as initialisers, and defines `kSchema` from its
/// table.
template <class Derived, std::size_t kBits>
class Record : public RecordBase {
 public:
  /// An empty record, with the identifier 0 or the one given.
  Record() : Record(Z_ID()) {}
  explicit Record(Z_ID id) : RecordBase(Derived::kSchema, id) {}

  static Z_LStringW StaticClassName() { return Derived::kSchema.Name(); }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  /// The name of the host's table.
  static Z_LStringW GetClassNameDef() { return Z_LStringW::FromUtf8(Derived::kSchema.facts.table); }
  /// The names of the values of the exchange form, in the order of an export.
  static std::span<const std::string_view> GetExchangeNames() { return Derived::kSchema.exchange_names; }
  /// The name of each row's item in the list's exchange form.
  static std::string_view GetExchangeTag() { return Derived::kSchema.facts.tag; }

  void SetZid(const Z_ID& value) {
    zid_ = value;
    if constexpr (kBits > 0) MarkChanged(0);
  }

  /// The changed-field set: which setters ran since construction or `SetEmpty`. Position 0 is the identifier.
  /// Loading, importing and copying leave it alone.
  std::bitset<kBits> GetBitSet() const requires(kBits > 0) { return changed_; }

  void SetEmpty() override {
    RecordBase::SetEmpty();
    changed_.reset();
  }

  /// Copies the data, but neither the identifier nor the changed-field set. The target's sub-lists and maps
  /// are refilled in place; blobs are shared. False for null.
  bool CopyDataTo(Derived* target) const {
    if (target != nullptr && target != this) Derived::kSchema.copy(*this, *target);
    return target != nullptr;
  }

  /// Takes what the host keeps outside the table's columns. A record with blobs or slots declares its own;
  /// for the others there is nothing to take.
  void SetDataFromArchive(const Blob&) {}

 protected:
  void MarkChanged(std::size_t bit) { changed_[bit] = true; }

  template <class Member, class Value>
  void Set(std::size_t bit, Member& member, const Value& value) {
    member = value;
    MarkChanged(bit);
  }

  template <class T, int kNamed>
  void SetSlot(std::size_t bit, Slots<T, kNamed>& slots, int index, const T& value) {
    slots.Set(index, value);
    MarkChanged(bit);
  }

 private:
  std::bitset<kBits> changed_;
};

}  // namespace tarv
