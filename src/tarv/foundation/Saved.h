#pragma once

#include <array>
#include <optional>
#include <type_traits>
#include <utility>

#include "tarv/foundation/ZMap.h"
#include "tarv/foundation/ZPtrArray.h"

namespace tarv {

/// A list or a map: what holds entries, and is left as it was when it held none by emptying it.
template <class T>
inline constexpr bool kHoldsEntries = std::is_base_of_v<Z_PtrArrayV, T> || std::is_base_of_v<Z_MapV, T>;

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
/// Any other value, and a list that swaps without allocating by itself.
template <class T>
requires std::is_nothrow_swappable_v<T>
void SwapHeld(T& a, T& b) noexcept {
  using std::swap;
  swap(a, b);
}

/// Makes `copy` a copy of `original`; throws `std::bad_alloc` without memory for all of it. (A list copies
/// through `CopyFrom`, since some lists keep their assignment to themselves.)
template <class T>
void CopyWhole(const T& original, T& copy) {
  if constexpr (std::is_base_of_v<Z_PtrArrayV, T>) {
    copy.CopyFrom(original);
  } else {
    copy = original;
  }
}

/// A member as it was, which `Restore` puts back without allocating: a copy that it swaps back, or for a list
/// or map without entries nothing but its table size. A list or a map stays where it is, so the pointers that
/// a host holds to it stay valid.
template <class T>
class Saved {
 public:
  explicit Saved(T& member) : member_(member) {
    if constexpr (kHoldsEntries<T>) {
      if (member.Anzahl() == 0) {
        if constexpr (std::is_base_of_v<Z_MapV, T>) table_size_ = member.HashTableSize();
        return;
      }
    }
    CopyWhole(member, copy_.emplace());
  }

  void Restore() noexcept {
    if (copy_.has_value()) return SwapHeld(member_, *copy_);
    if constexpr (kHoldsEntries<T>) member_.RemoveAll();
    if constexpr (std::is_base_of_v<Z_MapV, T>) member_.InitHashTable(table_size_, false);
  }

 private:
  T& member_;
  std::optional<T> copy_;
  int table_size_ = 0;
};

/// Lists or maps side by side, each saved by itself.
template <class T, std::size_t kCount>
requires kHoldsEntries<T>
class Saved<std::array<T, kCount>> {
 public:
  explicit Saved(std::array<T, kCount>& members)
      : saved_(Each(members, std::make_index_sequence<kCount>())) {}

  void Restore() noexcept {
    for (Saved<T>& member : saved_) member.Restore();
  }

 private:
  template <std::size_t... kIndices>
  static std::array<Saved<T>, kCount> Each(std::array<T, kCount>& members, std::index_sequence<kIndices...>) {
    return {Saved<T>(members[kIndices])...};
  }

  std::array<Saved<T>, kCount> saved_;
};

}  // namespace tarv
