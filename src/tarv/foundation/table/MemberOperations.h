#pragma once

#include <array>
#include <type_traits>

#include "tarv/foundation/PermittedKeys.h"

// What a table does with one member, whatever its kind. A `std::array` stands for its elements, one after the
// other, and an `Owned` for the list or map that it holds.
namespace tarv::members {

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t kCount>
inline constexpr bool kIsArray<std::array<T, kCount>> = true;

template <class T>
inline constexpr bool kIsOwned = false;
template <class T>
inline constexpr bool kIsOwned<Owned<T>> = true;

/// Calls `action` with what is inside a member, and with the same part of each further member of its type.
template <class Action, class T, class... Others>
inline TARV_FOLD void Visit(Action&& action, T& member, Others&... others) {
  if constexpr (kIsArray<std::remove_const_t<T>>) {
    for (std::size_t i = 0; i < member.size(); ++i) Visit(action, member[i], others[i]...);
  } else if constexpr (kIsOwned<std::remove_const_t<T>>) {
    action(*member, *others...);
  } else {
    action(member, others...);
  }
}

/// The part of a member that stands in an archive.
template <class T>
auto& Stored(T& value) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, PermittedKeys>) {
    return value.Packed();
  } else {
    return value;
  }
}

template <class T>
inline TARV_FOLD int Size(const T& member, Z_ArchiveInfo* info) {
  SizeSum size;
  Visit([&](const auto& value) TARV_FOLD { size += SizeOf(Stored(value), info); }, member);
  return size.Total();
}

template <class T>
inline TARV_FOLD void Store(ArchiveWriter& out, const T& member, Z_ArchiveInfo* info) {
  Visit([&](const auto& value) TARV_FOLD { tarv::Store(out, Stored(value), info); }, member);
}

template <class T>
void Load(Z_Archive& archive, T& member, Z_ArchiveInfo* info) {
  Visit(
      [&](auto& value) {
        if (!archive.HasFailed()) tarv::Load(archive, Stored(value), info);
      },
      member);
}

/// Calls `action(handle)` for the handle of each blob inside a member; other kinds have none.
template <class T, class Action>
inline TARV_FOLD void ForEachBlob(const T& member, Action action) {
  Visit(
      [&](const auto& value) TARV_FOLD {
        using V = std::remove_cvref_t<decltype(Stored(value))>;
        if constexpr (std::is_same_v<V, Blob>) {
          action(Stored(value));
        } else if constexpr (std::is_same_v<V, PackedBlob>) {
          action(Stored(value).Handle());
        }
      },
      member);
}

/// Lists and maps are refilled in place, so the pointers that a host holds stay valid.
template <class T>
void Copy(const T& source, T& target) {
  Visit(
      []<class V>(V& to, const V& from) {
        if constexpr (requires { to.CopyFrom(&from); }) {
          to.CopyFrom(&from);
        } else {
          to = from;
        }
      },
      target, source);
}

/// Containers lose their entries; anything else gets the value that `initial()` answers for the member.
template <class T, class Initial>
void Empty(T& member, Initial initial) {
  if constexpr (requires { member.RemoveAll(); }) {
    member.RemoveAll();
  } else if constexpr (kIsOwned<T>) {
    member->RemoveAll();
  } else if constexpr (kIsArray<T>) {
    for (std::size_t i = 0; i < member.size(); ++i) {
      const auto initial_element = [&]() -> auto& { return initial()[i]; };
      Empty(member[i], initial_element);
    }
  } else {
    member = initial();
  }
}

template <class T>
bool Equal(const T& own, const T& other) {
  bool equal = true;
  Visit(
      [&](const auto& a, const auto& b) {
        if constexpr (requires { a.IsEqual(&b); }) {
          equal = equal && a.IsEqual(&b);
        } else {
          equal = equal && a == b;
        }
      },
      own, other);
  return equal;
}

}  // namespace tarv::members
