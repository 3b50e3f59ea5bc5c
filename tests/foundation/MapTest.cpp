#include <limits>
#include <random>

#include "support/ClaimedSize.h"
#include "support/Testing.h"
#include "tarv/foundation/ZTarvMapZulProf.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

namespace tarv::test {
namespace {

TEST(Map, AgreesWithAModelAndIsWalkedInOrderOfArrival) {
  Z_TarvClassCountMap map;
  std::vector<std::pair<int, int>> model;
  std::mt19937 random(1);
  for (int step = 0; step < 5000; ++step) {
    const int key = static_cast<int>(random() % 300) * 4096;
    const auto known = std::ranges::find(model, key, &std::pair<int, int>::first);
    if (random() % 3 == 0) {
      ASSERT_EQ(map.RemoveKey(key), known != model.end());
      if (known != model.end()) model.erase(known);
    } else {
      map.SetAt(key, step);
      (known != model.end() ? *known : model.emplace_back()) = {key, step};
    }
  }
  std::vector<std::pair<int, int>> walked;
  for (Z_MapPos pos = map.Reset(); const int* key = map.pNext(pos);)
    walked.emplace_back(*key, *map.pFind(*key));
  EXPECT_EQ(walked, model);
  EXPECT_EQ(map.Anzahl(), std::ssize(model));
  EXPECT_TRUE(map.IsKindOf(22) && map.IsKindOf(23));
  EXPECT_EQ(map.ClassString(), L"23");
}

TEST(Map, HasFixedArchiveForms) {
  Z_TarvReferenceMapKeyZid ids;
  ids.InitHashTable(37, false);
  ids.SetAt(L"abc", Z_ID(-2));
  EXPECT_EQ(Stored(ids), Bytes().List(1).I32(37).Text("abc").I64(-2));
  EXPECT_EQ(ids.pFind(L"ABC"), nullptr);

  Z_TarvReferenceMapZidKey keys;
  keys.SetAt(Z_ID(-2), L"abc");
  EXPECT_EQ(Stored(keys), Bytes().List(1).I32(0).I64(-2).Text("abc"));

  Z_TarvClassCountMap counts;
  counts.InitHashTable(5, false);
  EXPECT_EQ(Stored(counts), Bytes().List(0).I32(5));
  counts.SetAt(-3, 40);
  EXPECT_EQ(Stored(counts), Bytes().List(1).I32(5).I32(-3).I32(40));
  EXPECT_EQ(Stored(Z_TarvMapZulProf()), Bytes().List(0).I32(0));
}

TEST(Map, ReadsOnAfterAnUnknownVersionAndKeepsTheLastValueOfAKey) {
  Messages messages;
  Z_TarvReferenceMapKeyZid ids;
  ids.SetAt(L"gone", Z_ID(1));
  ASSERT_TRUE(Loads(ids, Bytes().U8(2).I32(2).I32(0).Text("k").I64(-7).Text("k").I64(Z_ID(-9).ToInt64())));
  EXPECT_EQ(ids.Anzahl(), 1);
  Z_ID id;
  EXPECT_TRUE(ids.Lookup(L"k", id));
  EXPECT_EQ(id, Z_ID(-9));
  EXPECT_FALSE(ids.Lookup(L"gone", id));
  EXPECT_EQ(id, Z_ID(-9));
  EXPECT_THAT(messages.Take(),
              ElementsAre(AllOf(HasSubstr("23:"), HasSubstr("version 2"), HasSubstr("ZTarvReferenceMap"))));
}

TEST(Map, TakesTheStoredTableSizeOrAFallback) {
  const auto size_after = [](auto map, int count, int stored_size) {
    Messages messages;
    Loads(map, Bytes().List(count).I32(stored_size));
    return map.HashTableSize();
  };
  EXPECT_EQ(size_after(Z_TarvReferenceMapKeyZid(), 0, 0), 10);
  EXPECT_EQ(size_after(Z_TarvReferenceMapZidKey(), 0, -4), 10);
  EXPECT_EQ(size_after(Z_TarvClassCountMap(), 0, 0), 2);
  EXPECT_EQ(size_after(Z_TarvMapZulProf(), 50, 0), 100);
  EXPECT_EQ(size_after(Z_TarvMapZulProf(), 3000, 0), 150);
  EXPECT_EQ(size_after(WithTableSize<Z_TarvMapZulProf>(20), 0, 0), 20);
  EXPECT_EQ(size_after(Z_TarvMapZulProf(), 0x7FFFFFFF, 0x7FFFFFFF), 0x7FFFFFFF);
}

TEST(Map, AddsToItsEntriesOrReplacesThem) {
  Messages messages;
  Z_TarvMapZulProf map;
  map.SetAt(L"P1", true);
  map.SetAt(L"P2", true);
  const Bytes stored = Bytes().U8(2).I32(2).I32(7).Text("P1").Bool(true).Text("P1").Bool(false);
  Z_Archive archive = stored.ToArchive();
  map.AddFromArchive(archive, nullptr);
  EXPECT_EQ(Stored(map), Bytes().List(2).I32(7).Text("P1").Bool(false).Text("P2").Bool(true));
  EXPECT_THAT(messages.Take(), ElementsAre(AllOf(HasSubstr("23:"), HasSubstr("ZTarvMapZulProf"))));
  ASSERT_TRUE(Loads(map, stored));
  EXPECT_EQ(map.Anzahl(), 1);
}

TEST(HashChain, IsWalkedAndCutFromItsHead) {
  using Node = Z_HTI_HashNode<int, int>;
  const auto key = [](const void* address) {
    return address != nullptr ? *static_cast<const int*>(address) : 0;
  };
  Z_HashTableItem* head = new Node(1, 10);
  bool created = false;
  for (const int each : {3, 2}) head->pSet(&each, &each, created);

  Z_MapPos pos;
  EXPECT_THROW(head->pNext(pos), Z_NullPtrException);
  EXPECT_EQ(key(head->pLast(pos)), 3);
  EXPECT_EQ(key(head->pPrev(pos)), 2);
  EXPECT_FALSE(head->RemoveAt(pos, head));
  EXPECT_EQ(key(pos.key), 3);
  EXPECT_EQ(key(head->pFirst(pos)), 1);
  EXPECT_EQ(key(head->pNext(pos)), 3);

  Node stranger(9, 9);
  stranger.pFirst(pos);
  EXPECT_THROW(head->RemoveAt(pos, head), Z_NullPtrException);
  head->DeleteRest();
  EXPECT_EQ(key(head->pLast(pos)), 1);
  EXPECT_TRUE(head->RemoveAt(pos, head));
  EXPECT_EQ(head, nullptr);
}

/// A map whose values claim the stored sizes that they are given.
struct ClaimedSizes : ArchivedMap<ClaimedSizes, int, ClaimedSize> {
  static constexpr MapForm kForm{};
};

TEST(Map, AddsUpTheSizesOfItsEntriesWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The version, the count and the table size, then each key and its value.
  const auto size_of = [](const std::vector<int>& sizes) {
    ClaimedSizes map;
    for (int key = 0; key < std::ssize(sizes); ++key) map.SetAt(key, {sizes[key]});
    return map.ArchiveSize(nullptr);
  };
  EXPECT_EQ(size_of({}), 9);
  EXPECT_EQ(size_of({kMax - 13}), kMax);
  EXPECT_EQ(size_of({kMax - 12}), kTooLarge);
  EXPECT_EQ(size_of({(1 << 30) - 9, (1 << 30) - 9}), kMax);
  EXPECT_EQ(size_of({(1 << 30) - 9, (1 << 30) - 8}), kTooLarge);
  EXPECT_EQ(size_of({1 << 30, 1 << 30, 1 << 30}), kTooLarge);
  EXPECT_EQ(size_of({kTooLarge, 1}), kTooLarge);
}

}  // namespace
}  // namespace tarv::test
