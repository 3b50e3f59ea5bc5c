#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "tarv/runtime/ByteForms.h"
#include "tarv/runtime/Scalars.h"

/// A growing array of values.
template <class T>
class Z_ScalarObjArray : public tarv::Allocated {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;

  Z_ScalarObjArray() = default;
  Z_ScalarObjArray(std::initializer_list<T> values) : values_(values) {}

  int Anzahl() const { return static_cast<int>(values_.size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Anzahl(); }
  /// Throws `Z_NullPtrException` outside the array.
  const T& operator[](int index) const { return values_[Checked(index)]; }
  T& operator[](int index) { return values_[Checked(index)]; }
  /// The value at `index`; outside the array 0 or the empty text.
  T ValueOrEmpty(int index) const { return HasIndex(index) ? values_[index] : T(); }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }

  void AddTail(const T& value) { values_.push_back(value); }
  void AddHead(const T& value) { values_.insert(begin(), value); }
  /// Inserts into ascending order, behind equal values.
  void AddSorted(const T& value) { values_.insert(std::upper_bound(begin(), end(), value), value); }
  void AddSortiert(const T& value) { AddSorted(value); }
  /// `AddSorted` for many values, in one pass over the array.
  void AddAllSorted(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    std::vector<T> merged;
    merged.reserve(values_.size() + values.size());
    std::merge(std::move_iterator(begin()), std::move_iterator(end()), std::move_iterator(values.begin()),
               std::move_iterator(values.end()), std::back_inserter(merged));
    values_ = std::move(merged);
  }

  /// Cuts the array to `count` values, or fills it up with empty ones.
  void SetAnzahlTo(int count) { values_.resize(std::max(count, 0)); }
  /// Does nothing outside the array.
  void RemoveAt(int index) {
    if (HasIndex(index)) values_.erase(begin() + index);
  }
  void RemoveAll() { values_.clear(); }
  void Cleanup() { values_ = std::vector<T>(); }

  friend bool operator==(const Z_ScalarObjArray& a, const Z_ScalarObjArray& b) {
    return a.values_ == b.values_;
  }

  /// Archived as an int count and the values. Loading replaces the content, unless the archive fails.
  int ArchiveSize(Z_ArchiveInfo* info = nullptr) const {
    // Numbers have one size each, so the count tells.
    if constexpr (std::is_arithmetic_v<T>)
      return tarv::SizeFrom(4 + std::uint64_t{values_.size()} * sizeof(T));
    tarv::SizeSum size(4);
    for (const T& value : values_) size += tarv::SizeOf(value, info);
    return size.Total();
  }
  int GetArchiveSize() const { return ArchiveSize(); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info = nullptr) const {
    archive.StoreInt32(Anzahl());
    for (const T& value : values_) tarv::Store(archive, value, info);
  }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info = nullptr) {
    // Values know no versions, so this load needs only to fail its archive when it ends by an exception.
    tarv::FailIfThrows(archive, [&]() TARV_FOLD {
      std::vector<T> loaded;
      for (int count = archive.LoadCount(); count > 0 && !archive.HasFailed(); --count)
        tarv::Load(archive, loaded.emplace_back(), info);
      if (!archive.HasFailed()) values_ = std::move(loaded);
    });
  }

 private:
  int Checked(int index) const {
    if (!HasIndex(index)) tarv::ThrowNullPtr();
    return index;
  }

  std::vector<T> values_;
};

using Z_Int32_Array = Z_ScalarObjArray<int>;
using Z_String_Array = Z_ScalarObjArray<Z_LStringW>;
using Z_Zid_Array = Z_ScalarObjArray<Z_ID>;
template <class Real = double>
using Z_Real_Array = Z_ScalarObjArray<Real>;
