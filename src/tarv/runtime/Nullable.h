#pragma once

#include <type_traits>
#include <utility>

#include "tarv/runtime/ByteForms.h"
#include "tarv/runtime/Scalars.h"

namespace tarv {

/// A value or null, as a database column holds it. Null reads as the default of `T`.
template <class T>
class Nullable {
 public:
  using Value = T;

  Nullable() = default;
  /// Not null, even for an empty text or the identifier 0. Only a null blob handle gives null.
  Nullable(const T& value) : value_(value), null_(false) {
    if constexpr (std::is_same_v<T, Blob>) null_ = value_.IsNull();
  }
  Nullable(const wchar_t* text) requires std::is_same_v<T, Z_LStringW> : Nullable(T(text)) {}

  bool IsNull() const { return null_; }
  /// True makes it null; false makes a null one hold the default of `T`.
  void SetNull(bool null = true) { *this = null ? Nullable() : Nullable(value_); }
  const T& GetValue() const { return value_; }
  Z_Date ToZDate() const requires std::is_same_v<T, Z_Date> { return value_; }
  operator const T&() const { return value_; }
  friend bool operator==(const Nullable&, const Nullable&) = default;
  template <class Plain>
  requires(std::is_convertible_v<Plain, T> && !std::is_same_v<Plain, Nullable>) friend bool operator==(
      const Nullable& a, const Plain& b) {
    return !a.null_ && a.value_ == b;
  }

  /// Archived as a bool, true when not null, and then the value if so.
  int ArchiveSize(Z_ArchiveInfo* info = nullptr) const {
    return null_ ? 1 : AddSizes(1, SizeOf(value_, info));
  }
  int GetArchiveSize() const { return ArchiveSize(); }
  /// `out` is an archive or an `ArchiveWriter` on one.
  template <class Out>
  void StoreToArchive(Out& out, Z_ArchiveInfo* info = nullptr) const {
    if constexpr (std::is_same_v<T, Blob>) {
      // Not even the presence byte goes into the blob itself: it is refused whole, as the blob alone is.
      if (IsArchiveOf(out, value_)) return Store(out, value_, info);
    }
    out.StoreBool(!null_);
    if (!null_) Store(out, value_, info);
  }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info = nullptr) {
    const bool present = archive.LoadBool();
    if (present) Load(archive, value_, info);
    if (archive.HasFailed()) return;
    if (!present) value_ = T();
    null_ = !present;
  }

 private:
  T value_{};
  bool null_ = true;
};

}  // namespace tarv

using X_Bool = tarv::Nullable<bool>;
using X_Int32 = tarv::Nullable<int>;
using X_Double = tarv::Nullable<double>;
using X_Id = tarv::Nullable<Z_ID>;
using X_String = tarv::Nullable<Z_LStringW>;
using X_Date = tarv::Nullable<Z_Date>;
using X_Currency = tarv::Nullable<Z_Currency>;
using X_Blob = tarv::Nullable<tarv::Blob>;
