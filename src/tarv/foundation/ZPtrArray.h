#pragma once

#include <initializer_list>
#include <type_traits>

#include "tarv/runtime/ByteForms.h"
#include "tarv/runtime/ListIterator.h"
#include "tarv/runtime/PtrArrayV.h"

/// A list of `T` that owns its elements. A null element is a placeholder.
///
/// An insertion that takes a pointer adopts it; one that takes a reference stores a copy. Copies of the list
/// hold copies of the elements. `Z_PtrArrayV` and `Z_List` tell what each operation does.
template <class T, class Base = Z_ListGrundTyp>
class Z_PtrArray : public Z_PtrArrayV {
 public:
  using Element = T;
  using iterator = Z_ListIterator<T, Z_PtrArray>;
  using const_iterator = Z_ConstListIterator<T, Z_PtrArray>;
  using reverse_iterator = Z_ReverseListIterator<T, Z_PtrArray>;
  using const_reverse_iterator = Z_ConstReverseListIterator<T, Z_PtrArray>;

  explicit Z_PtrArray(bool owns_elements = true) : Z_PtrArray(AT_Unsortiert, owns_elements) {}
  explicit Z_PtrArray(AT_SortTyp order, bool owns_elements = true) : Z_PtrArray(order, 0, 0, owns_elements) {}
  Z_PtrArray(int capacity, unsigned short grow_by, bool owns_elements)
      : Z_PtrArray(AT_Unsortiert, capacity, grow_by, owns_elements) {}
  Z_PtrArray(AT_SortTyp order, int capacity, unsigned short grow_by, bool owns_elements)
      : Z_PtrArrayV(order, capacity, grow_by, owns_elements) {
    SetMultiTyp(false);
    SetElementBytes(sizeof(T));
  }
  Z_PtrArray(std::initializer_list<T*> elements, unsigned short grow_by = 0, bool owns_elements = true)
      : Z_PtrArray(static_cast<int>(elements.size()), grow_by, owns_elements) {
    for (T* element : elements) AddTailV(element);
  }
  Z_PtrArray(const Z_PtrArray& other) : Z_PtrArray() { CopyList(other); }
  Z_PtrArray(Z_PtrArray&& other) noexcept : Z_PtrArray() { MoveList(other); }
  Z_PtrArray& operator=(const Z_PtrArray& other) {
    CopyList(other);
    return *this;
  }
  Z_PtrArray& operator=(Z_PtrArray&& other) noexcept {
    MoveList(other);
    return *this;
  }
  ~Z_PtrArray() override { Z_PtrArrayV::RemoveAll(); }

  static int StaticTyp() { return 17; }
  static Z_LStringW StaticClassString() { return MakeString(StaticTyp()); }
  int Typ() const override { return StaticTyp(); }
  bool IsKindOf(int typ) const override { return typ == StaticTyp() || Z_PtrArrayV::IsKindOf(typ); }
  Z_LStringW ClassString() const override { return StaticClassString(); }

  bool CopyFrom(const Z_Basis& source) override { return tarv::AssignIfSameKind(*this, source); }
  /// A list of copies of the elements, which the caller owns. Throws `std::bad_alloc` without memory for it.
  Z_PtrArray* pCreateCopy(AT_CopyMode = AT_CopyDeep) const override {
    return tarv::Required(new Z_PtrArray(*this));
  }
  Z_PtrArray* pCreateNew() const override { return new Z_PtrArray(true); }

  /// Throws `Z_NullPtrException` outside the list and on a placeholder, where the others answer null.
  T& operator[](int index) const { return tarv::Dereference(pElement(index)); }
  T* pElement(int index) const { return Typed(pElementV(index)); }
  T* pFirst() const { return Typed(pFirstV()); }
  T* pLast() const { return Typed(pLastV()); }
  T* pCurr(const Z_ListPos& pos) const { return Typed(pCurrV(pos)); }
  T* pNext(Z_ListPos& pos) const { return Typed(pNextV(pos)); }
  T* pPrev(Z_ListPos& pos) const { return Typed(pPrevV(pos)); }
  T* pCycleF(Z_ListPos& pos) const { return Typed(pCycleFV(pos)); }
  T* pCycleB(Z_ListPos& pos) const { return Typed(pCycleBV(pos)); }

