// Every load that an allocation ends leaves its archive failed, and loading over a filled record lets go of
// what it held with no more allocations than loading into a new one: what the record held is moved aside,
// never copied.

#include <new>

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

/// Loads `bytes` into what `make()` answers with each allocation failing in turn: whichever fails, the load
/// throws and leaves its archive failed, or it has read the whole object.
template <class Make>
void ExpectEachFailedAllocationToFailTheArchive(Make make, const Bytes& bytes) {
  for (std::int64_t nth = 1;; ++nth) {
    const auto object = make();
    Z_Archive archive = bytes.ToArchive();
    bool threw = false;
    bool failed = false;
    {
      const ArmedAllocator armed({.fail_nth = nth});
      try {
        object->LoadFromArchive(archive, nullptr);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
      failed = armed.HasFailed();
    }
    if (!failed) {
      EXPECT_EQ(archive.CurrentIdx(), bytes.Size());
      return;
    }
    ASSERT_EQ(threw, archive.HasFailed()) << "allocation " << nth;
  }
}

TEST(LoadingOver, ThatAnAllocationEndsFailsItsArchiveInEveryClass) {
  for (const RecordClass& each : AllRecords()) {
    SCOPED_TRACE(each.name);
    const Bytes stored = Stored(*each.Sample(1));
    ExpectEachFailedAllocationToFailTheArchive([&] { return each.Create(1); }, stored);
    ExpectEachFailedAllocationToFailTheArchive([&] { return each.Sample(2); }, stored);
  }
  for (const ContainerClass& each : AllContainers()) {
    if (!each.is_archived) continue;
    SCOPED_TRACE(each.name);
    const auto filled = [&] {
      auto container = each.create();
      each.fill(*container);
      return container;
    };
    const Bytes stored = Stored(*filled());
    ExpectEachFailedAllocationToFailTheArchive(each.create, stored);
    ExpectEachFailedAllocationToFailTheArchive(filled, stored);
  }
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
