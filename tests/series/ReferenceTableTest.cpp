/*
 * Checks the reference table record and its list of shutter rows: import from an exchange item,
 * packing and unpacking of the list, comparison of rows, and merging of lists. The rows live in
 * the table's list and reach the archive only by way of a blob, which sizing writes and storing
 * copies out as it stands. The merge tests build their lists from maker and box reference, and
 * rely on the maker as the key and the box as the value that changes.
 */
#include "support/Testing.h"
#include "tarv/series/ZTarvSerVerweisTab.h"

namespace tarv::test {
namespace {

using Shutter = Z_Tarv_VerweistabelleRollladen;
using Shutters = Z_Tarv_VerweistabelleRollladenListe;

/// A list from pairs of maker and box reference.
std::unique_ptr<Shutters> ListOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows) {
  auto list = std::make_unique<Shutters>();
  for (const auto& [maker, box] : rows) {
    // AddRow returns the row inside the list, so the setters below act on the stored row.
    Shutter& row = AddRow(*list);
    row.SetHersteller(maker);
    row.SetKasten(box);
  }
  return list;
}

TEST(SerVerweisTab, JudgesEachSharedNameOnItsOwn) {
  // All six outside values, one of them null; too few inside values; no rebate value.
  Item item;
  for (int n = 1; n <= 6; ++n) {
    // The same name is added repeatedly, and its values are matched to the fields by position.
    item.With("ausftab1_id", n == 2 ? X_Id() : X_Id(Z_ID(n)));
    if (n <= 5) item.With("ausftab2_id", X_Id(Z_ID(10 + n)));
  }
  Z_Tarv_SerVerweisTab t;
  // Preset values show which fields the import leaves alone: 99 survives the null second value, 98
  // the absent one.
  t.SetDichtGlas_Aussen(Z_ID(99));
  t.SetVbFlg_Innen(Z_ID(98));
  ASSERT_TRUE(t.FromExchangeItem(item.With("bez6", X_String(L"both")), nullptr));

  EXPECT_THAT((std::vector{t.Get1Farbig_Aussen(), t.GetDichtGlas_Aussen(), t.GetDichtRahmen_Aussen(),
                           t.GetDichtFlg_Aussen(), t.GetSonder_Aussen(), t.GetSchienen_Aussen()}),
              ElementsAre(Z_ID(1), Z_ID(99), Z_ID(3), Z_ID(4), Z_ID(5), Z_ID(6)));
  // Five values cannot cover six fields, so each field takes the first one, 11, and the remaining
  // values go unused.
  EXPECT_THAT((std::vector{t.Get1Farbig_Innen(), t.GetDichtGlas_Innen(), t.GetDichtRahmen_Innen(),
                           t.GetDichtFlg_Innen(), t.GetSonder_Innen(), t.GetSchienen_Innen()}),
              testing::Each(Z_ID(11)));
  EXPECT_EQ(t.GetVbFlg_Innen(), Z_ID(98));
  // A single text under the shared name goes to both sides.
  EXPECT_EQ(t.GetSprTyp6_Aussen(), L"both");
  EXPECT_EQ(t.GetSprTyp6_Innen(), L"both");
}

TEST(SerVerweisTab, HoldsJustTheRowsOfItsBlobAfterUnpacking) {
  Z_Tarv_SerVerweisTab table;
  // The reference is used across the import and the unpacking, so both have to refill this list
  // and not put another in its place.
  Shutters& shutters = *table.GetVerweistabelleRollladenListe();
  AddRow(shutters);
  EXPECT_TRUE(table.GetArcBlob().IsNull());
  ASSERT_TRUE(table.FromExchangeItem(Item(), nullptr));
  // An import without a blob still empties the list; the row added above does not survive.
  EXPECT_EQ(shutters.Anzahl(), 0);

  const Blob blob = Bytes().U8(9).Raw(Stored(*ListOf({{L"M", L"1"}}))).ToBlob();
  table.SetDataFromArchive(blob);
  EXPECT_THAT(Column(shutters, &Shutter::GetHersteller), ElementsAre(L"M"));
  EXPECT_EQ(table.GetArcBlob().GetValue(), blob);
  EXPECT_TRUE(table.GetBitSet().none());
}

TEST(SerVerweisTab, StoresTheRowsOfItsLastPacking) {
  Z_Archive fresh;
  Z_Tarv_SerVerweisTab().StoreToArchive(fresh, nullptr);
  const Bytes without_blob(fresh);
  // Swaps the last byte of the image, which stands for the absent blob, for a blob field with one
  // row.
  const Bytes with_maker_a =
      without_blob.First(without_blob.Size() - 1)
          .Raw(Bytes().BlobField(Bytes().U8(1).List(1).U8(4).Text("A").Text("").Text("").Text("")));

  Z_Tarv_SerVerweisTab table;
  AddRow(*table.GetVerweistabelleRollladenListe()).SetHersteller(L"A");
  // Without sizing the new row is not packed yet, so the image equals that of a fresh table. The
  // same holds for B at the end, where the blob still has only A.
  EXPECT_EQ(StoredWithoutSizing(table), without_blob);
  EXPECT_EQ(table.GetArchiveSize(nullptr), with_maker_a.Size());
  EXPECT_EQ(StoredWithoutSizing(table), with_maker_a);
  AddRow(*table.GetVerweistabelleRollladenListe()).SetHersteller(L"B");
  EXPECT_EQ(StoredWithoutSizing(table), with_maker_a);
}

// Codes are compared as if padded with zeros on the left and cut to their last four characters:
// "12" becomes "0012", "" becomes "0000", and "12345" and "92345" both become "2345". The maker is
// compared in full, so none of these pairs match there.
TEST(VerweistabelleRollladen, ComparesCodesOfFourCharacters) {
  const struct {
    const wchar_t *own, *other;
    bool equal;
  } kCases[] = {{L"12", L"0012", true},    {L"", L"0", true},      {L"12345", L"92345", true},
                {L"1234", L"9234", false}, {L"12", L"120", false}, {L"a", L"A", false}};
  for (const auto& each : kCases) {
    for (const auto set : {&Shutter::SetHersteller, &Shutter::SetRollladenFuehrung, &Shutter::SetKasten,
                           &Shutter::SetKastenBlende}) {
      Shutter own, other;
      std::invoke(set, own, each.own);
      std::invoke(set, other, each.other);
      EXPECT_EQ(own.IsEqual(&other), each.equal && set != &Shutter::SetHersteller) << &each - kCases;
    }
  }
}

TEST(VerweistabelleRollladen, ReportsUnknownVersionsAndReadsOn) {
  Messages messages;
  // Takes the versions just below and just above the known range. The last field still arrives, so
  // the layout is read to its end.
  for (const int version : {1, 5}) {
    Shutter row;
    EXPECT_TRUE(Loads(row, Bytes().U8(version).Text("M").Text("1").Text("2").Text("3")));
    EXPECT_EQ(row.GetKastenBlende(), L"3");
    EXPECT_THAT(messages.Take(),
                ElementsAre(AllOf(HasSubstr("Z_Tarv_VerweistabelleRollladen:"), HasSubstr("2 to 4"),
                                  HasSubstr("ZTarvVerweistabelleRollladen"))));
  }
  Shutters list;
  // The row has a known version here, so the only message comes from the list.
  EXPECT_TRUE(Loads(list, Bytes().U8(2).I32(1).U8(4).Text("M").Text("1").Text("2").Text("3")));
  EXPECT_EQ(list.Anzahl(), 1);
  EXPECT_THAT(messages.Take(), ElementsAre(AllOf(HasSubstr("Z_Tarv_VerweistabelleRollladenListe:"),
                                                 HasSubstr("expected 1 ("))));
}

TEST(VerweistabelleRollladen, TwoWayMergeOverwritesAndAppendsByMaker) {
  const auto list = ListOf({{L"A", L"1"}, {L"B", L"1"}});
  // Makers match by exact case, so the first "a" is appended beside "A", and the second then
  // overwrites that new row, giving "4".
  const auto source = ListOf({{L"a", L"2"}, {L"B", L"3"}, {L"a", L"4"}});
  const auto ignored_base = ListOf({});
  EXPECT_TRUE(list->DoMerge(ignored_base.get(), source.get(), false));
  EXPECT_EQ(Stored(*list), Stored(*ListOf({{L"A", L"1"}, {L"B", L"3"}, {L"a", L"4"}})));

  // Merged into itself, a list stays as it is.
  EXPECT_TRUE(source->DoMerge(nullptr, source.get(), false));
  // Matching by maker would let the second "a" overwrite the first and turn "2" into "4".
  EXPECT_THAT(Column(*source, &Shutter::GetKasten), ElementsAre(L"2", L"3", L"4"));
}

TEST(VerweistabelleRollladen, ThreeWayMergeKeepsWhatWasEditedHere) {
  const auto base = ListOf({{L"edited", L"1"}, {L"same", L"1"}});
  // "01" equals the base's "1" as a code, so that row counts as unedited and takes the 9. The row
  // "edited" differs from its base and "added" has none, so both keep their values; "new" is
  // appended last.
  const auto list = ListOf({{L"same", L"01"}, {L"edited", L"2"}, {L"added", L"3"}});
  const auto source = ListOf({{L"new", L"9"}, {L"added", L"9"}, {L"edited", L"9"}, {L"same", L"9"}});
  // A three-way merge needs both the base and the source; without either it fails and leaves the
  // three rows in place.
  EXPECT_FALSE(list->DoMerge(nullptr, source.get(), true));
  EXPECT_FALSE(list->DoMerge(base.get(), nullptr, true));
  EXPECT_EQ(list->Anzahl(), 3);
  EXPECT_TRUE(list->DoMerge(base.get(), source.get(), true));
  EXPECT_THAT(Column(*list, &Shutter::GetKasten), ElementsAre(L"9", L"2", L"3", L"9"));
}

}  // namespace
}  // namespace tarv::test
