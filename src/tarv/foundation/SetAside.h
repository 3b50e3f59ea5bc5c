#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "tarv/foundation/ZMap.h"
#include "tarv/runtime/PtrArrayV.h"

namespace tarv {

template <class T>
class Owned;

/// What one member held before an unpacking replaced it, moved aside without allocating: the elements of
/// a list, the entries of a map, or any other value. `PutBack` gives the member the very same back, and
/// what is still aside when this goes is let go of.
template <class T>
class Aside {
 public:
  static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>);

  explicit Aside(T& member) noexcept : member_(member) {}

  /// Moves the value aside, unless it is aside already; whether it did.
  bool Take() noexcept {
    if (held_.has_value()) return false;
    held_.emplace(std::move(member_));
    return true;
  }
  void PutBack() noexcept {
    if (!held_.has_value()) return;
    member_ = std::move(*held_);
    held_.reset();
  }
  /// A value whose reading was cut off by damage stays as it was before.
  void AfterDamage() noexcept { PutBack(); }

 private:
  T& member_;
  std::optional<T> held_;
};

/// A value that is copied bit by bit: it stays in the member too, for a reader that reads only part of it.
template <class T>
requires std::is_trivially_copyable_v<T>
class Aside<T> {
 public:
  explicit Aside(T& member) noexcept : member_(member), held_(member) {}

  bool Take() noexcept {
    if (taken_) return false;
    taken_ = true;
    held_ = member_;
    return true;
  }
  void PutBack() noexcept {
    if (std::exchange(taken_, false)) member_ = held_;
  }
  void AfterDamage() noexcept { PutBack(); }

 private:
  T& member_;
  bool taken_ = false;
  T held_;
};

/// A list's elements; the list stays where it is, so the pointers that a host holds to it stay valid, and
/// rows of the host's own classes come back as they were.
template <class T>
requires std::is_base_of_v<Z_PtrArrayV, T>
class Aside<T> {
 public:
  explicit Aside(T& member) noexcept : member_(member) {}

  bool Take() noexcept {
    if (held_.has_value()) return false;
    held_.emplace(member_);
    return true;
  }
  void PutBack() noexcept {
    if (!held_.has_value()) return;
    held_->PutBack();
    held_.reset();
  }
  /// A list keeps the elements that were read whole.
  void AfterDamage() noexcept {}

 private:
  T& member_;
  std::optional<Z_PtrArrayV::Taken> held_;
};

/// A map's entries. The map keeps its table size meanwhile, as emptying it would. A map without entries, as a
/// record being loaded has them, needs nothing but its table size to be put back.
template <class T>
requires std::is_base_of_v<Z_MapV, T>
class Aside<T> {
 public:
  explicit Aside(T& member) noexcept : member_(member) {}

  bool Take() noexcept {
    if (taken_) return false;
    taken_ = true;
    table_size_ = member_.HashTableSize();
    if (member_.Anzahl() == 0) return true;
    swap(member_, held_.emplace());
    member_.InitHashTable(table_size_, false);
    return true;
  }
  void PutBack() noexcept {
    if (!std::exchange(taken_, false)) return;
    member_.RemoveAll();
    if (held_.has_value()) swap(member_, *held_);
    member_.InitHashTable(table_size_, false);
    held_.reset();
  }
  /// A map keeps the entries that were read whole.
  void AfterDamage() noexcept {}

 private:
  T& member_;
  bool taken_ = false;
  int table_size_ = 0;
  std::optional<T> held_;
};

/// The list or map that a host may have replaced by one of its own, which stays in place.
template <class T>
class Aside<Owned<T>> : public Aside<T> {
 public:
  explicit Aside(Owned<T>& member) noexcept : Aside<T>(*member) {}
};

/// A list or a map: what holds entries, each of which it sets aside by itself.
template <class T>
inline constexpr bool kHoldsEntries = std::is_base_of_v<Z_PtrArrayV, T> || std::is_base_of_v<Z_MapV, T>;

/// Lists or maps side by side, each by itself. (An array of values is a value.)
template <class T, std::size_t kCount>
requires kHoldsEntries<T>
class Aside<std::array<T, kCount>> {
 public:
  explicit Aside(std::array<T, kCount>& members) noexcept
      : each_(Each(members, std::make_index_sequence<kCount>())) {}

  bool Take() noexcept {
    bool taken = false;
    for (Aside<T>& member : each_) taken = member.Take() || taken;
    return taken;
  }
  void PutBack() noexcept {
    for (Aside<T>& member : each_) member.PutBack();
  }
  void AfterDamage() noexcept {
    for (Aside<T>& member : each_) member.AfterDamage();
  }

 private:
  template <std::size_t... kIndices>
  static std::array<Aside<T>, kCount> Each(std::array<T, kCount>& members, std::index_sequence<kIndices...>) {
    return {Aside<T>(members[kIndices])...};
  }

  std::array<Aside<T>, kCount> each_;
};

/// The members that an unpacking may replace, by their place in its table. Each is moved aside when the
/// unpacking first replaces it, by emptying or by reading: what it never reaches stays untouched. Should
/// the unpacking end by an exception, `PutBack` gives every member what it held; otherwise what was set
/// aside is let go of when this goes.
template <class... Members>
class SetAside {
 public:
  explicit SetAside(Members&... members) noexcept : slots_(members...) {}

  template <std::size_t kIndex>
  bool Take() noexcept {
    return std::get<kIndex>(slots_).Take();
  }
  /// For the member that the damage cut off, when `Take` moved it aside right before it was read.
  template <std::size_t kIndex>
  void AfterDamage() noexcept {
    std::get<kIndex>(slots_).AfterDamage();
  }
  void PutBack() noexcept {
    std::apply([](auto&... slot) { (slot.PutBack(), ...); }, slots_);
  }

 private:
  std::tuple<Aside<Members>...> slots_;
};

/// For a reading that replaces nothing which it must give back.
struct SetsNothingAside {
  template <std::size_t>
  static constexpr bool Take() noexcept {
    return false;
  }
  template <std::size_t>
  static constexpr void AfterDamage() noexcept {}
};

}  // namespace tarv
