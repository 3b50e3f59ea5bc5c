#pragma once

#include "tarv/foundation/ITarvDataObjectListe.h"

namespace tarv {

/// The behaviour of every list of top-level records, driven by the schema of the record class.
class TARV_API RecordListBase : public ITarvDataObjectListe {
 public:
  RecordListBase(const RecordListBase&) = default;
  /// Takes copies of the records, with their identifiers, the placeholders and the total count. The list
  /// keeps its own sort callback.
  RecordListBase& operator=(const RecordListBase& other);

  Z_LStringW ClassName() const override;
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) override;

  using ITarvDataObjectListe::pCreateElement;
  /// An empty record with a fresh identifier; throws `std::bad_alloc` when there is no memory for it.
  void* pCreateElement(int typ) const override;
  /// The searches of the list template go by the record's key.
  int ElementNumber(const void* element) const override;
  Z_LStringW ElementString(const void* element) const override;

 protected:
  explicit RecordListBase(const Schema& schema) : schema_(&schema) {}

  const Schema& GetSchema() const { return *schema_; }
  bool ArchivesElementTypes() const override { return false; }
  void LoadListVersion(Z_Archive& archive) const override;

  // Each answers a record of the list's own class, or null.
  ITarvDataObject* RecordAt(int index) const;
  ITarvDataObject* FindByZid(const Z_ID& id) const;
  ITarvDataObject* FindByKey(const Z_LStringW& key) const;

 private:
  bool IsOwn(const ITarvDataObject& record) const { return record.GetSchema() == schema_; }

  const Schema* schema_;
};

/// Base of `Derived`, the list of the record class `R`.
///
/// As for a single record, `GetArchiveSize` packs the blobs and so comes before `StoreToArchive`. The lookups
/// answer the first match or null; the record stays the list's.
template <class Derived, class R, class Base = RecordListBase>
class RecordList : public Base {
 public:
  using RecordType = R;

  RecordList() : Base(R::kSchema) { this->SetElementBytes(sizeof(R)); }

  static Z_LStringW StaticClassName() { return R::kSchema.ListName(); }
  static Z_LStringW StaticClassString() { return StaticClassName(); }

  R* GetElementByIdx(const int& index) const { return static_cast<R*>(this->RecordAt(index)); }
  R* GetElementByZid(const Z_ID& id) const { return static_cast<R*>(this->FindByZid(id)); }
  /// Ignores letter case. Always null when the record has no key.
  R* GetElementByKey(const Z_LStringW& key) const { return static_cast<R*>(this->FindByKey(key)); }

  bool CopyFrom(const Z_Basis& source) override { return AssignIfSameKind(*this, source); }
  /// A list of copies of the records, which the caller owns. Throws `std::bad_alloc` without memory for it.
  RecordList* pCreateCopy(AT_CopyMode = AT_CopyDeep) const override {
    return Required(new Derived(static_cast<const Derived&>(*this)));
  }
  RecordList* pCreateNew() const override { return new Derived; }
};

}  // namespace tarv
