/*
 * Checks the behaviour in which the finish and price classes differ from plain storage: normalised
 * codes, blobs that are packed and unpacked at set moments, lookups with tolerance, and lists that
 * copy, move and compare their rows. The template helpers at the top run one rule against several
 * classes. A theme in many tests is that a record holds a blob next to its unpacked content, and
 * the two agree only after packing or unpacking. The order of the calls within a test therefore
 * matters.
 */
#include <cmath>
#include <functional>

#include "support/Testing.h"
#include "tarv/finishes_prices/ZTarvAusfGruppen.h"
#include "tarv/finishes_prices/ZTarvAusfPalTech.h"
#include "tarv/finishes_prices/ZTarvAusfuehrungTab.h"
#include "tarv/finishes_prices/ZTarvBestellnummer.h"
#include "tarv/finishes_prices/ZTarvMaterialPreise.h"
#include "tarv/finishes_prices/ZTarvPreisgruppen.h"
#include "tarv/finishes_prices/ZTarvProfAusfDichtVar.h"
#include "tarv/finishes_prices/ZTarvProfAusfuehrungGruppenTab.h"
#include "tarv/finishes_prices/ZTarvProfAusfuehrungTab.h"

namespace tarv::test {
namespace {

using Bar = Z_Tarv_Stangenlaengen_Optimierung;
using Segment = Z_Tarv_BestellSegment;
using Step = Z_Tarv_MaterialStaffelPreis;

/// Expects setter, import and archive reader to turn the first number of each case into the second.
template <class R>
void ExpectNormalised(int (R::*get)() const, void (R::*set)(const int&), std::string_view name,
                      std::initializer_list<std::pair<int, int>> cases) {
  // Names the class in a failure, since the same checks run for several classes.
  SCOPED_TRACE(R::StaticClassName().ToUtf8());
  // No writer emits an invalid code, so it is patched in where the archives for 0 and 1 differ.
  R marked;
  (marked.*set)(1);
  // Patching relies on the lowest byte of an integer being stored first: the codes then differ in
  // the very byte where the number begins.
  const Bytes zero = Stored(R()), one = Stored(marked);
  // Ends as the length of the common beginning. If the first 12 bytes agree and the next does not,
  // offset is 12, the position of the code.
  int offset = 0;
  while (offset < one.Size() && zero.First(offset + 1) == one.First(offset + 1)) ++offset;

  for (const auto& [given, kept] : cases) {
    // Three new records, so that no way in can profit from what another has already corrected.
    R direct, imported, loaded;
    (direct.*set)(given);
    // An invalid code is no reason to refuse the item: the import succeeds and corrects it.
    EXPECT_TRUE(imported.FromExchangeItem(Item().With(name, X_Int32(given)), nullptr));
    // A new copy for each case keeps an earlier patch out of the next one.
    Z_Archive archive = zero.ToArchive();
    // Passes over the common beginning, so that the number lands on the code and the rest of the
    // archive stays as it was.
    archive.Claim(offset);
    archive.StoreInt32(given);
    EXPECT_TRUE(Loads(loaded, Bytes(archive)));
    for (const R* record : {&direct, &imported, &loaded}) EXPECT_EQ((record->*get)(), kept) << given;
  }
}

/// Sets the fields that only archives carry, imports a whole record over them, and expects them unchanged.
template <class R>
void ExpectKeptByImport(void (*set)(R&)) {
  SCOPED_TRACE(R::StaticClassName().ToUtf8());
  // Both records get the same values, and expected then stays untouched as the picture of the
  // state before the import.
  R record, expected;
  set(record);
  set(expected);
  // A new record exports its defaults, which the target already has in its other fields. A
  // difference afterwards can therefore come only from a field that the import reset.
  EXPECT_TRUE(record.FromExchangeItem(Exported(R()), nullptr));
  EXPECT_EQ(Stored(record), Stored(expected));
}

TEST(FinishesAndPrices, KeepTheirArchiveOnlyFieldsOnImport) {
  ExpectKeptByImport<Z_Tarv_AusfuehrungTab>([](Z_Tarv_AusfuehrungTab& finish) {
    finish.SetFreeDate(Z_Date(2024, 2, 29));
    finish.SetFreeZid(Z_ID(7));
    finish.SetFreeStatus(3);
  });
  ExpectKeptByImport<Z_Tarv_ProfAusfuehrungTab>([](Z_Tarv_ProfAusfuehrungTab& row) {
    row.SetFreeDate(Z_Date(2024, 2, 29));
    row.SetFreeZid(Z_ID(7));
  });
  ExpectKeptByImport<Z_Tarv_ProfAusfDichtVar>([](Z_Tarv_ProfAusfDichtVar& seals) {
    // In this class the price calculation, too, is carried by the archive alone.
    seals.SetPreisBerechnung(2);
    seals.SetFreeDate(Z_Date(2024, 2, 29));
    seals.SetFreeZid(Z_ID(7));
    seals.SetFreeStatus(3);
  });
}

TEST(AusfuehrungTab, IsFoundByTheDecimalTextOfItsNumber) {
  Z_Tarv_AusfuehrungTabListe finishes;
  // The number 12 occurs twice, and the lookup has to answer with the first row, index 0.
  for (const int number : {12, -3, 12}) AddRow(finishes).SetAusfTabNr(number);
  // There is no element at -1, so these keys must give the same answer as an index outside the
  // list.
  constexpr int kNone = -1;
  // The key is compared as text and not read as a number: 012 and +12 would both mean 12, yet they
  // find nothing.
  for (const auto& [key, index] :
       {std::pair{L"12", 0}, {L"-3", 1}, {L"012", kNone}, {L"+12", kNone}, {L"13", kNone}, {L"", kNone}}) {
    EXPECT_EQ(finishes.GetElementByKey(key), finishes.pElement(index)) << Z_LStringW(key).ToUtf8();
  }
}

TEST(FinishesAndPrices, NormaliseTheirCodesOnEveryWayIn) {
  // The accepted range is 0 to 14, and a code outside it becomes 0: 14 stays, 15 does not. The
  // next three classes follow the same rule with upper ends of 5, 5 and 4.
  ExpectNormalised(&Z_Tarv_AusfGruppen::GetTechnKennung, &Z_Tarv_AusfGruppen::SetTechnKennung, "kennung",
                   {{-3, 0}, {1, 1}, {14, 14}, {15, 0}});
  ExpectNormalised(&Z_Tarv_AusfuehrungTab::GetKennung, &Z_Tarv_AusfuehrungTab::SetKennung, "kennung",
                   {{-1, 0}, {5, 5}, {6, 0}});
  ExpectNormalised(&Z_Tarv_Preisgruppen::GetKennung, &Z_Tarv_Preisgruppen::SetKennung, "kennung",
                   {{-2, 0}, {5, 5}, {6, 0}});
  ExpectNormalised(&Z_Tarv_MaterialPreise::GetConfigMode, &Z_Tarv_MaterialPreise::SetConfigMode, "config",
                   {{-1, 0}, {1, 1}, {4, 4}, {5, 0}});
  // Here the fallback is 7 and not 0, because 0 is itself kept as given: -1 and 10 both become 7.
  ExpectNormalised(&Z_Tarv_Bestellnummer::GetProfilart, &Z_Tarv_Bestellnummer::SetProfilart, "kennung",
                   {{-1, 7}, {0, 0}, {9, 9}, {10, 7}});
}

/// Storing writes the blob as it was last packed, and a record that was never packed has none. Only sizing
/// and exporting pack.
template <class R, class Edit>
void ExpectStoresItsLastPacking(Edit edit) {
  SCOPED_TRACE(R::StaticClassName().ToUtf8());
  R record;
  // This has to come before the call to Stored, which sizes the record and thereby packs its blob
  // for good.
  const Bytes never_packed = StoredWithoutSizing(record);
  const Bytes packed = Stored(record);
  // The blob comes last, so only its presence differs.
  EXPECT_EQ(packed.First(never_packed.Size() - 1).Bool(false), never_packed);
  edit(record);
  // The edit has not reached the blob yet, so the old bytes come out. The next line packs again,
  // which is why the two checks cannot change places.
  EXPECT_EQ(StoredWithoutSizing(record), packed);
  EXPECT_NE(Stored(record), packed);
}

TEST(FinishesAndPrices, StoreTheirBlobsAsLastPacked) {
  ExpectStoresItsLastPacking<Z_Tarv_AusfPalTech>(
      [](Z_Tarv_AusfPalTech& finish) { finish.SetTechnK_Innen(4, false); });
  // The scale is changed through the reference that the getter returns, so no setter of the price
  // itself runs. The segments below are reached in the same way through a pointer.
  ExpectStoresItsLastPacking<Z_Tarv_MaterialPreise>(
      [](Z_Tarv_MaterialPreise& price) { price.GetStaffelPreise().AddStaffelPreis(true, 1, Z_Currency()); });
  ExpectStoresItsLastPacking<Z_Tarv_ProfAusfuehrungGruppenTab>(
      [](Z_Tarv_ProfAusfuehrungGruppenTab& row) { row.SetOptimierteKalkulation(1); });
  ExpectStoresItsLastPacking<Z_Tarv_Bestellnummer>(
      [](Z_Tarv_Bestellnummer& pattern) { AddRow(*pattern.GetBestellSegmentListe()).SetVon(1); });
}

/// The side and code of every flag that is cleared.
std::vector<std::pair<int, int>> Cleared(const Z_Tarv_AusfPalTech& finish) {
  std::vector<std::pair<int, int>> cleared;
  // Sides run from 0 to 2 and codes from 0 to 14. Both loops go one step beyond each end, so a
  // flag that does not exist must read as set or it would turn up in the result. Pairs come out
  // sorted by side, then code, as the callers expect.
  for (int side = -1; side <= 3; ++side) {
    for (int code = -1; code <= 15; ++code) {
      if (!finish.GetTechnKennung(side, code)) cleared.emplace_back(side, code);
    }
  }
  return cleared;
}

TEST(AusfPalTech, SetsOnlyTheFlagsThatExist) {
  Z_Tarv_AusfPalTech finish;
  // Each pair has one index just outside its range, and the call has to be ignored without
  // touching a neighbouring flag.
  for (const auto& [side, code] : {std::pair{-1, 0}, {3, 0}, {1, -1}, {1, 15}})
    finish.SetTechnKennung(side, code, false);
  finish.SetTechnK_Aussen(15, false);
  finish.SetTechnK_Grund(-1, false);
  // This also shows that the flags of a new record start out set.
  EXPECT_THAT(Cleared(finish), IsEmpty());

  finish.SetTechnK_Aussen(14, false);
  finish.SetTechnK_Innen(4, false);
  finish.SetTechnK_Grund(0, false);
  // The three setters stand for the sides 0, 1 and 2 in this order: Aussen, Innen, Grund.
  EXPECT_THAT(Cleared(finish), ElementsAre(std::pair(0, 14), std::pair(1, 4), std::pair(2, 0)));
  // Changing flags leaves no mark in the bit set, unlike setting a blob in the classes below.
  EXPECT_TRUE(finish.GetBitSet().none());
}

TEST(AusfPalTech, ComparesItsFlagsAlone) {
  Z_Tarv_AusfPalTech finish, other;
  // A different attribute must not matter to IsEqualArchive, while the single flag cleared below
  // must.
  other.SetAttribut(L"other");
  EXPECT_TRUE(finish.IsEqualArchive(&other));
  other.SetTechnK_Grund(14, false);
  EXPECT_FALSE(finish.IsEqualArchive(&other));
  EXPECT_FALSE(finish.IsEqualArchive(nullptr));
}

TEST(AusfPalTech, TakesTheFlagsFirstAndKeepsThoseThatAShortBlobLacks) {
  Messages messages;
  // After the leading byte come two flags, for the codes 0 and 1 of side 0. The remaining flags
  // are missing, which is allowed.
  const Blob flags = Bytes().U8(9).Bool(true).Bool(false).ToBlob(), texts = Bytes().U8(1).ToBlob();
  Z_Tarv_AusfPalTech finish;
  finish.SetTechnK_Aussen(0, false);
  finish.SetTechnK_Aussen(2, false);
  // This setter just holds the blob: the flags 0 and 2 cleared above are still the cleared ones.
  finish.SetDatenArchiv(flags);
  EXPECT_THAT(Cleared(finish), ElementsAre(std::pair(0, 0), std::pair(0, 2)));
  // An empty flag blob changes no flag either, even if texts come with it.
  finish.SetDataFromArchive(Blob(), texts);
  EXPECT_THAT(Cleared(finish), ElementsAre(std::pair(0, 0), std::pair(0, 2)));
  finish.SetDataFromArchive(flags, texts);
  // Now the blob is read: code 0 is set again, code 1 is cleared, and code 2, which the blob does
  // not reach, stays cleared from before.
  EXPECT_THAT(Cleared(finish), ElementsAre(std::pair(0, 1), std::pair(0, 2)));
  EXPECT_EQ(finish.GetDruckTextArchiv(), texts);
  EXPECT_TRUE(finish.GetBitSet().none());
  EXPECT_TRUE(finish.FromExchangeItem(Item().With("arcblob", X_Blob(flags)), nullptr));
  EXPECT_THAT(messages.Take(), IsEmpty());

  // A flag byte of 2 is neither true nor false, so the import fails with a message, where a merely
  // short blob passed silently.
  EXPECT_FALSE(
      finish.FromExchangeItem(Item().With("arcblob", X_Blob(Bytes().U8(1).U8(2).ToBlob())), nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("neither 0 nor 1")));
}

TEST(MaterialPreise, UnpacksOnlyWhenAskedAndKeepsItsScaleWithoutABlob) {
  Z_Tarv_MaterialPreise source, price;
  source.GetStaffelPreise().AddStaffelPreis(false, 10, Z_Currency());
  // Packs the scale; until then the source has no blob to hand out.
  source.SetzeBlobWerte();
  price.GetStaffelPreise().AddStaffelPreis(false, 99, Z_Currency());
  // An empty blob leaves the scale with its quantity of 99.
  price.SetDataFromArchive(Blob());
  price.SetDatenArchiv(source.GetDatenArchiv());
  // Holding a new blob sets bit 24 alone. Neither the row added to the scale nor the empty blob
  // has left a mark.
  EXPECT_EQ(price.GetBitSet(), 1u << 24);
  EXPECT_THAT(Column(price.GetStaffelPreise(), &Step::GetMindestMenge), ElementsAre(99));
  // Unpacking replaces the scale, so 99 is gone and not joined by 10.
  price.SetDataFromArchive(source.GetDatenArchiv());
  EXPECT_THAT(Column(price.GetStaffelPreise(), &Step::GetMindestMenge), ElementsAre(10));
}

// Loading and importing unpack the blob held when they bring none.
TEST(MaterialPreise, RereadsTheBlobItHoldsWhenAReaderBringsNone) {
  Z_Archive without_blob;
  // Stored without sizing, a new record writes no blob, which is just the archive needed here.
  Z_Tarv_MaterialPreise().StoreToArchive(without_blob, nullptr);
  const struct {
    const char* reader;
    std::function<bool(Z_Tarv_MaterialPreise&)> read;
  } kReaders[] = {
      {"archive", [&](Z_Tarv_MaterialPreise& price) { return Loads(price, Bytes(without_blob)); }},
      {"item", [](Z_Tarv_MaterialPreise& price) { return price.FromExchangeItem(Item(), nullptr); }},
  };
  for (const auto& [reader, read] : kReaders) {
    SCOPED_TRACE(reader);
    Z_Tarv_MaterialPreise fresh, price;
    ASSERT_TRUE(read(fresh));
    // With no blob held and none brought, the scale stays empty.
    EXPECT_EQ(fresh.GetStaffelPreise().Anzahl(), 0);
    price.GetStaffelPreise().AddStaffelPreis(true, 10, Z_Currency());
    price.SetzeBlobWerte();
    // Added after packing, so this step is missing from the held blob. Reading unpacks that blob
    // again and the step is lost: 10 remains, 20 does not.
    price.GetStaffelPreise().AddStaffelPreis(false, 20, Z_Currency());
    ASSERT_TRUE(read(price));
    EXPECT_THAT(Column(price.GetStaffelPreise(), &Step::GetMindestMenge), ElementsAre(10));
  }
}

TEST(MaterialStaffelPreis, ListCopiesHaveRowsOfTheirOwn) {
  Z_Tarv_MaterialStaffelPreisListe scale, assigned;
  EXPECT_TRUE(scale.AddStaffelPreis(true, 10, Z_Currency()));
  EXPECT_TRUE(scale.AddStaffelPreis(true, 5, Z_Currency()));
  const Z_Tarv_MaterialStaffelPreisListe copy(scale);
  assigned = scale;
  // Changing a row of the original exposes copies that share it. The expected 10, 5 also shows
  // that the rows keep their order and are not sorted by quantity.
  scale.GetElementByIdx(0)->SetMindestMenge(0);
  EXPECT_THAT(Column(copy, &Step::GetMindestMenge), ElementsAre(10, 5));
  EXPECT_THAT(Column(assigned, &Step::GetMindestMenge), ElementsAre(10, 5));
}

TEST(MaterialStaffelPreis, SaysWhenARowCannotBeAdded) {
  Messages messages;
  struct : Z_Tarv_MaterialStaffelPreisListe {
    // Adding a row depends on this copy, so returning null makes the add fail. It must then report
    // false and leave no empty place in the list.
    void* pCreateElementCopy(const void*) const override { return nullptr; }
  } out_of_memory;
  EXPECT_FALSE(out_of_memory.AddStaffelPreis(true, 1, Z_Currency()));
  EXPECT_EQ(out_of_memory.Anzahl(), 0);
}

TEST(MaterialStaffelPreis, RefusesItemsThatItCannotUse) {
  Messages messages;
  Z_Tarv_MaterialStaffelPreisListe scale;
  scale.AddStaffelPreis(true, 1, Z_Currency());
  const Item item = Exported(scale);
  Z_ExchangeItemSequence* rows = item->GetItem(L"liste")->GetExchangeItemSequence();
  EXPECT_EQ(rows->GetItemByIdx(0)->Name(), "bo");
  // The stray value follows a valid row, so the import gets through the first row before it fails.
  rows->AddItem(new Z_ExchangeValue("stray", X_Int32(1)));

  EXPECT_FALSE(scale[0].FromExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(scale.ToExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(scale.FromExchangeItem(item, nullptr));
  // The valid row is there, the stray one was not added.
  EXPECT_EQ(scale.Anzahl(), 1);
  // One message for each of the three refused calls, in the order of the calls.
  EXPECT_THAT(messages.Take(), ElementsAre("Z_Tarv_MaterialStaffelPreis-ExchangeClass invalid!",
                                           "Z_Tarv_MaterialStaffelPreisListe-ExchangeClass invalid!",
                                           "Z_Tarv_MaterialStaffelPreis-Class invalid!"));
}

TEST(ProfAusfuehrungGruppenTab, HasNoBarsWithoutABlob) {
  Z_Tarv_ProfAusfuehrungGruppenTab row;
  AddRow(*row.GetStangenlaengenOptimierungListe());
  row.SetOptimierteKalkulation(1);
  row.SetStangenlaengenOptimierungArchiv(Blob());
  // Two bits, for the two setters called on the record; the row added directly to the list leaves
  // none.
  EXPECT_EQ(row.GetBitSet(), 1u << 15 | 1u << 16);
  EXPECT_EQ(row.GetStangenlaengenOptimierungListe()->Anzahl(), 1);
  // An empty blob clears the bars here, whereas MaterialPreise keeps its scale in that case. The
  // calculation flag survives.
  row.SetDataFromArchive(Blob());
  EXPECT_EQ(row.GetStangenlaengenOptimierungListe()->Anzahl(), 0);
  EXPECT_EQ(row.GetOptimierteKalkulation(), 1);
}

// Unlike the palette's flags, a blob of version 2 must hold the calculation flag: one that ends before it is
// damaged, not old.
TEST(ProfAusfuehrungGruppenTab, RefusesABlobThatEndsBeforeTheCalculationFlag) {
  Messages messages;
  Z_Tarv_ProfAusfuehrungGruppenTab row;
  row.SetOptimierteKalkulation(1);
  // Version 2 with one complete bar, ending exactly where the calculation flag should follow.
  const Blob cut = Bytes().U8(2).List(1).U8(1).F64(6000).I32(1).Text("").ToBlob();
  EXPECT_FALSE(row.FromExchangeItem(Item().With("arcblob", X_Blob(cut)), nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("damaged")));
  // The refused blob must not reset the flag.
  EXPECT_EQ(row.GetOptimierteKalkulation(), 1);
}

TEST(ProfAusfuehrungGruppenTab, CallsOnlyTheOldEmptyBlobEmpty) {
  Z_Tarv_ProfAusfuehrungGruppenTab row;
  EXPECT_TRUE(row.IsNullOrEmptyArchive());
  // Version 1 with no bars counts as empty.
  row.SetDataFromArchive(Bytes().U8(1).List(0).ToBlob());
  EXPECT_TRUE(row.IsNullOrEmptyArchive());
  // One more byte, even a zero, and the blob no longer counts as empty. The newly packed form
  // below does not either, although it has no bars.
  row.SetDataFromArchive(Bytes().U8(1).List(0).U8(0).ToBlob());
  EXPECT_FALSE(row.IsNullOrEmptyArchive());
  row.SetzeBlobWerte();
  EXPECT_FALSE(row.IsNullOrEmptyArchive());
}

TEST(StangenlaengenOptimierung, FindsTheFirstLengthWithinTolerance) {
  Z_Tarv_Stangenlaengen_OptimierungListe bars;
  for (const double length : {6500.0, 0.0, 3000.0000000001, 3000.0}) AddRow(bars).SetStangenlaenge(length);
  constexpr int kNone = -1;
  // The tolerance grows with the length. At 6500 a difference of 5e-10 is accepted and 1e-9 is
  // not, while near zero 1e-13 passes and 1.5e-13 already fails. A fixed tolerance could not meet
  // both. NaN matches no row, not even the first.
  for (const auto& [length, index] : {std::pair{6500.0000000005, 0},
                                      {6500.000000001, kNone},
                                      {-1e-13, 1},
                                      {1.5e-13, kNone},
                                      {3000, 2},
                                      {std::nan(""), kNone}}) {
    EXPECT_EQ(bars.GetElementByKey(length), bars.pElement(index)) << length;
  }
  // Within the tolerance of both: the first in the list is answered, whichever it is.
  Z_Tarv_Stangenlaengen_OptimierungListe turned;
  // The same two lengths in reverse order, so that a search for the nearest or the smallest length
  // would be found out.
  for (const double length : {3000.0, 3000.0000000001}) AddRow(turned).SetStangenlaenge(length);
  EXPECT_EQ(bars.GetElementByKey(3000.00000000005), bars.pElement(2));
  EXPECT_EQ(turned.GetElementByKey(3000.00000000005), turned.pElement(0));
  EXPECT_EQ(bars.GetElementByKey(1e-13), bars.pElement(1));
}

TEST(StangenlaengenOptimierung, ComparesListsPositionByPosition) {
  const auto bars = [](std::initializer_list<int> flags) {
    auto list = std::make_unique<Z_Tarv_Stangenlaengen_OptimierungListe>();
    for (const int flag : flags) AddRow(*list).SetAktiv(flag);
    return list;
  };
  // Lists of unequal length are compared in both directions, so that neither side is taken for
  // equal just because it is the beginning of the other.
  const struct {
    std::initializer_list<int> own, other;
    bool equal;
  } kCases[] = {{{}, {}, true},
                {{1, 2}, {1, 2}, true},
                {{1, 2}, {2, 1}, false},
                {{1}, {1, 2}, false},
                {{1, 2}, {1}, false}};
  for (const auto& [own, other, equal] : kCases) {
    EXPECT_EQ(bars(own)->IsEqual(bars(other).get()), equal) << own.size() << " " << other.size();
  }
  // Even an empty list is not equal to no list.
  EXPECT_FALSE(bars({})->IsEqual(nullptr));
}

TEST(StangenlaengenOptimierung, ReportsUnknownVersionsAndReadsOn) {
  Messages messages;
  const Bytes row = Bytes().F64(6500).I32(1).Text("x");
  Z_Tarv_Stangenlaengen_OptimierungListe bars;
  // The list has the unknown version 2 and two rows, the first of the known version 1 and the
  // second of the unknown version 0. That gives two messages, one from the list and one from the
  // row.
  ASSERT_TRUE(Loads(bars, Bytes().U8(2).I32(2).U8(1).Raw(row).U8(0).Raw(row)));
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("Z_Tarv_Stangenlaengen_OptimierungListe:"),
                                           HasSubstr("Z_Tarv_Stangenlaengen_Optimierung:")));
  // Stops the test if a row is missing, as the next lines use the second row directly.
  ASSERT_EQ(bars.Anzahl(), 2);
  EXPECT_EQ(bars.pElement(1)->GetBestellcode(), Z_LStringW(L"x"));
  EXPECT_EQ(bars.pElement(1)->GetStangenlaenge(), 6500);
}

TEST(StangenlaengenOptimierung, ComparesTheLengthWithToleranceAndTheCodeExactly) {
  Bar bar, other;
  // The other length stays 0, and 1e-13 is within tolerance, so the later inequality can come from
  // the codes alone.
  other.SetStangenlaenge(1e-13);
  EXPECT_TRUE(bar.IsEqual(&other));
  bar.SetBestellcode(L"ab");
  other.SetBestellcode(L"AB");
  EXPECT_FALSE(bar.IsEqual(&other));
}

TEST(ProfAusfDichtVar, DropsTheReservedNumber) {
  const Bytes stored = Stored(Z_Tarv_ProfAusfDichtVar());
  // The size of the reserved number and the empty text behind it, which together end the archive.
  const int tail = Bytes().I32(0).Text("").Size();
  Z_Tarv_ProfAusfDichtVar seals;
  // The same archive with 7 in place of the reserved 0. It loads without complaint, and storing
  // the record writes 0 again.
  ASSERT_TRUE(Loads(seals, stored.First(stored.Size() - tail).I32(7).Text("")));
  EXPECT_EQ(Stored(seals), stored);
}

TEST(BestellSegment, ChangesPlacesWithANeighbour) {
  // Moving to the front means towards index 0: index 2 turns 1, 2, 3 into 1, 3, 2. The first row
  // cannot go further forward nor the last further back, and the indices -1 and 3 name no row. A
  // refused move leaves the order alone.
  const struct {
    int index;
    bool to_front, moves;
    std::vector<int> order;
  } kCases[] = {{2, true, true, {1, 3, 2}},   {0, false, true, {2, 1, 3}},   {0, true, false, {1, 2, 3}},
                {2, false, false, {1, 2, 3}}, {-1, false, false, {1, 2, 3}}, {3, true, false, {1, 2, 3}}};
  for (const auto& [index, to_front, moves, order] : kCases) {
    Z_Tarv_BestellSegmentListe segments;
    for (const int number : {1, 2, 3}) AddRow(segments).SetVon(number);
    // Asked before the move, on the same order, so both calls have to give the same answer.
    EXPECT_EQ(segments.CanMove(index, to_front), moves) << index;
    EXPECT_EQ(segments.MoveElement(index, to_front), moves) << index;
    EXPECT_EQ(Column(segments, &Segment::GetVon), order) << index;
  }
}

TEST(Bestellnummer, TakesABlobWithoutUnpackingIt) {
  Z_Tarv_Bestellnummer source, pattern;
  AddRow(*source.GetBestellSegmentListe()).SetVon(3);
  source.SetzeBlobWerte();
  AddRow(*pattern.GetBestellSegmentListe()).SetVon(8);
  // With no blob held, unpacking leaves the segment with 8 in place, as the check further down
  // confirms.
  pattern.GibBlobWerte();
  pattern.SetDataFromArchive(source.GetDatenArchiv());
  // Taking the blob this way leaves no mark, whereas SetDatenArchiv sets bit 4 even for the blob
  // that is already held.
  EXPECT_TRUE(pattern.GetBitSet().none());
  pattern.SetDatenArchiv(pattern.GetDatenArchiv());
  EXPECT_EQ(pattern.GetBitSet(), 1u << 4);
  // The new blob is held by now, but the segments are still the old ones until GibBlobWerte is
  // called.
  EXPECT_THAT(Column(*pattern.GetBestellSegmentListe(), &Segment::GetVon), ElementsAre(8));
  pattern.GibBlobWerte();
  EXPECT_TRUE(pattern.GetBestellSegmentListe()->IsEqual(source.GetBestellSegmentListe()));
}

}  // namespace
}  // namespace tarv::test
