#pragma once

#include <string>
#include <vector>

#include "tarv/runtime/Archive.h"

/// The order that a list keeps when elements are added with `AddElement`.
enum AT_SortTyp : int { AT_Unsortiert = 0, AT_Aufsteigend = 1, AT_Absteigend = 2 };

/// The tag that names the untyped base of a typed list.
struct Z_ListGrundTyp {};

/// A place in a list: an index, or before the first or after the last element. By default it is the reset
/// position, before the first element; from there a step forward reaches the first and a step back the last.
class TARV_API Z_ListPos {
 public:
  Z_ListPos() = default;
  explicit Z_ListPos(int index) : index_(index) {}

  int Index() const { return index_; }
  bool operator==(const Z_ListPos&) const = default;

 private:
  int index_ = -1;
};

/// A sequence of untyped pointers that can be walked, searched and sorted; `Z_PtrArrayV` fills it. A null
/// element is a placeholder. What an element is, the list learns through its hooks, which never get null.
class TARV_API Z_List : public Z_RefBasis {
 public:
  /// The number of elements, placeholders included.
  int Anzahl() const { return static_cast<int>(elements_.size()); }
  /// Null outside the list.
  void* pElementV(int index) const { return index >= 0 && index < Anzahl() ? elements_[index] : nullptr; }
  void* pFirstV() const { return pElementV(0); }
  void* pLastV() const { return pElementV(Anzahl() - 1); }

  // Walking: for (Z_ListPos pos = list.Reset(); list.pNextV(pos), list.IsValid(pos);) ...

  virtual void* pCurrV(const Z_ListPos& pos) const;
  /// Both move the position and answer the element there.
  virtual void* pNextV(Z_ListPos& pos) const;
  virtual void* pPrevV(Z_ListPos& pos) const;
  /// The same, going round from the last element to the first and back.
  void* pCycleFV(Z_ListPos& pos) const;
  void* pCycleBV(Z_ListPos& pos) const;
  virtual Z_ListPos GetAfterLastPos() const;
  Z_ListPos GetBeforeBeginPos() const { return {}; }
  virtual Z_ListPos ResetV() const;
  virtual void ResetV(Z_ListPos& pos) const;
  Z_ListPos Reset() const { return ResetV(); }
  void Reset(Z_ListPos& pos) const { ResetV(pos); }
  virtual int GetIndex(const Z_ListPos& pos) const;
  virtual Z_ListPos GetListPos(int index) const;
  virtual bool IsValidV(const Z_ListPos& pos) const;
  bool IsValid(const Z_ListPos& pos) const { return IsValidV(pos); }
  virtual bool IsBeforeFirstV(const Z_ListPos& pos) const;
  virtual bool IsAfterLastV(const Z_ListPos& pos) const;

  // Searching. Each answers the first match and its position, or null and the reset position.

  /// The element itself if the list holds it, otherwise the first that `CompareElements` calls equal.
  virtual void* pFindV(const void* like, Z_ListPos& pos) const;
  virtual void* pFindNumberV(int number, Z_ListPos& pos) const;
  virtual void* pFindTextV(const wchar_t* text, Z_ListPos& pos) const;
  virtual void* pFindStringV(const Z_LStringW& text, Z_ListPos& pos) const;
  /// "NC" ignores letter case.
  virtual void* pFindNCTextV(const wchar_t* text, Z_ListPos& pos) const;
  virtual void* pFindNCStringV(const Z_LStringW& text, Z_ListPos& pos) const;
  /// By address.
  virtual void* pFindElementV(const void* element, Z_ListPos& pos) const;

  /// Sorts through `CompareElements`. Equal elements keep their order and placeholders go last.
  void Sort(AT_SortTyp order);
  AT_SortTyp GetSortTyp() const { return order_; }
  void SetUnsorted() { order_ = AT_Unsortiert; }

  /// Compares two lists of one class element by element.
  AT_Ordnung Compare(const Z_Basis& other) const override;

  // Hooks for order and search.

  /// By default by `ElementNumber`, then by `ElementString`.
  virtual AT_Ordnung CompareElements(const void* a, const void* b) const;
  virtual AT_Ordnung CompareElementsByMethod(const void* a, const void* b, int method) const;
  /// The number and the text by which an element is found; by default 0 and empty.
  virtual int ElementNumber(const void* element) const;
  virtual std::wstring ElementText(const void* element) const;
  virtual Z_LStringW ElementString(const void* element) const;

 protected:
  explicit Z_List(AT_SortTyp order) : order_(order) {}

  /// Whether `a` belongs before `b` in the list's order.
  bool Precedes(const void* a, const void* b) const;

  template <class Predicate>
  void* FindFirst(Predicate matches, Z_ListPos& pos) const {
    for (int index = 0; index < Anzahl(); ++index) {
      if (elements_[index] != nullptr && matches(elements_[index])) return pCurrV(pos = Z_ListPos(index));
    }
    pos = {};
    return nullptr;
  }

  std::vector<void*> elements_;
  AT_SortTyp order_;
};
