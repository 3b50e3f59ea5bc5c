#include "tarv/foundation/ZTarvReferenceMap.h"

namespace {

constexpr tarv::VersionRange kVersions{"23", "ZTarvReferenceMap", __LINE__};
constexpr tarv::MapForm kReferenceMapForm{.versions = kVersions,
                                          .fallback_table_size = [](int) { return 10; }};

}  // namespace

constinit const tarv::MapForm Z_TarvReferenceMapZidKey::kForm = kReferenceMapForm;
constinit const tarv::MapForm Z_TarvReferenceMapKeyZid::kForm = kReferenceMapForm;
constinit const tarv::MapForm Z_TarvClassCountMap::kForm{.versions = kVersions,
                                                         .fallback_table_size = [](int) { return 2; }};

Z_LStringW tarv::KeyOf(const Z_TarvReferenceMapZidKey& keys, const Z_ID& id) {
  Z_LStringW key;
  keys.Lookup(id, key);
  return key;
}

bool tarv::ResolveKey(const Z_TarvReferenceMapKeyZid& ids, const Z_LStringW& key, Z_ID& id) {
  const Z_ID* found = ids.pFind(key);
  if (found == nullptr || found->ToInt64() > 0) return false;
  id = *found;
  return true;
}
