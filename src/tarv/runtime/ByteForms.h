#pragma once

#include <type_traits>

#include "tarv/runtime/Archive.h"

// Size, store and load under one name for every kind of value: numbers, enumerations (as an int), blobs, and
// whatever archives itself. A value that cannot be loaded stays as it is. The library's own, but for the
// forms of a blob field below, which a host's own class may use too.
namespace tarv {

template <class T>
inline TARV_FOLD int SizeOf(const T& value, [[maybe_unused]] Z_ArchiveInfo* info) {
  if constexpr (std::is_arithmetic_v<T>) {
    return sizeof value;
  } else if constexpr (std::is_enum_v<T>) {
    return sizeof(std::int32_t);
  } else if constexpr (requires { value.ArchiveSize(info); }) {
    return value.ArchiveSize(info);
  } else {
    return value.GetArchiveSize(info);
  }
}

/// `out` is the archive or an `ArchiveWriter` on it.
template <class Out, class T>
inline TARV_FOLD void Store(Out& out, const T& value, [[maybe_unused]] Z_ArchiveInfo* info) {
  if constexpr (std::is_arithmetic_v<T>) {
    out.Write(value);
  } else if constexpr (std::is_enum_v<T>) {
    out.StoreInt32(value);
  } else if constexpr (std::is_same_v<T, Z_LStringW>) {
    out.StoreText(value.ToUtf8());
  } else if constexpr (requires { value.StoreToArchive(out, info); }) {
    value.StoreToArchive(out, info);
  } else {
    out.Through([&](Z_Archive& archive) { value.StoreToArchive(archive, info); });
  }
}

template <class T>
void Load(Z_Archive& archive, T& value, [[maybe_unused]] Z_ArchiveInfo* info) {
  if constexpr (std::is_arithmetic_v<T>) {
    archive.Read(value);
  } else if constexpr (std::is_enum_v<T>) {
    if (std::int32_t code = 0; archive.Read(code)) value = static_cast<T>(code);
  } else {
    value.LoadFromArchive(archive, info);
  }
}

/// Whether `blob` is the archive that `out`, an archive or a writer on one, writes into.
inline bool IsArchiveOf(const Z_Archive& out, const Blob& blob) { return !blob.IsNull() && &*blob == &out; }
inline bool IsArchiveOf(const ArchiveWriter& out, const Blob& blob) {
  return !blob.IsNull() && out.Writes(*blob);
}

/// A blob is a bool and, when that is true, the blob's `ArchiveSize` as an int and the blob. Loading an
/// absent blob keeps the handle. Storing a blob into the archive that it is, or one that does not fit,
/// writes nothing, reports that and leaves the archive failed.
inline int SizeOf(const Blob& blob, Z_ArchiveInfo* info) {
  return blob.IsNull() ? 1 : AddSizes(5, blob->ArchiveSize(info));
}
TARV_API void Store(Z_Archive& archive, const Blob& blob, Z_ArchiveInfo* info);
inline TARV_FOLD void Store(ArchiveWriter& out, const Blob& blob, Z_ArchiveInfo* info) {
  if (blob.IsNull()) return out.StoreBool(false);
  out.Through([&](Z_Archive& archive) { Store(archive, blob, info); });
}
TARV_API void Load(Z_Archive& archive, Blob& blob, Z_ArchiveInfo* info);

/// Fails `archive`, which is part of what was to be stored into it, and reports `why` unless it had failed.
/// Nothing is written, so those who share its bytes keep them.
TARV_API void RefuseToStoreInto(Z_Archive& archive, std::string_view why);

/// Whether a blob is one that a refused write left incomplete. Such a blob is never taken for none.
inline bool IsCutShort(const Blob& blob) { return !blob.IsNull() && blob->IsCutShort(); }
/// Reports that a blob is not read because it is cut short, and answers false.
TARV_API bool RefuseCutShortBlob();

}  // namespace tarv
