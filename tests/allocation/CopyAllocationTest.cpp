// What copies ask of the allocator. A map's copy, which is built aside before it replaces the entries,
// allocates each entry and, once, the buckets.

#include "allocation/FailingAllocator.h"
#include "support/Testing.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

namespace tarv::test {
namespace {

TEST(MapCopy, AllocatesEachEntryAndTheBucketsOnce) {
  Z_TarvClassCountMap source;
  for (int i = 0; i < 100; ++i) source.SetAt(i, i);
  Z_TarvClassCountMap target;
  target.SetAt(-1, 1);
  const ArmedAllocator counting;
  target = source;
  EXPECT_EQ(counting.Allocations(), 100 + 1);
}

}  // namespace
}  // namespace tarv::test
