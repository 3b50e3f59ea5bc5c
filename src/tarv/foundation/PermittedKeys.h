#pragma once

#include "tarv/foundation/Members.h"
#include "tarv/foundation/ZTarvMapZulProf.h"

namespace tarv {

/// A record's map of permitted profiles or coupling systems, with the blob in which the map travels: the byte
/// 1 and the map's archive form.
class TARV_API PermittedKeys {
 public:
  /// The map is the working form; changing it does not touch the blob.
  Z_TarvMapZulProf& Map() { return map_; }
  PackedBlob& Packed() { return blob_; }
  const PackedBlob& Packed() const { return blob_; }

  /// False also for a key that is absent.
  bool IsPermitted(const Z_LStringW& key) const;
  /// Moves the flag of `old_key`, false when that is absent, to `new_key`. Nothing happens when they are
  /// equal.
  void Rename(const Z_LStringW& old_key, const Z_LStringW& new_key);

  // Comparing unpacks a pending blob on either side first, and otherwise leaves both as they are. It answers
  // false when that blob is damaged.

  /// Whether both maps hold the same keys with the same flags.
  bool IsEqual(PermittedKeys& other);
  /// Sorts the keys of both maps, or those in which they differ, into `keys`. Then appends to the two text
  /// arrays, for every entry of `keys`, "ZST_JA", "ZST_NEIN" or, for a key that the map lacks, "LEERTEXT".
  bool ListDifferences(Z_String_Array& keys, Z_String_Array& own_texts, Z_String_Array& other_texts,
                       PermittedKeys& other, bool only_differences);

  void Pack() const;
  /// Without a blob the map stays as it is. False when the blob is damaged.
  bool Unpack();
  /// Whether the blob may be written, as `PackedBlob::ReadsBack` tells.
  TARV_FOLD bool ReadsBack() const { return blob_.IsKnownToReadBack() || ChecksBack(); }
  void RemoveAll();

 private:
  bool UnpackPending() { return !blob_.IsPending() || Unpack(); }
  /// `ReadsBack` for a blob that is not known to read back.
  bool ChecksBack() const;
  static void Read(Z_TarvMapZulProf& map, Z_Archive& archive);

  Z_TarvMapZulProf map_ = WithTableSize<Z_TarvMapZulProf>(20);
  PackedBlob blob_;
};

}  // namespace tarv
