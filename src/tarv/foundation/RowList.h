#pragma once

#include "tarv/foundation/ListExchange.h"
#include "tarv/foundation/Schema.h"
#include "tarv/foundation/ZPtrArray.h"

namespace tarv {

/// Base of `Derived`, the owning list of the row class `R`. It is archived when its rows are.
template <class Derived, class R>
class RowList : public Z_PtrArray<R, Z_ListGrundTyp> {
 public:
  static Z_LStringW StaticClassName() { return R::kSchema.ListName(); }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  virtual Z_LStringW ClassName() const { return StaticClassName(); }
  virtual Z_LStringW LowerClassName() const { return ClassName().MakeLower(); }

  bool CopyFrom(const Z_Basis& source) override {
    if constexpr (std::is_copy_assignable_v<Derived>)
      return AssignIfSameKind(static_cast<Derived&>(*this), source);
    return Z_PtrArray<R>::CopyFrom(source);
  }
  /// A list of copies of the rows, which the caller owns. Throws `std::bad_alloc` without memory for it.
  RowList* pCreateCopy(AT_CopyMode = AT_CopyDeep) const override {
    std::unique_ptr<RowList> copy(Required(pCreateNew()));
    copy->CopyFrom(*this);
    return copy.release();
  }
  RowList* pCreateNew() const override { return new Derived; }

 protected:
  bool ArchivesElementTypes() const override { return false; }
  void LoadListVersion(Z_Archive& archive) const override { R::kSchema.LoadListVersion(archive); }
};

/// Base of a list whose rows travel in the exchange tree, as the sequence "liste".
template <class Derived, class R>
class ExchangedRowList : public RowList<Derived, R> {
 public:
  /// Null outside the list.
  R* GetElementByIdx(const int& index) const { return this->pElement(index); }

  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const {
    if (item == nullptr) return Refuse(R::kSchema.NullListItemMessage());
    ExportOwnValues(*item);
    return ExportRows(*this, R::kSchema, *item, info);
  }

  /// Replaces the rows. Stops with false at the first that cannot be read; those before it stay.
  virtual bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) {
    if (item == nullptr) return Refuse(R::kSchema.NullListItemMessage());
    this->RemoveAll();
    this->SetUnsorted();
    return ImportOwnValues(*item) && ImportRows(*this, R::kSchema, *item, info);
  }

 protected:
  /// For a list that has values of its own, in front of its rows.
  virtual void ExportOwnValues(Z_ExchangeItemClass&) const {}
  virtual bool ImportOwnValues(const Z_ExchangeItemClass&) { return true; }
};

/// Base of the usual list of sub-records, which is copied and compared through named operations.
template <class Derived, class R>
class SubRecordList : public RowList<Derived, R> {
 public:
  SubRecordList() = default;
  SubRecordList(const SubRecordList&) = delete;
  SubRecordList& operator=(const SubRecordList&) = delete;

  /// A list of copies of the rows, which the caller owns. Throws `std::bad_alloc` without memory for it.
  Derived* CreateCopy() const { return static_cast<Derived*>(this->pCreateCopy()); }

  /// Replaces the rows by copies of those of `source`. False for null.
  bool CopyFrom(const Derived* source) { return source != nullptr && CopyFrom(*source); }
  using RowList<Derived, R>::CopyFrom;

  /// Whether the rows are equal, position by position. False for null.
  bool IsEqual(const Derived* other) const {
    if (other == nullptr || other->Anzahl() != this->Anzahl()) return false;
    for (int i = 0; i < this->Anzahl(); ++i) {
      const R* row = this->pElement(i);
      if (row != nullptr ? !row->IsEqual(other->pElement(i)) : other->pElement(i) != nullptr) return false;
    }
    return true;
  }

  /// The row itself if the list holds it, otherwise the first that `IsEqual` to it.
  void* pFindV(const void* like, Z_ListPos& pos) const override {
    if (void* itself = this->pFindElementV(like, pos)) return itself;
    return this->FindFirst(
        [like, this](const void* row) { return this->Typed(row)->IsEqual(this->Typed(like)); }, pos);
  }

 protected:
  // A list that offers one of these makes it public with a using-declaration.

  /// Whether the row at `index` has a neighbour in front of it, or else behind it.
  bool CanMove(const int& index, bool to_front) const {
    return index >= (to_front ? 1 : 0) && index < this->Anzahl() - (to_front ? 0 : 1);
  }

  /// Lets the row at `index` change places with that neighbour; false when it has none.
  bool MoveElement(const int& index, bool to_front) {
    if (!CanMove(index, to_front)) return false;
    this->SwapElements(Z_ListPos(index), Z_ListPos(to_front ? index - 1 : index + 1));
    return true;
  }

  /// Merges this list into `target` by position. Rows that `target` lacks are appended and the others are
  /// overwritten; with `only_changed`, only those that differ from a row at the same position of `reference`.
  /// Nothing is removed. The third argument has no effect. False when a list that is needed is null.
  bool UpdateDataListEntries(Derived* target, const Derived* reference, bool, bool only_changed) const {
    if (target == nullptr || (only_changed && reference == nullptr)) return false;
    for (int i = 0; i < this->Anzahl(); ++i) {
      const R* source = this->pElement(i);
      if (source == nullptr) continue;
      R* row = target->pElement(i);
      if (row == nullptr) {
        target->UpdateAtGrow(i, *source);
      } else if (!only_changed ||
                 (reference->pElement(i) != nullptr && !row->IsEqual(reference->pElement(i)))) {
        row->CopyFrom(source);
      }
    }
    return true;
  }

  /// Merges this list into `target` by key: `find(list, row)` answers the row of `list` with the key of
  /// `row`. Rows that `target` lacks are appended and the others are overwritten; with a `reference`, only
  /// those that still equal its row. Nothing is removed.
  template <class Find>
  void MergeByKeyInto(Derived& target, const Derived* reference, Find find) const {
    if (&target == this) return;
    this->ForEachRow([&](const R& source) {
      R* row = find(target, source);
      if (row == nullptr) {
        target.AddTail(source);
      } else if (reference == nullptr || row->IsEqual(find(*reference, source))) {
        row->CopyFrom(&source);
      }
    });
  }
};

}  // namespace tarv
