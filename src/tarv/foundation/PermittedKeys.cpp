/*
 * Answers questions about a map of permission flags and keeps that map in step with its packed
 * blob. Edits go to the map alone; `Pack` writes it into the blob, and `Unpack` reads it back
 * through `Read`, which `ChecksBack` shares. The comparisons unpack a pending blob first, so they
 * may replace the map before they look at it.
 */
#include "tarv/foundation/PermittedKeys.h"

#include <functional>

namespace tarv {
namespace {

/// A key that the host translates for display.
const wchar_t* TextFor(const bool* flag) {
  return flag == nullptr ? L"LEERTEXT" : *flag ? L"ZST_JA" : L"ZST_NEIN";
}

}  // namespace

bool PermittedKeys::IsPermitted(const Z_LStringW& key) const {
  const bool* flag = map_.pFind(key);
  return flag != nullptr && *flag;
}

void PermittedKeys::Rename(const Z_LStringW& old_key, const Z_LStringW& new_key) {
  // Without this return, equal keys would lose their entry: `RemoveKey` would delete what `SetAt`
  // had just stored.
  if (old_key == new_key) return;
  map_.SetAt(new_key, IsPermitted(old_key));
  map_.RemoveKey(old_key);
}

bool PermittedKeys::IsEqual(PermittedKeys& other) {
  return UnpackPending() && other.UnpackPending() && SameEntries(map_, other.map_, std::equal_to());
}

bool PermittedKeys::ListDifferences(Z_String_Array& keys, Z_String_Array& own_texts,
                                    Z_String_Array& other_texts, PermittedKeys& other,
                                    bool only_differences) {
  if (!UnpackPending() || !other.UnpackPending()) return false;

  std::vector<Z_LStringW> listed;
  map_.ForEach([&](const Z_LStringW& key, bool flag) {
    const bool* other_flag = other.map_.pFind(key);
    if (!only_differences || other_flag == nullptr || *other_flag != flag) listed.push_back(key);
  });
  // Adds only keys that the first pass could not see, so none is listed twice. With own {A: true,
  // B: false}, other {A: true, C: true} and `only_differences`, the first pass lists B and this
  // one C.
  other.map_.ForEach([&](const Z_LStringW& key, bool) {
    if (map_.pFind(key) == nullptr) listed.push_back(key);
  });
  keys.AddAllSorted(std::move(listed));

  // Looks the texts up after sorting, so that they follow the order of `keys`. They share its
  // indices only if both text arrays came in empty.
  for (int i = 0, count = keys.Anzahl(); i < count; ++i) {
    own_texts.AddTail(TextFor(map_.pFind(keys[i])));
    other_texts.AddTail(TextFor(other.map_.pFind(keys[i])));
  }
  return true;
}

void PermittedKeys::Pack() const {
  // The 1 in the size counts the leading byte stored below; the two must change together, and
  // `Read` with them.
  blob_.Pack(AddSizes(1, map_.ArchiveSize(nullptr)), [&](Z_Archive& archive) {
    archive.StoreUByte(1);
    map_.StoreToArchive(archive, nullptr);
  });
}

bool PermittedKeys::Unpack() {
  SetAside aside(map_);
  return blob_.Unpack(
      aside, [] {},
      [&](Z_Archive& archive) {
        // Runs inside the reader, right before loading, so that the map is not taken when there is
        // no blob to read.
        aside.Take<0>();
        Read(map_, archive);
      });
}

bool PermittedKeys::ChecksBack() const {
  return blob_.ReadsBack([](Z_Archive& archive) {
    // Loads into a throwaway map, so the check leaves `map_` as it is.
    Z_TarvMapZulProf scratch;
    Read(scratch, archive);
  });
}

void PermittedKeys::Read(Z_TarvMapZulProf& map, Z_Archive& archive) {
  archive.LoadUByte();
  map.LoadFromArchive(archive, nullptr);
}

void PermittedKeys::RemoveAll() {
  map_.RemoveAll();
  // A pending blob left here would be unpacked by the next comparison and bring the entries back.
  blob_ = PackedBlob();
}

}  // namespace tarv
