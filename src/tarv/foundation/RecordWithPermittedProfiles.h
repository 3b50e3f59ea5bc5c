#pragma once

#include "tarv/foundation/PermittedKeys.h"
#include "tarv/foundation/Record.h"

namespace tarv {

/// Base of a record that lists the profiles permitted in it. Their blob has the changed-field position
/// `kBlobBit`.
template <class Derived, std::size_t kBits, std::size_t kBlobBit>
class RecordWithPermittedProfiles : public Record<Derived, kBits> {
 public:
  using Record<Derived, kBits>::Record;

  /// The permitted profiles by key. The map stays owned here. Changing it, in any of the ways below, leaves
  /// the blob alone and marks nothing as changed.
  Z_TarvMapZulProf* GetZulProf_Map() { return &zul_profile_.Map(); }
  void SetZulProf_Map(const Z_TarvMapZulProf& map) { zul_profile_.Map() = map; }

  /// Whether a profile is permitted; false also when it is not listed.
  bool GetZulProfil(const Z_LStringW& key) const { return zul_profile_.IsPermitted(key); }
  void SetZulProfil(const Z_LStringW& key, bool permitted) { zul_profile_.Map().SetAt(key, permitted); }
  /// Removes a profile from the map. False when it was not listed.
  bool EntferneZulProfil(const Z_LStringW& key) { return zul_profile_.Map().RemoveKey(key); }
  /// Renames an entry. An `old_key` that is not listed leaves `new_key` listed as not permitted.
  void TauscheZulProfil(const Z_LStringW& old_key, const Z_LStringW& new_key) {
    zul_profile_.Rename(old_key, new_key);
  }

  // Both comparisons first unpack a blob that either record was given and has not unpacked. Otherwise they
  // see the maps as they are, unsaved edits included. They answer false for null and for a damaged blob.

  /// Whether both records list the same profiles with the same flags.
  bool IsEqualZulProfMap(Derived* other) {
    return other != nullptr && zul_profile_.IsEqual(other->zul_profile_);
  }
  /// Lists both maps side by side, as `PermittedKeys::ListDifferences` describes.
  bool GetDetailEntryListe_Profile(Z_String_Array& keys, Z_String_Array& own_texts,
                                   Z_String_Array& other_texts, Derived* other, bool only_differences) {
    return other != nullptr &&
           zul_profile_.ListDifferences(keys, own_texts, other_texts, other->zul_profile_, only_differences);
  }

  /// The blob in which the permitted profiles travel.
  Z_RefBasis_SC<Z_Archive>& GetZulProfileArchiv() { return zul_profile_.Packed().Handle(); }
  /// Shares the handle without unpacking it.
  void SetZulProfileArchiv(const Z_RefBasis_SC<Z_Archive>& value) {
    this->Set(kBlobBit, zul_profile_.Packed(), value);
  }

 protected:
  PermittedKeys zul_profile_;
};

}  // namespace tarv
