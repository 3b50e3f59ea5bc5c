// What copies ask of the allocator. A copy that a class makes for its caller throws `std::bad_alloc` when
// there is no memory for it, as a copy of a row does, since a null would mean that the class offers none. A
// map's copy, which is built aside before it replaces the entries, allocates each entry and, once, the
// buckets.

#include <functional>
#include <new>

#include "allocation/FailingAllocator.h"
#include "support/Testing.h"
#include "tarv/diff_packages/ZTarvDiffTreeItem.h"
#include "tarv/foundation/ZTarvMapZulProf.h"
#include "tarv/foundation/ZTarvReferenceMap.h"
#include "tarv/profiles/ZTarvBaugruppenAufloesung.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/reinforcement/ZTarvVstStaffelung.h"

namespace tarv::test {
namespace {

/// Whether `copy` threw `std::bad_alloc` with the first allocation failing.
bool ThrowsWithoutMemory(const std::function<void()>& copy) {
  const ArmedAllocator armed({.fail_nth = 1});
  try {
    copy();
  } catch (const std::bad_alloc&) {
    return true;
  }
  return false;
}

TEST(CreatedCopy, ThrowsWithoutMemory) {
  Z_Tarv_Baugruppen_EckVerbListe joints;
  AddRow(joints).SetWaagFormel(L"B - 2×F");
  const Z_TarvDiffTreeItem node(Z_ID(7), L"res", 1, 12);
  const Z_Tarv_VstStaffelung graduation;
  Z_Tarv_HerstellerListe makers;
  makers.AddTail(new Z_Tarv_Hersteller(Z_ID(1)));
  Z_TarvMapZulProf map;
  map.SetAt(L"R76", true);
  // Each deletes what it answers, which is null where the class offers no copy.
  const struct {
    const char* what;
    std::function<void()> copy;
  } kCases[] = {
      {"a sub-record list", [&] { delete joints.CreateCopy(); }},
      {"a node of the package tree", [&] { delete node.CreateCopy(); }},
      {"a graduation", [&] { delete graduation.CreateCopy(); }},
      {"a record list", [&] { delete makers.pCreateCopy(); }},
      {"a map", [&] { delete map.pCreateCopy(); }},
  };
  for (const auto& [what, copy] : kCases) EXPECT_TRUE(ThrowsWithoutMemory(copy)) << what;
}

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
