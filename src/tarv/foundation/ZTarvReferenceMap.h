#pragma once

#include "tarv/foundation/ArchivedMap.h"

// Identifiers differ between two databases, so references travel as key texts. Before an export the host
// fills a `Z_TarvReferenceMapZidKey` and calls `PrepareRefKeys` on the lists that carry references; after an
// import it fills a `Z_TarvReferenceMapKeyZid` and calls `PrepareRefIDs`.

/// Record identifier to key text.
class TARV_API Z_TarvReferenceMapZidKey
    : public tarv::ArchivedMap<Z_TarvReferenceMapZidKey, Z_ID, Z_LStringW> {
 public:
  static const tarv::MapForm kForm;
};

/// Key text to record identifier.
class TARV_API Z_TarvReferenceMapKeyZid
    : public tarv::ArchivedMap<Z_TarvReferenceMapKeyZid, Z_LStringW, Z_ID> {
 public:
  static const tarv::MapForm kForm;
};

/// Class number to count.
class TARV_API Z_TarvClassCountMap : public tarv::ArchivedMap<Z_TarvClassCountMap, int, int> {
 public:
  static const tarv::MapForm kForm;
};

namespace tarv {

/// The key that a reference is exported with: empty when the map lacks the identifier.
Z_LStringW KeyOf(const Z_TarvReferenceMapZidKey& keys, const Z_ID& id);

/// Resolves an imported reference. Only an identifier of 0 or below is accepted; otherwise, and for a key
/// that the map lacks, the answer is false, `id` stays as it is, and the caller drops the row.
bool ResolveKey(const Z_TarvReferenceMapKeyZid& ids, const Z_LStringW& key, Z_ID& id);

}  // namespace tarv