  void AddTail(T* element) { AddTailV(element); }
  void AddTail(const T& element) { AddTailCV(&element); }
  void AddHead(T* element) { AddHeadV(element); }
  void AddHead(const T& element) { AddHeadCV(&element); }
  void Push(T* element) { PushV(element); }
  void Push(const T& element) { PushCV(&element); }
  Z_ListPos InsertAfter(const Z_ListPos& pos, T* element) { return InsertAfterV(pos, element); }
  Z_ListPos InsertAfter(const Z_ListPos& pos, const T& element) { return InsertAfterCV(pos, &element); }
  Z_ListPos InsertBefore(const Z_ListPos& pos, T* element) { return InsertBeforeV(pos, element); }
  Z_ListPos InsertBefore(const Z_ListPos& pos, const T& element) { return InsertBeforeCV(pos, &element); }
  Z_ListPos AddSortiert(T* element) { return AddSortiertV(element); }
  Z_ListPos AddSortiert(const T& element) { return AddSortiertCV(&element); }
  iterator AddSorted(T* element) { return {this, AddSortiertV(element)}; }
  iterator AddSorted(const T& element) { return {this, AddSortiertCV(&element)}; }
  iterator AddElement(T* element) { return {this, AddElementV(element)}; }
  iterator AddElement(const T& element) { return {this, AddElementCV(&element)}; }
  void AddElement(T* element, Z_ListPos& pos) { pos = AddElementV(element); }
  void AddElement(const T& element, Z_ListPos& pos) { pos = AddElementCV(&element); }
  void AddListSortiert(const Z_List& list) { AddListSortiertV(list); }

  void UpdateAt(const Z_ListPos& pos, T* element) { UpdateAtV(pos, element); }
  void UpdateAt(const Z_ListPos& pos, const T& element) { UpdateAtCV(pos, &element); }
  void UpdateAtGrow(const Z_ListPos& pos, T* element) { UpdateAtGrowV(pos, element); }
  void UpdateAtGrow(const Z_ListPos& pos, const T& element) {
    Adopt(Hold(CopyToHold(&element)), [&](void* copy) {
      UpdateAtGrowV(pos, copy);
      return pos;
    });
  }
  void UpdateAtGrow(int index, T* element) { UpdateAtGrow(Z_ListPos(index), element); }
  void UpdateAtGrow(int index, const T& element) { UpdateAtGrow(Z_ListPos(index), element); }

  /// Both hand the element over to the caller.
  T* ExtractAliveAt(const Z_ListPos& pos) { return Typed(ExtractAliveAtV(pos)); }
  T* PopAlive() { return Typed(PopAliveV()); }

  // Each search answers the element or null and leaves its place in a position or an iterator, or it answers
  // an iterator. What is not found has the reset position.

  T* pFind(const T& like, Z_ListPos& pos) const { return Typed(pFindV(&like, pos)); }
  T* pFindNumber(int number, Z_ListPos& pos) const { return Typed(pFindNumberV(number, pos)); }
  T* pFindText(const wchar_t* text, Z_ListPos& pos) const { return Typed(pFindTextV(text, pos)); }
  T* pFindString(const Z_LStringW& text, Z_ListPos& pos) const { return Typed(pFindStringV(text, pos)); }
  T* pFindNCText(const wchar_t* text, Z_ListPos& pos) const { return Typed(pFindNCTextV(text, pos)); }
  T* pFindNCString(const Z_LStringW& text, Z_ListPos& pos) const { return Typed(pFindNCStringV(text, pos)); }

  const_iterator pFind(const T& like) const { return Search(&Z_List::pFindV, &like); }
  const_iterator pFindNumber(int number) const { return Search(&Z_List::pFindNumberV, number); }
  const_iterator pFindText(const wchar_t* text) const { return Search(&Z_List::pFindTextV, text); }
  const_iterator pFindString(const Z_LStringW& text) const { return Search(&Z_List::pFindStringV, text); }
  const_iterator pFindNCText(const wchar_t* text) const { return Search(&Z_List::pFindNCTextV, text); }
  const_iterator pFindNCString(const Z_LStringW& text) const { return Search(&Z_List::pFindNCStringV, text); }

  T* pFind(const T& like, iterator& at) { return Seek(at, pFind(like)); }
  T* pFindNumber(int number, iterator& at) { return Seek(at, pFindNumber(number)); }
  T* pFindText(const wchar_t* text, iterator& at) { return Seek(at, pFindText(text)); }
  T* pFindString(const Z_LStringW& text, iterator& at) { return Seek(at, pFindString(text)); }
  T* pFindNCText(const wchar_t* text, iterator& at) { return Seek(at, pFindNCText(text)); }
  T* pFindNCString(const Z_LStringW& text, iterator& at) { return Seek(at, pFindNCString(text)); }

