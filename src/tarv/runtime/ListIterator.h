/*
 * Wraps a list and a Z_ListPos as a standard bidirectional iterator, in forward and reverse, const
 * and non-const kinds. Movement and access go to the list's own pNext, pPrev and pCurr, which the
 * List type must offer. The iterator owns nothing, so the list must outlive it.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

#include "tarv/runtime/List.h"

namespace tarv {

/// A list and a position in it. `Element` is const in the const kinds.
template <class Element, class List, bool kReverse>
class ListIterator {
 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = std::remove_const_t<Element>;
  using difference_type = std::ptrdiff_t;
  using pointer = Element*;
  using reference = Element&;

  ListIterator() = default;
  ListIterator(const List* list, const Z_ListPos& pos) : list_(list), pos_(pos) {}
  // Converts to the const kind only, as a pointer does.
  operator ListIterator<const value_type, List, kReverse>() const requires(!std::is_const_v<Element>) {
    return {list_, pos_};
  }

  const Z_ListPos& GetPos() const { return pos_; }
  bool IsValid() const { return list_ != nullptr && list_->IsValid(pos_); }
  /// Null outside the list and on a placeholder, where `*` and `->` throw `Z_NullPtrException`.
  Element* pCurr() const { return list_ != nullptr ? list_->pCurr(pos_) : nullptr; }
  Element& operator*() const { return Dereference(pCurr()); }
  // Goes through operator*, so a null element throws here too.
  Element* operator->() const { return &**this; }

  ListIterator& operator++() { return Step(!kReverse); }
  ListIterator& operator--() { return Step(kReverse); }
  // std::next advances a copy; the exchange stores it and answers the old position.
  ListIterator operator++(int) { return std::exchange(*this, std::next(*this)); }
  ListIterator operator--(int) { return std::exchange(*this, std::prev(*this)); }
  // Equal means the same list and the same index, whatever the elements are.
  friend bool operator==(const ListIterator&, const ListIterator&) = default;

 private:
  // A reverse iterator swaps the two directions. Past the first element it stands at -1, and a
  // further ++ would start again at the last. Without a list, the step throws.
  ListIterator& Step(bool forward) {
    forward ? Dereference(list_).pNext(pos_) : Dereference(list_).pPrev(pos_);
    return *this;
  }

  const List* list_ = nullptr;
  Z_ListPos pos_;
};

}  // namespace tarv

template <class Element, class List>
using Z_ListIterator = tarv::ListIterator<Element, List, false>;
template <class Element, class List>
using Z_ConstListIterator = tarv::ListIterator<const Element, List, false>;
template <class Element, class List>
using Z_ReverseListIterator = tarv::ListIterator<Element, List, true>;
template <class Element, class List>
using Z_ConstReverseListIterator = tarv::ListIterator<const Element, List, true>;
