// The two interfaces as a host's own classes inherit them, the archive information of packages and the
// shared helpers.

#include <limits>

#include "support/Testing.h"
#include "tarv/foundation/ZTarvDiffPaketInfo.h"

namespace tarv::test {
namespace {

/// A record class of a host's own, with nothing but what the interface demands.
struct HostRecord final : ITarvDataObject {
  // Has to agree with StoreToArchive, which writes nothing.
  int GetArchiveSize(Z_ArchiveInfo*) const override { return 0; }
  void StoreToArchive(Z_Archive&, Z_ArchiveInfo*) const override {}
  void LoadFromArchive(Z_Archive&, Z_ArchiveInfo*) override {}
  bool ToExchangeItem(Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) const override { return true; }
  bool FromExchangeItem(const Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) override { return true; }
};

TEST(DataObject, AnswersTheInterfaceDefaultsAndCopiesOnlyItsFlag) {
  HostRecord record;
  EXPECT_EQ(record.ClassName(), L"ITarvDataObject");
  EXPECT_EQ(record.LowerClassName(), L"itarvdataobject");
  // Empty, although ClassName falls back to the interface's own name.
  EXPECT_EQ(record.GetClassNameW(), L"");
  EXPECT_EQ(ITarvDataObject::StaticClassName(), L"ITarvDataObject");
  EXPECT_EQ(ITarvDataObject::StaticClassString(), L"ITarvDataObject");
  EXPECT_FALSE(record.InsertReferenceKeys(nullptr));
  EXPECT_FALSE(record.UpdateReferenceZids(nullptr));
  // HostRecord adds no copying of its own, and the default answers null instead of a record.
  EXPECT_EQ(CreateCopyOf(record), nullptr);

  EXPECT_FALSE(record.GetBulkDataUpdate());
  // Raised before both copies are made: false is the starting value, so a flag that was not copied
  // would go unnoticed.
  record.SetBulkDataUpdate(true);
  const HostRecord copy(record);
  HostRecord assigned;
  assigned = record;
  EXPECT_TRUE(copy.GetBulkDataUpdate() && assigned.GetBulkDataUpdate());
}

TEST(DataObjectList, AnswersTheInterfaceDefaultsAndCountsWhatItHolds) {
  Messages messages;
  ITarvDataObjectListe list;
  EXPECT_EQ(list.ClassName(), L"ITarvDataObjectListe");
  EXPECT_EQ(list.LowerClassName(), L"itarvdataobjectliste");
  EXPECT_EQ(ITarvDataObjectListe::StaticClassString(), L"ITarvDataObjectListe");
  // The class number as text, the same 17 that IsKindOf accepts.
  EXPECT_EQ(list.ClassString(), L"17");
  EXPECT_TRUE(list.IsKindOf(17));
  EXPECT_EQ(list.GetGesamtAnzahl(), 0);

  list.AddTail(new HostRecord);
  // A null entry counts like a record, so the total below is 2.
  list.AddTail(nullptr);
  // Takes the total from what the list holds now. RemoveAll later brings it back to 0 without
  // another reset.
  list.ResetGesamtAnzahl();
  EXPECT_EQ(list.GetGesamtAnzahl(), 2);
  const Item item;
  // The plain list refuses both directions of the exchange, and still holds its two entries
  // afterwards.
  EXPECT_FALSE(list.ToExchangeItem(item, nullptr));
  EXPECT_FALSE(list.FromExchangeItem(item, nullptr));
  EXPECT_EQ(list.Anzahl(), 2);
  list.RemoveAll();
  EXPECT_EQ(list.GetGesamtAnzahl(), 0);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(DiffPaketInfo, CarriesItsFlagThroughCopies) {
  Z_TarvDiffPaketInfo info;
  EXPECT_FALSE(info.WithReferences());
  // Set to true first, since a new object starts with false and would hide a lost flag.
  info.SetWithReferences(true);
  const Z_TarvDiffPaketInfo copy(info);
  Z_TarvDiffPaketInfo assigned;
  assigned = info;
  EXPECT_TRUE(copy.WithReferences() && assigned.WithReferences());
  EXPECT_EQ(info.ClassName(), L"Z_TarvDiffPaketInfo");
  EXPECT_EQ(info.LowerClassName(), L"z_tarvdiffpaketinfo");
  EXPECT_EQ(Z_TarvDiffPaketInfo::StaticClassName(), L"Z_TarvDiffPaketInfo");
  EXPECT_EQ(Z_TarvDiffPaketInfo::StaticClassString(), L"Z_TarvDiffPaketInfo");
}

TEST(SharedHelpers, KeepTheFinishKindsAndTellTextsApart) {
  using Limits = std::numeric_limits<int>;
  // The bounds 1 and 5 are kept. Their neighbours 0 and 6 give 0, as do negative codes down to the
  // smallest int.
  const std::pair<int, int> kCodes[] = {{1, 1}, {5, 5}, {0, 0}, {6, 0}, {-1, 0}, {Limits::min(), 0}};
  for (const auto& [code, kept] : kCodes) EXPECT_EQ(ValidateKennung(code), kept) << code;

  // True means that the texts differ, and case counts: Abc and abc are two texts.
  EXPECT_TRUE(StringsDiffer(L"Abc", L"abc"));
  EXPECT_TRUE(StringsDiffer(L"a", L""));
  // Equal content is enough, also beyond ASCII and for two empty texts.
  EXPECT_FALSE(StringsDiffer(L"Tür", L"Tür"));
  EXPECT_FALSE(StringsDiffer(L"", L""));
}

}  // namespace
}  // namespace tarv::test
