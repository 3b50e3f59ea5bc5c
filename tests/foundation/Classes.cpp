/*
 * Registers four map classes for the shared tests, each with sample entries from the Fill overload
 * that its type selects.
 */
#include "support/Catalogue.h"
#include "tarv/foundation/ZTarvMapZulProf.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

namespace tarv::test {
namespace {

void Fill(Z_TarvReferenceMapZidKey& map) {
  map.SetAt(Z_ID(-5), L"Tür");
  map.SetAt(Z_ID(7), L"");
}

// The keys differ only in case, and the ids in sign.
void Fill(Z_TarvReferenceMapKeyZid& map) {
  map.SetAt(L"Tür", Z_ID(-5));
  map.SetAt(L"TÜR", Z_ID(7));
}

void Fill(Z_TarvClassCountMap& map) {
  map.SetAt(3, 40);
  map.SetAt(-1, 0);
}

// Inserted against key order, with both values of the flag.
void Fill(Z_TarvMapZulProf& map) {
  map.SetAt(L"P2", true);
  map.SetAt(L"P1", false);
}

// Constructed at static initialisation, without a call from any test.
const Registration kClasses{{},
                            {
                                Rows<Z_TarvReferenceMapZidKey>("Z_TarvReferenceMapZidKey", Fill),
                                Rows<Z_TarvReferenceMapKeyZid>("Z_TarvReferenceMapKeyZid", Fill),
                                Rows<Z_TarvClassCountMap>("Z_TarvClassCountMap", Fill),
                                Rows<Z_TarvMapZulProf>("Z_TarvMapZulProf", Fill),
                            }};

}  // namespace
}  // namespace tarv::test
