// Loading over a filled record lets go of what it held, and makes no more allocations for that than loading
// into a new one: what the record held is moved aside, never copied.

#include "allocation/FailingAllocator.h"
#include "support/Catalogue.h"
#include "support/Testing.h"

namespace tarv::test {
namespace {

/// How many allocations loading `bytes` into `record` makes.
std::int64_t AllocationsToLoad(RecordBase& record, const Bytes& bytes) {
  Z_Archive archive = bytes.ToArchive();
  const ArmedAllocator counting;
  record.LoadFromArchive(archive, nullptr);
  EXPECT_FALSE(archive.HasFailed());
  return counting.Allocations();
}

TEST(LoadingOver, AFilledRecordAllocatesNoMoreThanLoadingIntoANewOne) {
  for (const RecordClass& each : AllRecords()) {
    SCOPED_TRACE(each.name);
    const Bytes stored = Stored(*each.Sample(1));
    const auto fresh = each.Create(1);
    const auto filled = each.Sample(2);
    // Unpacked, as a host that has looked at it holds it.
    if (each.decode) each.decode(*filled);
    EXPECT_LE(AllocationsToLoad(*filled, stored), AllocationsToLoad(*fresh, stored));
    EXPECT_EQ(Stored(*filled), stored);
  }
}

}  // namespace
}  // namespace tarv::test
