#pragma once

#include <array>
#include <new>
#include <type_traits>
#include <utility>

#include "tarv/foundation/ZMap.h"
#include "tarv/foundation/ZPtrArray.h"

namespace tarv {

// Each exchanges what two members hold without allocating, and leaves both where they are.

/// A list's elements.
template <class T, class Base>
void SwapHeld(Z_PtrArray<T, Base>& a, Z_PtrArray<T, Base>& b) noexcept {
  Z_PtrArray<T, Base> held(std::move(a));
  a = std::move(b);
  b = std::move(held);
}
/// A map's entries and table size.
template <class Key, class Value>
void SwapHeld(Z_KeyValue_Map<Key, Value>& a, Z_KeyValue_Map<Key, Value>& b) noexcept {
  swap(a, b);
}
template <class T, std::size_t kCount>
void SwapHeld(std::array<T, kCount>& a, std::array<T, kCount>& b) noexcept;
/// Any other value, and a list that swaps without allocating by itself.
template <class T>
requires std::is_nothrow_swappable_v<T>
void SwapHeld(T& a, T& b) noexcept {
  using std::swap;
  swap(a, b);
}
/// Element by element.
template <class T, std::size_t kCount>
void SwapHeld(std::array<T, kCount>& a, std::array<T, kCount>& b) noexcept {
  for (std::size_t i = 0; i < kCount; ++i) SwapHeld(a[i], b[i]);
}

/// Makes `copy` a copy of `original`. A list leaves out an element that it cannot copy, with a report: here
/// that throws instead, quietly, since a copy that misses an element would lose it.
template <class T>
void CopyWhole(const T& original, T& copy) {
  if constexpr (std::is_base_of_v<Z_PtrArrayV, T>) {
    {
      const QuietReports quiet;
      copy.CopyFrom(original);
    }
    for (int i = 0; i < original.Anzahl(); ++i) {
      if (copy.pElementV(i) == nullptr && original.pElementV(i) != nullptr) throw std::bad_alloc();
    }
  } else {
    copy = original;
  }
}

/// A copy of a member as it was, which `Restore` puts back by `SwapHeld`: a list or a map stays where it is,
/// so the pointers that a host holds to it stay valid.
template <class T>
class Saved {
 public:
  explicit Saved(T& member) : member_(member) { CopyWhole(member, copy_); }

  void Restore() noexcept { SwapHeld(member_, copy_); }

 private:
  T& member_;
  T copy_;
};

}  // namespace tarv
