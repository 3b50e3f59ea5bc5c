/*
 * Checks edge cases of the series records: slots out of range, blobs that are absent, old or newer
 * than known, repeated items, and values that a getter normalises. Data enters through setters,
 * SetDataFromArchive, FromExchangeItem or Loads, and the outcome is read back through getters, the
 * change bits of GetBitSet or the stored bytes. Where a test loops over versions or values, its
 * objects are made or refilled inside the loop, so no pass depends on the one before.
 */
#include "support/Testing.h"
#include "tarv/series/ZTarvSerBldKaempfer.h"
#include "tarv/series/ZTarvSerBldRahmenaufbau.h"
#include "tarv/series/ZTarvSerBldZulFluegelsys.h"
#include "tarv/series/ZTarvSerBldZusProf.h"
#include "tarv/series/ZTarvSerZulAusf.h"
#include "tarv/series/ZTarvSerZulProf.h"
#include "tarv/series/ZTarvSerienAllg.h"

namespace tarv::test {
namespace {

void FillSortSlot(Z_Tarv_SerienAllg& series, int slot) {
  series.SetSortierEinstellung(slot, L"Farbe", 1);
  series.SetRangfolge(slot, L"rot", L"3");
}

TEST(SerienAllg, IgnoresSlotsThatItLacks) {
  for (const int slot : {-1, 6}) {
    Z_Tarv_SerienAllg series;
    // The two outermost slots are full, so a getter that answered for the nearest slot instead of
    // -1 or 6 would return "Farbe", 1 and "3".
    FillSortSlot(series, 0);
    FillSortSlot(series, 5);
    const Bytes before = Stored(series);
    series.ClearMap(slot);
    series.Rangfolge_Aufheben(slot);
    FillSortSlot(series, slot);
    EXPECT_EQ(Stored(series), before);

    // Both start with other values, so the checks fail if the call leaves its outputs alone
    // instead of emptying them.
    Z_LStringW text = L"stale";
    int number = 9;
    series.GetSortierEinstellung(slot, text, number);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(series.GetSortstring(slot), L"");
    EXPECT_FALSE(series.HasSortierung(slot));
    EXPECT_EQ(series.GetRangfolge(slot, L"rot"), L"9999999");
  }
}

TEST(SerienAllg, ClearsRanksOrAWholeSlot) {
  Z_Tarv_SerienAllg series;
  FillSortSlot(series, 1);
  FillSortSlot(series, 2);
  // Only the ranks of slot 1 go. Its text and number stay, so it still counts as sorted.
  series.ClearMap(1);
  EXPECT_EQ(series.GetRangfolge(1, L"rot"), L"9999999");
  EXPECT_TRUE(series.HasSortierung(1));
  EXPECT_EQ(series.GetRangfolge(2, L"rot"), L"3");
  EXPECT_EQ(series.GetRangfolge(2, L"ROT"), L"9999999");

  series.SetSortierEinstellung(1, L"", -1);
  EXPECT_FALSE(series.HasSortierung(1));
  series.Rangfolge_Aufheben(1);
  // Slot 2 still holds "Farbe", 1 and a rank here. As the record then stores like a new one, this
  // call, unlike ClearMap, resets the text and number too.
  series.Rangfolge_Aufheben(2);
  EXPECT_EQ(Stored(series), Stored(Z_Tarv_SerienAllg()));
}

TEST(SerienAllg, TakesTheSortBlobFirstAndWithoutOneResetsOnlyTheNumbers) {
  Z_Tarv_SerienAllg source, series;
  FillSortSlot(source, 4);
  source.SetDoUfProfilKombi(1);
  source.SetzeBlobWerte();
  const Blob texts = Bytes().U8(7).ToBlob();
  series.SetDataFromArchive(source.GetSortierungArchiv(), texts);
  EXPECT_TRUE(series.HasSortierung(4));
  EXPECT_EQ(series.GetDruckTextArchiv(), texts);
  EXPECT_TRUE(series.GetBitSet().none());

  // Without a blob, or with one of the first version, the texts and ranks stay.
  for (const Blob& blob : {Blob(), Bytes().U8(1).ToBlob()}) {
    // Refills the slot before each pass, or the second blob would meet numbers that the first had
    // already reset.
    series.SetDataFromArchive(source.GetSortierungArchiv(), texts);
    series.SetDataFromArchive(blob, texts);
    // False although the text "Farbe" is still there: the number decides.
    EXPECT_FALSE(series.HasSortierung(4));
    EXPECT_EQ(series.GetDoUfProfilKombi(), 0);
    EXPECT_EQ(series.GetSortstring(4), L"Farbe");
    EXPECT_EQ(series.GetRangfolge(4, L"rot"), L"3");
  }
}

TEST(SerienAllg, ReadsANewerSortBlobAsTheNewest) {
  // The newest version is 3. 4 is the first past it, and 200 would become -56, and so look old, if
  // the version byte were read as signed.
  for (const int version : {4, 200}) {
    Bytes blob = Bytes().U8(version);
    for (int slot = 0; slot < 6; ++slot) blob.Text(slot == 2 ? "Farbe" : "");
    for (int slot = 0; slot < 6; ++slot) blob.I32(slot == 2 ? 7 : 0);
    for (int slot = 0; slot < 6; ++slot) {
      // An empty map still writes its head. Leaving one out would shift everything after it.
      blob.U8(1).I32(slot == 2 ? 1 : 0).I32(10);
      if (slot == 2) blob.Text("rot").Text("3");
    }
    Z_Tarv_SerienAllg series;
    series.SetDataFromArchive(blob.I32(1).ToBlob(), Blob());
    EXPECT_EQ(series.GetSortstring(2), L"Farbe") << version;
    EXPECT_TRUE(series.HasSortierung(2)) << version;
    EXPECT_EQ(series.GetRangfolge(2, L"rot"), L"3") << version;
    EXPECT_EQ(series.GetDoUfProfilKombi(), 1) << version;
  }
}

TEST(SerienAllg, StoresTheSortBlobOfItsLastPacking) {
  Z_Tarv_SerienAllg series, loaded;
  FillSortSlot(series, 0);
  series.GetArchiveSize(nullptr);
  series.SetRangfolge(0, L"rot", L"4");
  Z_Archive unsized;
  // Storing without sizing first reuses the packing made by GetArchiveSize, when the rank was
  // still "3". To store the latest edits, a caller has to ask for the size first.
  series.StoreToArchive(unsized, nullptr);
  ASSERT_TRUE(Loads(loaded, Bytes(unsized)));
  EXPECT_EQ(loaded.GetRangfolge(0, L"rot"), L"3");
  ASSERT_TRUE(Loads(loaded, Stored(series)));
  EXPECT_EQ(loaded.GetRangfolge(0, L"rot"), L"4");
}

TEST(MapSortAusfTab, AddsFromAnArchiveOfAnyVersion) {
  Messages messages;
  Z_TarvMapSortAusfTab ranks;
  ranks.SetAt(L"A", L"1");
  Z_Archive archive = Bytes().U8(2).I32(2).I32(0).Text("B").Text("2").Text("B").Text("3").ToArchive();
  // Entries join those already there, and the last of a repeated key wins: A=1 plus B=2 and B=3
  // gives two entries, with B=3.
  ranks.AddFromArchive(archive, nullptr);
  EXPECT_EQ(Stored(ranks), Bytes().U8(1).I32(2).I32(100).Text("A").Text("1").Text("B").Text("3"));
  EXPECT_THAT(messages.Take(), ElementsAre(AllOf(HasSubstr("23:"), HasSubstr("ZTarvMapSortAusfTab"))));
}

TEST(SerZulAusf, AnswersItsFlagAsZeroOrOneButStoresItUnchanged) {
  for (const int value : {5, -1}) {
    Z_Tarv_SerZulAusf finish, loaded;
    finish.SetVerweisTabelle(value);
    ASSERT_TRUE(Loads(loaded, Stored(finish)));
    // Any value but 0 answers 1, a negative one too, so the raw value has to be checked through
    // the export.
    EXPECT_EQ(loaded.GetVerweisTabelle(), 1);
    EXPECT_EQ(Exported(loaded)->GetItemValue(L"nr")->GetInt32Value(), value);
  }
}

TEST(SerBldRahmenaufbau, TellsItsTwoFlagsApartOnlyWhenAnItemHasTwo) {
  // With exactly two items the first is the use and the second the coupling; with one or three,
  // both fields take the first. An X_Int32() counts as an item but leaves its field at the
  // starting value, 1 or 2.
  const struct {
    std::vector<X_Int32> flags;
    int use, coupling;
  } kCases[] = {
      {{4, 7}, 4, 7}, {{X_Int32(), 7}, 1, 7}, {{4, X_Int32()}, 4, 2},
      {{4}, 4, 4},    {{4, 7, 9}, 4, 4},      {{X_Int32()}, 1, 2},
      {{}, 1, 2},
  };
  for (const auto& each : kCases) {
    Item item;
    for (const X_Int32& flag : each.flags) item.With("flag", flag);
    Z_Tarv_SerBldRahmenaufbau row;
    row.SetVerwendung(1);
    row.SetFlag_Kopplung(2);
    ASSERT_TRUE(row.FromExchangeItem(item, nullptr));
    EXPECT_EQ(row.GetVerwendung(), each.use) << &each - kCases;
    EXPECT_EQ(row.GetFlag_Kopplung(), each.coupling) << &each - kCases;
  }

  // A child of that name that holds no value does not count.
  Z_Tarv_SerBldRahmenaufbau row;
  // If the empty sequence counted, there would be three items and the coupling would not be 7.
  ASSERT_TRUE(row.FromExchangeItem(
      Item().With(new Z_ExchangeItemSequence(L"flag")).With("flag", X_Int32(4)).With("flag", X_Int32(7)),
      nullptr));
  EXPECT_EQ(row.GetVerwendung(), 4);
  EXPECT_EQ(row.GetFlag_Kopplung(), 7);
}

TEST(SerBldRahmenaufbau, ReadsItsCouplingFlagFromVersion2On) {
  Messages messages;
  for (const int version : {0, 1, 2, 3}) {
    Bytes archive = Bytes().U8(version).I64(5).I64(1).I64(2).I64(3).I32(4).I32(5).I64(6).I32(7);
    archive.Text("lu").Text("ro").I32(1);
    // The flag lies just before the date. A reader that expected it in version 1 would take the
    // first bytes of the date for a number.
    if (version >= 2) archive.I32(9);
    Z_Tarv_SerBldRahmenaufbau row;
    row.SetFlag_Kopplung(3);
    EXPECT_TRUE(Loads(row, archive.Text("date"))) << version;
    EXPECT_EQ(row.GetFlag_Kopplung(), version >= 2 ? 9 : 3) << version;
    // Versions 0 and 3 are read too, but leave a message each. Take also empties the list, or
    // version 1 would find the message of version 0.
    EXPECT_THAT(messages.Take(), SizeIs(version == 1 || version == 2 ? 0 : 1)) << version;
  }
}

TEST(SerBldKaempfer, TakesAnArrayOfAnyLength) {
  Z_Tarv_SerBldKaempfer transom;
  transom.SetPfost2RiegroAlt(L"old");
  // The shorter array empties the slots it does not reach, so "old" is gone, and clears the change
  // bits.
  transom.SetDataFromArchive({L"first"});
  // Slots start at field 6, so slot 35 is field 41.
  transom.SetASValues(35, L"later");
  EXPECT_EQ(transom.GetASValues(0), L"first");
  EXPECT_EQ(transom.GetRieg2Pfostro90Al(), L"later");
  EXPECT_EQ(transom.GetPfost2RiegroAlt(), L"");
  EXPECT_EQ(transom.GetBitSet().count(), 1u);
}

TEST(SerBldZusProf, InternalNumberSharesASlot) {
  Z_Tarv_SerBldZusProf additional;
  additional.SetDataFromArchive({0, 0, 0, 0, 0, 4});
  EXPECT_EQ(additional.GetInternLfdNr(), 4);
  // Overwrites SSKVon, slot 5 of the array, and sets no change bit.
  additional.SetInternLfdNr(9);
  EXPECT_EQ(additional.GetSSKVon(), 9);
  EXPECT_TRUE(additional.GetBitSet().none());
}

TEST(SerZulProf, NormalisesItsKindInSetterAndBothReaders) {
  Z_Tarv_SerZulProf set, imported, loaded;
  // The kinds 6, 12 and 9 each take a different way in, and all become 1.
  set.SetProfilArt(6);
  ASSERT_TRUE(imported.FromExchangeItem(Item().With("art", X_Int32(12)), nullptr));
  ASSERT_TRUE(Loads(loaded, Bytes().U8(1).I64(1).I64(2).I64(3).I64(4).I32(9).I32(0).Text("")));
  for (const Z_Tarv_SerZulProf* profile : {&set, &imported, &loaded}) EXPECT_EQ(profile->GetProfilart(), 1);
}

using Sash = Z_Tarv_SerBldZulFluegelsys;

// The key is given as stored, with its # signs, which SetUfWwert_Variante adds by itself.
Blob OneUValue(std::string_view key, double value) {
  return Bytes().U8(2).I32(1).Text(key).F64(value).ToBlob();
}

TEST(SerBldZulFluegelsys, PacksEachChangeOfAVariant) {
  Sash sash;
  // Entries of 0 or -1 are kept but do not count as a variant.
  sash.SetUfWwert_Variante(L"A", 0);
  sash.SetUfWwert_Variante(L"", -1);
  EXPECT_FALSE(sash.HatUfwertVariante());
  sash.SetUfWwert_Variante(L"A", 1.5);
  EXPECT_TRUE(sash.HatUfwertVariante());
  EXPECT_EQ(sash.GetUfWwert_Variante(L"A"), 1.5);
  EXPECT_EQ(sash.GetUfWwert_Variante(L"a"), 0);

  const Blob packed = sash.GetDatenArchiv();
  EXPECT_EQ(Bytes(*packed), Bytes().U8(2).I32(2).Text("#A#").F64(1.5).Text("##").F64(-1));
  EXPECT_FALSE(sash.Entferne_UfWwert_Variante(L"a"));
  EXPECT_EQ(sash.GetDatenArchiv(), packed);
  EXPECT_TRUE(sash.Entferne_UfWwert_Variante(L"A"));
  EXPECT_EQ(Bytes(*sash.GetDatenArchiv()), Bytes(*OneUValue("##", -1)));
  EXPECT_TRUE(sash.GetBitSet().none());
}

TEST(SerBldZulFluegelsys, KeepsItsValuesWithoutABlobAndDropsThemForAnOldOne) {
  Sash sash;
  sash.SetDataFromArchive(OneUValue("#A#", 2));
  sash.SetDataFromArchive(Blob());
  EXPECT_EQ(sash.GetUfWwert_Variante(L"A"), 2);
  sash.SetDataFromArchive(Bytes().U8(1).F64(2).ToBlob());
  EXPECT_EQ(sash.GetUfWerte_Map()->Anzahl(), 0);
  EXPECT_TRUE(sash.GetBitSet().none());
}

TEST(SerBldZulFluegelsys, ListsPendingBlobsAndUnsavedEdits) {
  Sash own, other;
  own.SetDatenArchiv(OneUValue("#B#", 2));
  other.SetDatenArchiv(OneUValue("#B#", 3));
  // Setting the blob marks bit 6 but does not unpack it, so the value 2 is not seen yet.
  EXPECT_EQ(own.GetBitSet(), 1u << 6);
  EXPECT_FALSE(own.HatUfwertVariante());
  Z_String_Array rows{L"head"};
  EXPECT_FALSE(own.GetDetailEntryListe_UFWerte(rows, nullptr));
  // Listing does read pending blobs. It appends three cells for a key: the key, the own value and
  // the other's.
  EXPECT_TRUE(own.GetDetailEntryListe_UFWerte(rows, &other));
  EXPECT_THAT(std::vector(rows.begin(), rows.end()), ElementsAre(L"head", L"#B#", L"2.00", L"3.00"));

  own.GetUfWerte_Map()->SetAt(L"#C#", 1.5);
  Z_TarvMapUFWert edited(*other.GetUfWerte_Map());
  edited.SetAt(L"#A#", 0);
  other.SetUfWerte_Map(edited);
  rows.RemoveAll();
  // Own keys come first, then those that only the other has. A missing value is "", a stored 0 is
  // "0.00".
  EXPECT_TRUE(own.GetDetailEntryListe_UFWerte(rows, &other));
  EXPECT_THAT(std::vector(rows.begin(), rows.end()),
              ElementsAre(L"#B#", L"2.00", L"3.00", L"#C#", L"1.50", L"", L"#A#", L"", L"0.00"));
}

TEST(SerBldZulFluegelsys, ListsAPendingBlobOfACopyButNotAfterEmptying) {
  Sash own, copy, other;
  own.SetDatenArchiv(OneUValue("#B#", 2));
  own.CopyDataTo(&copy);
  Z_String_Array rows;
  EXPECT_TRUE(copy.GetDetailEntryListe_UFWerte(rows, &other));
  EXPECT_THAT(std::vector(rows.begin(), rows.end()), ElementsAre(L"#B#", L"2.00", L""));

  // Has to drop the pending blob as well, or #B# would return in the next listing.
  copy.SetEmpty();
  copy.GetUfWerte_Map()->SetAt(L"#C#", 1);
  rows.RemoveAll();
  EXPECT_TRUE(copy.GetDetailEntryListe_UFWerte(rows, &other));
  EXPECT_THAT(std::vector(rows.begin(), rows.end()), ElementsAre(L"#C#", L"1.00", L""));
}

}  // namespace
}  // namespace tarv::test