  /// These four stand at the reset position.
  iterator It() { return {this, Reset()}; }
  const_iterator cIt() const { return {this, Reset()}; }
  iterator before_begin() { return It(); }
  const_iterator cbefore_begin() const { return cIt(); }

  iterator begin() { return ++It(); }
  iterator end() { return {this, GetAfterLastPos()}; }
  const_iterator cbegin() const { return ++cIt(); }
  const_iterator cend() const { return {this, GetAfterLastPos()}; }
  reverse_iterator rbegin() { return ++rend(); }
  reverse_iterator rend() { return {this, GetBeforeBeginPos()}; }
  const_reverse_iterator crbegin() const { return ++crend(); }
  const_reverse_iterator crend() const { return {this, GetBeforeBeginPos()}; }

  const_iterator It() const { return cIt(); }
  const_iterator before_begin() const { return cIt(); }
  const_iterator begin() const { return cbegin(); }
  const_iterator end() const { return cend(); }
  const_reverse_iterator rbegin() const { return crbegin(); }
  const_reverse_iterator rend() const { return crend(); }

  // The element hooks, as far as `T` offers what they need.

  // Both throw `std::bad_alloc` when there is no memory for the element, so that a null from them means
  // only that `T` offers no such element.
  using Z_PtrArrayV::pCreateElement;
  void* pCreateElement(int) const override {
    if constexpr (std::is_default_constructible_v<T>) return tarv::Required(new T());
    return nullptr;
  }
  void* pCreateElementCopy(const void* element) const override {
    if constexpr (requires(const T& original) { CreateCopyOf(original); }) {
      return CreateCopyOf(*Typed(element));
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return tarv::Required(new T(*Typed(element)));
    }
    return nullptr;
  }
  bool IsArchiveStorableElement(const void*) const override { return HasArchiveForm(); }
  int ArchiveSizeElement(const void* element, Z_ArchiveInfo* info) const override {
    if constexpr (HasArchiveForm()) return tarv::SizeOf(*Typed(element), info);
    return 0;
  }
  void StoreElementToArchive(const void* element, Z_Archive& archive, Z_ArchiveInfo* info) const override {
    if constexpr (HasArchiveForm()) Typed(element)->StoreToArchive(archive, info);
  }
  void LoadElementFromArchive(void* element, Z_Archive& archive, Z_ArchiveInfo* info) const override {
    if constexpr (HasArchiveForm()) return Typed(element)->LoadFromArchive(archive, info);
    Z_PtrArrayV::LoadElementFromArchive(element, archive, info);
  }
  void DeleteElement(void* element) const override { delete Typed(element); }

 protected:
  static T* Typed(void* element) { return static_cast<T*>(element); }
  static const T* Typed(const void* element) { return static_cast<const T*>(element); }

  // For the lists' own operations. All three pass over placeholders.

  template <class Action>
  void ForEachRow(Action action) const {
    for (void* element : elements_) {
      if (element != nullptr) action(*Typed(element));
    }
  }

  /// The first element that matches, or null.
  template <class Predicate>
  T* FindRow(Predicate matches) const {
    Z_ListPos pos;
    return Typed(FindFirst([&](void* element) { return matches(*Typed(element)); }, pos));
  }

  /// Deletes, in one pass, the elements for which `keep` answers false. It may change those that it keeps.
  template <class Predicate>
  void KeepRows(Predicate keep) {
    auto kept = elements_.begin();
    for (void*& slot : elements_) {
      const bool stays = slot == nullptr || keep(*Typed(slot));
      void* element = std::exchange(slot, nullptr);
      stays ? void(*kept++ = element) : Dispose(element);
    }
    elements_.erase(kept, elements_.end());
  }

 private:
  static constexpr bool HasArchiveForm() {
    return requires(T & element, Z_Archive & archive) { element.LoadFromArchive(archive, nullptr); };
  }

  template <class Find, class Sought>
  const_iterator Search(Find find, const Sought& sought) const {
    Z_ListPos pos;
    (this->*find)(sought, pos);
    return {this, pos};
  }

  T* Seek(iterator& at, const const_iterator& found) { return (at = {this, found.GetPos()}).pCurr(); }
};
