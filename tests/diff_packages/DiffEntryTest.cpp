/*
 * Checks how a diff entry survives storing, loading, exchange and copying, and how a list of
 * entries is put together from pages. Most tests write one object and read the result into
 * another, while the old archive format is spelled out byte by byte. Several cases deal with the
 * two state archives, which entries hold through shared handles.
 */
#include "support/Testing.h"
#include "tarv/diff_packages/ZTarvDiffEntry.h"

namespace tarv::test {
namespace {

TEST(DiffEntry, NormalisesItsActionsOnlyWhenReading) {
  // The ranges differ by kind of action: 6 is read back only as a data action, 10 and 15 only as
  // database or customer actions, and -1 and 16 become 0 for both.
  const struct {
    int given, db_action, data_action;
  } kCases[] = {{-1, 0, 0}, {1, 1, 1},   {5, 5, 5},   {6, 0, 6}, {7, 7, 7},
                {9, 9, 9},  {10, 10, 0}, {15, 15, 0}, {16, 0, 0}};
  for (const auto& [given, db_action, data_action] : kCases) {
    SCOPED_TRACE(given);
    Z_Tarv_DiffEntry set, loaded, imported;
    set.SetDBAction(AT_TarvDiffDBActionDef{given});
    set.SetCustomerAction(AT_TarvDiffDBActionDef{given});
    set.SetDataAction(AT_TarvDiffDataActionDef{given});
    const Item item = Exported(set);
    for (const wchar_t* name : {L"dba", L"cua", L"daa"})
      EXPECT_EQ(item->GetItemValue(name)->GetInt32Value(), given);

    ASSERT_TRUE(Loads(loaded, Stored(set)));
    ASSERT_TRUE(imported.FromExchangeItem(item, nullptr));
    for (const Z_Tarv_DiffEntry* read : {&loaded, &imported}) {
      EXPECT_EQ(read->GetDBAction(), db_action);
      EXPECT_EQ(read->GetCustomerAction(), db_action);
      EXPECT_EQ(read->GetDataAction(), data_action);
    }
  }
}

TEST(DiffEntry, StoresMissingStatesAsEmptyOnes) {
  Z_Tarv_DiffEntryListe missing, empty, loaded;
  AddRow(missing).SetZid(Z_ID(1));
  // Both entries get the same identifier, so the states are all that could make the stored bytes
  // differ.
  AddRow(empty).SetZid(Z_ID(1));
  empty.GetElementByIdx(0)->SetDataFromArchive(Bytes().ToBlob(), Bytes().ToBlob());
  EXPECT_EQ(Stored(missing), Stored(empty));

  ASSERT_TRUE(Loads(loaded, Stored(missing)));
  EXPECT_EQ(loaded.GetElementByIdx(0)->GetBaseBOArchive()->Bufsize(), 0);
  EXPECT_EQ(loaded.GetElementByIdx(0)->GetTargetBOArchive()->Bufsize(), 0);
}

TEST(DiffEntry, SharesItsStatesWithACopyAndNeverLoadsIntoThem) {
  const Blob base = Bytes().U8(1).ToBlob(), target = Bytes().U8(2).ToBlob();
  Z_Tarv_DiffEntry entry, copy, swapped;
  entry.SetDataFromArchive(base, target);
  entry.CopyDataTo(&copy);
  EXPECT_EQ(copy.GetBaseBOArchive(), base);
  EXPECT_EQ(copy.GetTargetBOArchive(), target);

  // With the states in reverse order, a load that wrote into the shared archives would change the
  // contents of base and target, which the checks below would notice.
  swapped.SetDataFromArchive(target, base);
  ASSERT_TRUE(Loads(copy, Stored(swapped)));
  EXPECT_EQ(Bytes(*copy.GetBaseBOArchive()), Bytes().U8(2));
  EXPECT_EQ(Bytes(*base), Bytes().U8(1));
  EXPECT_EQ(Bytes(*target), Bytes().U8(2));

  entry.SetEmpty();
  EXPECT_TRUE(entry.GetBaseBOArchive().IsNull());
  EXPECT_TRUE(entry.GetTargetBOArchive().IsNull());
}

TEST(DiffEntry, MayBeStoredIntoTheArchiveThatItHoldsAsItsState) {
  const Blob state(new Z_Archive);
  Z_Tarv_DiffEntry entry, loaded;
  // One archive serves as base state, target state and, further down, as the destination.
  entry.SetDataFromArchive(state, state);
  // Long enough that the archive has to grow while it is being written.
  entry.SetKeyPath0(Z_LStringW(std::wstring(5000, L'x')));
  entry.StoreToArchive(*state, nullptr);

  // Each state holds what the archive held when it came to be written.
  const Bytes written(*state);
  ASSERT_TRUE(Loads(loaded, written));
  const Bytes base(*loaded.GetBaseBOArchive()), target(*loaded.GetTargetBOArchive());
  EXPECT_EQ(base, written.First(base.Size()));
  EXPECT_EQ(target, written.First(target.Size()));
  // The target state follows the base state, so it also holds that state's 4-byte length and
  // content. If 100 bytes precede the base state, base has 100 bytes and target 100 + 4 + 100 =
  // 204.
  EXPECT_EQ(target.Size(), base.Size() + 4 + base.Size());
}

TEST(DiffEntry, MayBeReadFromTheArchiveThatOnlyItsStateHolds) {
  Z_Tarv_DiffEntry stored;
  stored.SetKeyPath0(L"Tür");
  Z_Tarv_DiffEntry entry;
  entry.SetDataFromArchive(Stored(stored).ToBlob(), Blob());
  // Reading replaces both states, and with them the last handle on the archive being read.
  Z_Archive& own = const_cast<Z_Archive&>(*entry.GetBaseBOArchive());
  // The load has to keep the archive alive by itself until it has finished. Afterwards the
  // reference may dangle, so the checks go through the entry.
  entry.LoadFromArchive(own, nullptr);
  EXPECT_EQ(entry.GetKeyPath0(), L"Tür");
  EXPECT_EQ(Bytes(*entry.GetBaseBOArchive()), Bytes(Z_Archive()));
}
TEST(DiffEntry, ReadsVersion1WithNoFieldExcluded) {
  // Version 0 is reported, and read as version 1.
  for (const int version : {1, 0}) {
    SCOPED_TRACE(version);
    Bytes bytes = Bytes().U8(version).I64(1).I32(12).Text("").Text("").Text("").Text("").Text("").Text("");
    bytes.I32(0).I32(0).I32(0).I64(2).I32(0).I32(0);
    // Each list is a count followed by its values: three current flags 1, 0, 1, then one target
    // flag 4.
    bytes.I32(3).I32(1).I32(0).I32(1).I32(1).I32(4);
    bytes.I32(1).Text("base").I32(1).Text("current").I32(1).Text("target");

    Messages messages;
    Z_Tarv_DiffEntry entry;
    // These values are set before the load to show that it resets what the old format does not
    // carry.
    entry.SetKeyPath6(L"kept?");
    entry.SetExcludeFlags({1, 1});
    entry.SetDetailDataActions({2});
    entry.SetBlockedBy3(5);
    entry.SetRenamedItem(true);
    ASSERT_TRUE(Loads(entry, bytes));
    EXPECT_EQ(entry.GetKeyPath6(), L"");
    EXPECT_EQ(entry.GetCurrentDiffFlags(), (Z_Int32_Array{1, 0, 1}));
    EXPECT_EQ(entry.GetTargetDiffFlags(), Z_Int32_Array{4});
    // The zeros match the three current flags in number, not the single target flag.
    EXPECT_EQ(entry.GetExcludeDiffFlags(), (Z_Int32_Array{0, 0, 0}));
    EXPECT_EQ(entry.GetBaseRefKeys(), Z_String_Array{L"base"});
    EXPECT_EQ(entry.GetCurrentRefKeys(), Z_String_Array{L"current"});
    EXPECT_EQ(entry.GetTargetRefKeys(), Z_String_Array{L"target"});
    EXPECT_EQ(entry.GetDetailDataActions().Anzahl(), 0);
    EXPECT_EQ(entry.IsBlockedBy3(), 0);
    EXPECT_FALSE(entry.IsRenamedItem());
    EXPECT_THAT(messages.Take(), SizeIs(version == 0 ? 1 : 0));
  }
}

/// The rows `first` to `last` of a package of five, each with its position as class number.
Item Page(int first, int last) {
  Z_Tarv_DiffEntryListe rows;
  for (int position = first; position <= last; ++position) AddRow(rows).SetClassNr(position);
  Item page = Exported(rows);
  // The receiver learns from these where the page begins and how long the whole list is; Page(2,
  // 4) brings three of five rows.
  page.With("startidx", X_Int32(first)).With("anzahl", X_Int32(5));
  return page;
}

TEST(DiffEntryListe, LoadsPageByPage) {
  Z_Tarv_DiffEntryListe list;
  ASSERT_TRUE(list.AddFromExchangeItem(Page(2, 4), nullptr));
  int start = -1;
  EXPECT_TRUE(list.HasItemToBeLoaded(1, start));
  EXPECT_EQ(list.GetElementByIdx(1), nullptr);
  EXPECT_FALSE(list.IsListCompletlyLoaded());

  // This page overlaps the first at positions 2 and 3, which must not produce duplicates.
  ASSERT_TRUE(list.AddFromExchangeItem(Page(0, 3), nullptr));
  EXPECT_TRUE(list.IsListCompletlyLoaded());
  EXPECT_THAT(Column(list, &Z_Tarv_DiffEntry::GetClassNr), ElementsAre(0, 1, 2, 3, 4));

  Messages messages;
  const Item stray = Page(0, 0);
  // The page now has a valid row followed by a value that is no entry, which makes the import
  // fail.
  stray->GetItem(L"liste")->GetExchangeItemSequence()->AddItem(new Z_ExchangeValue("stray", X_Int32(1)));
  EXPECT_FALSE(list.AddFromExchangeItem(stray, nullptr));
  EXPECT_FALSE(list.AddFromExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(list.AddFromExchangeItem(Page(-1, 0), nullptr));
  EXPECT_THAT(messages.Take(),
              ElementsAre("Tarv_DiffEntry-Class invalid!", "Tarv_DiffEntryListe-ExchangeClass invalid!",
                          "Z_Tarv_DiffEntryListe: startidx -1 is invalid!"));
  // After three refused imports the rows stand as before.
  EXPECT_THAT(Column(list, &Z_Tarv_DiffEntry::GetClassNr), ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
}  // namespace tarv::test
