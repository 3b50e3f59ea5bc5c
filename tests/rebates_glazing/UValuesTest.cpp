/*
 * Checks the profile combination with its seven entry lists, the transfer of profile references
 * between databases, and the list of correction factors. A combination holds the lists and a blob
 * packed from them. Which side it hands on depends on whether the blob was unpacked since it was
 * set, and several tests build exactly that difference. References travel as keys: PrepareRefKeys
 * turns identifiers into keys on the way out, and PrepareRefIDs turns them back and drops entries
 * it cannot resolve.
 */
#include <cmath>
#include <optional>

#include "support/Testing.h"
#include "tarv/rebates_glazing/ZTarvUfKorrekturFaktoren.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombination.h"

namespace tarv::test {
namespace {

using Combination = Z_Tarv_UfProfilkombination;
using Combinations = Z_Tarv_UfProfilkombinationListe;
using Entry = Z_Tarv_UfProfilkombinationProfile;
using Entries = Z_Tarv_UfProfilkombinationProfileListe;

// Lists can be copied by construction, as ExpectHandsOn does, but not by assignment.
static_assert(!std::is_copy_assignable_v<Combinations>);

// These tests tell entries apart by their build-up numbers, and use the second list on the left.

void AddEntry(Combination& record, int number) {
  AddRow(*record.GetUfProfilkombinationProfileListe_Left2()).SetVstAufbauNr(number);
}

std::vector<int> Numbers(Combination& record) {
  return Column(*record.GetUfProfilkombinationProfileListe_Left2(), &Entry::GetVstAufbauNr);
}

// Lets a scratch record do the packing, so the blob has the layout that the class itself writes:
// one entry in the second list, the other six empty.
Blob BlobWithEntry(int number) {
  Combination record;
  AddEntry(record, number);
  record.SetBlobWerte();
  return record.GetUfProfilArchiv();
}

/// The record reaches another by export, by copy and inside a copied list, each time with these entries.
void ExpectHandsOn(Combinations& list, const std::vector<int>& numbers) {
  const Combination& record = *list.GetElementByIdx(0);
  Combination copied, imported;
  // The 99 must vanish, which shows that copying replaces the entries of the target.
  AddEntry(copied, 99);
  record.CopyDataTo(&copied);
  EXPECT_EQ(Numbers(copied), numbers);
  // The copied list is a temporary that lasts until the end of this statement. That is long
  // enough, since Numbers returns its result by value.
  EXPECT_EQ(Numbers(*Combinations(list).GetElementByZID(record.GetID())), numbers);
  ASSERT_TRUE(imported.FromExchangeItem(Exported(record), nullptr));
  EXPECT_EQ(Numbers(imported), numbers);
}

TEST(UfProfilkombination, HandsOnEditsMadeSinceTheLastPacking) {
  Combinations list;
  Combination& record = AddRow(list);
  // Unpacks the blob, so the lists now lead. The 2 added afterwards is in no blob yet, but must be
  // handed on with the 1.
  record.SetDataFromArchive(BlobWithEntry(1));
  AddEntry(record, 2);
  ExpectHandsOn(list, {1, 2});
}

TEST(UfProfilkombination, HandsOnABlobThatItHasNotUnpacked) {
  Combinations list;
  Combination& record = AddRow(list);
  AddEntry(record, 2);
  // Setting the blob does not unpack it. Until that happens the blob is what the record passes on,
  // {1}, while its own lists still show the older 2.
  record.SetUfProfilArchiv(BlobWithEntry(1));
  ExpectHandsOn(list, {1});
  EXPECT_THAT(Numbers(record), ElementsAre(2));
  EXPECT_TRUE(record.GetBitSet().none());
}

TEST(UfProfilkombination, PacksSevenEmptyListsToo) {
  Combination record;
  EXPECT_TRUE(record.GetUfProfilArchiv().IsNull());
  // Asking for the size packs the lists as a side effect. The resulting blob has 1 + 7 * 5 = 36
  // bytes, since an empty list still writes a version byte and a count.
  record.GetArchiveSize(nullptr);
  Bytes empty = Bytes().U8(1);
  for (int list = 0; list < 7; ++list) empty.List(0);
  EXPECT_EQ(Bytes(*record.GetUfProfilArchiv()), empty);
}

TEST(UfProfilkombination, EmptiesItsLists) {
  Combination record;
  record.SetDataFromArchive(BlobWithEntry(1));
  record.SetEmpty();
  EXPECT_THAT(Numbers(record), IsEmpty());
  EXPECT_TRUE(record.GetUfProfilArchiv().IsNull());

  AddEntry(record, 2);
  // A null blob empties the lists too, so the entry added just before does not survive.
  record.SetDataFromArchive(Blob());
  EXPECT_THAT(Numbers(record), IsEmpty());
}

// Bit 7 belongs to the U value, the one non-null value in the item. The null code and the null
// blob change nothing, and the unpacked entry 2 stays. The sash measures behave differently and
// would reread their blob here.
TEST(UfProfilkombination, ImportMarksAndChangesOnlyWhatTheItemHolds) {
  Combination record;
  record.SetDataFromArchive(BlobWithEntry(1));
  AddEntry(record, 2);
  ASSERT_TRUE(record.FromExchangeItem(
      Item().With("UFP_UfWert", X_Double(1.1)).With("UFP_Kennung", X_Int32()).With("UFP_Arcblob", X_Blob()),
      nullptr));
  EXPECT_EQ(record.GetBitSet(), 1u << 7);
  EXPECT_THAT(Numbers(record), ElementsAre(1, 2));

  // The export of a fresh record carries a blob with seven empty lists. That is not a null blob,
  // so it does clear the entries.
  ASSERT_TRUE(record.FromExchangeItem(Exported(Combination()), nullptr));
  // Every position but the identifier's and the unused last one.
  EXPECT_EQ(record.GetBitSet().to_string(), "0111111111111111111110");
  EXPECT_THAT(Numbers(record), IsEmpty());
}

// The flag at the end is true although the archive stops right after it, so version 1 must not try
// to read a blob. The text "last" shows that the fields before it were read in step, and the lists
// are filled from the blob that the record already held.
TEST(UfProfilkombination, Version1HasAFlagButNoBlob) {
  Bytes bytes = Bytes().U8(1).I64(1).I64(2).I64(3).Text("").Text("").I32(0).I32(0).F64(1.1).I32(0).I32(0);
  bytes.I64(4).I32(0).I32(0).Text("").Text("").Text("").Text("").Text("").Text("").Text("last").Bool(true);
  Combination record;
  record.SetUfProfilArchiv(BlobWithEntry(1));
  ASSERT_TRUE(Loads(record, bytes));
  EXPECT_EQ(record.GetSuchString_Right4(), L"last");
  EXPECT_THAT(Numbers(record), ElementsAre(1));
}

TEST(UfProfilkombination, UnpacksABlobOfAnyInnerVersion) {
  for (const int inner : {0, 2, 255}) {
    SCOPED_TRACE(inner);
    Messages messages;
    // The entry stands in the second list, after an empty first one, and has row version 4,
    // profile 7, key "k" and number 3. The five empty lists below complete the seven.
    Bytes blob = Bytes().U8(inner).List(0).List(1).U8(4).I64(7).Text("k").I32(3);
    for (int list = 0; list < 5; ++list) blob.List(0);
    Combination record;
    record.SetDataFromArchive(blob.ToBlob());
    EXPECT_THAT(Numbers(record), ElementsAre(3));
    EXPECT_THAT(messages.Take(), IsEmpty());
  }
}

/// A record of version 3 up to the presence flag of its blob.
Bytes CombinationUpToItsBlob() {
  Bytes bytes = Bytes().U8(3).I64(1).I64(2).I64(3).Text("").Text("").I32(0).I32(0).F64(0).I32(0).I32(0);
  bytes.I64(4).I32(0).I32(0);
  for (int text = 0; text < 7; ++text) bytes.Text("");
  return bytes.I32(5);
}

TEST(UfProfilkombination, RefillsItsListsFromTheHeldBlobWhenTheArchiveHasNone) {
  Combination record;
  record.SetUfProfilArchiv(BlobWithEntry(1));
  // The held blob has nothing for this list, so the row must be gone after the load: refilling
  // covers the lists that are empty in the blob as well.
  AddRow(*record.GetUfProfilkombinationProfileListe_Right1());
  ASSERT_TRUE(Loads(record, CombinationUpToItsBlob().Bool(false)));
  EXPECT_THAT(Numbers(record), ElementsAre(1));
  EXPECT_EQ(record.GetUfProfilkombinationProfileListe_Right1()->Anzahl(), 0);

  // A record created while its list is loaded holds no blob that could stand in, so its blob stays
  // null. The 5 shows that the fields before the flag were read.
  Combinations list;
  ASSERT_TRUE(Loads(list, Bytes().List(1).Raw(CombinationUpToItsBlob().Bool(false))));
  EXPECT_TRUE(list.GetElementByIdx(0)->GetUfProfilArchiv().IsNull());
  EXPECT_EQ(list.GetElementByIdx(0)->GetKennungVstAufbau(), 5);
}

// Identifiers may occur twice in a list. The search returns the earlier record, the one with code
// 1.
TEST(UfProfilkombination, ListFindsTheFirstRecordWithAnIdentifier) {
  Combinations list;
  for (const int code : {1, 2}) {
    Combination& record = AddRow(list);
    record.SetID(Z_ID(5));
    record.SetKennung(code);
  }
  EXPECT_EQ(list.GetElementByZID(Z_ID(5))->GetKennung(), 1);
  EXPECT_EQ(list.GetElementByKey(L""), nullptr);
}

TEST(UfProfilkombination, FailsOnADamagedBlob) {
  Messages messages;
  // One list where seven are required.
  const Blob six_lists_short = Bytes().U8(1).List(0).ToBlob();
  Combination record;
  EXPECT_FALSE(record.FromExchangeItem(Item().With("UFP_Arcblob", X_Blob(six_lists_short)), nullptr));
  // The argument is evaluated first, so the record is stored and then fails to load. Together with
  // the import this gives three messages, and ElementsAre fixes their order.
  EXPECT_FALSE(Loads(record, StoredWithoutSizing(record)));
  EXPECT_THAT(messages.Take(),
              ElementsAre(HasSubstr("damaged"), HasSubstr("cannot be read back"), HasSubstr("damaged")));
}

// The record answers a null item with false, the list with true. The list writes nothing for the
// record it holds, and an empty item leaves that record in place.
TEST(UfProfilkombination, RefusesNullSilentlyAndItsListExchangesNothing) {
  Messages messages;
  Combinations list;
  Combination& record = AddRow(list);
  EXPECT_FALSE(record.ToExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(record.FromExchangeItem(nullptr, nullptr));

  EXPECT_EQ(Exported(list)->GetCount(), 0);
  EXPECT_TRUE(list.ToExchangeItem(nullptr, nullptr));
  EXPECT_TRUE(list.FromExchangeItem(nullptr, nullptr));
  EXPECT_TRUE(list.FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(list.Anzahl(), 1);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(UfProfilkombinationProfile, ComparesKeyAndNumberButNotTheIdentifier) {
  Entry a, b;
  // The entries now differ in their profile identifier and still compare equal. The keys further
  // down differ in case alone and do not.
  a.SetIdProfil(Z_ID(5));
  EXPECT_TRUE(a.IsEqual(&b));
  a.SetVstAufbauNr(1);
  EXPECT_FALSE(a.IsEqual(&b));
  b.SetVstAufbauNr(1);
  a.SetProfilKey(L"p");
  b.SetProfilKey(L"P");
  EXPECT_FALSE(a.IsEqual(&b));
}

// True moves an entry towards the front, false towards the end. Positions -1 and 3 lie outside the
// three entries and are refused, as is a step beyond either end. From 1, 2, 3 the first move gives
// 2, 1, 3 and the second 2, 3, 1.
TEST(UfProfilkombinationProfile, MovesOnePlace) {
  Entries list;
  for (const int number : {1, 2, 3}) AddRow(list).SetVstAufbauNr(number);
  for (const int outside : {-1, 3}) {
    EXPECT_FALSE(list.MoveElement(outside, true));
    EXPECT_FALSE(list.MoveElement(outside, false));
  }
  EXPECT_FALSE(list.CanMove(0, true));
  EXPECT_FALSE(list.MoveElement(2, false));
  EXPECT_THAT(Column(list, &Entry::GetVstAufbauNr), ElementsAre(1, 2, 3));
  EXPECT_TRUE(list.MoveElement(1, true));
  EXPECT_TRUE(list.MoveElement(1, false));
  EXPECT_THAT(Column(list, &Entry::GetVstAufbauNr), ElementsAre(2, 3, 1));
}

TEST(UfProfilkombinationProfile, WildcardsSurviveATransfer) {
  Entries list;
  // Identifiers 10 and 20 are wildcards and get fixed texts as keys, so the map entry for 10 is
  // ignored. Identifier 1 takes its key from the map, and 2, which the map lacks, keeps its old
  // key.
  for (const int id : {10, 20, 1, 2}) AddRow(list).SetIdProfil(Z_ID(id));
  list.pLast()->SetProfilKey(L"old");
  Z_TarvReferenceMapZidKey keys;
  keys.SetAt(Z_ID(1), L"frame");
  keys.SetAt(Z_ID(10), L"ignored");
  EXPECT_TRUE(list.PrepareRefKeys(keys));
  EXPECT_THAT(Column(list, &Entry::GetProfilKey),
              ElementsAre(L"ID(10)_Beliebig", L"ID(20)_Ohne", L"frame", L"old"));

  // On the way back the fixed texts resolve without the map and "frame" becomes -3. The key "old"
  // is in no map, so its entry is removed and three remain.
  Z_TarvReferenceMapKeyZid ids;
  ids.SetAt(L"frame", Z_ID(-3));
  EXPECT_TRUE(list.PrepareRefIDs(ids));
  EXPECT_THAT(Column(list, &Entry::GetIdProfil), ElementsAre(Z_ID(10), Z_ID(20), Z_ID(-3)));
}

// A key of _ALL_ or _NIX_ gives 10 or 20, for _ALL_ even when the map offers -1. The long texts
// ask the map first and fall back to 10 or 20. A mapped identifier of 0 or -1 is kept, while 5
// drops the entry, also for a long text that could have fallen back. Case matters, so _all_ is no
// wildcard.
TEST(UfProfilkombinationProfile, ResolvesAKeyOrDropsTheEntry) {
  const struct {
    const wchar_t* key;
    std::optional<int> in_map, resolved;
  } kCases[] = {
      {L"_ALL_", -1, 10},           {L"_NIX_", {}, 20},      {L"_all_", {}, {}}, {L"ID(20)_Ohne", {}, 20},
      {L"ID(10)_Beliebig", -1, -1}, {L"ID(20)_Ohne", 5, {}}, {L"frame", 0, 0},   {L"frame", 5, {}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    Z_TarvReferenceMapKeyZid ids;
    // Tests for presence, not for value, so the case with 0 does put an entry into the map.
    if (each.in_map) ids.SetAt(each.key, Z_ID(*each.in_map));
    Entries list;
    AddRow(list).SetProfilKey(each.key);
    EXPECT_TRUE(list.PrepareRefIDs(ids));
    EXPECT_EQ(Column(list, &Entry::GetIdProfil),
              each.resolved ? std::vector{Z_ID(*each.resolved)} : std::vector<Z_ID>());
  }
}

TEST(UfProfilkombinationProfile, DropsEveryUnresolvedEntryAndKeepsTheOrderOfTheOthers) {
  Entries list;
  int number = 0;
  // The entries are numbered 0 to 5, so the survivors can be told apart from their numbers.
  // Entries 1, 4 and 5 go, the last two being neighbours, which a loop that skips after a removal
  // would miss.
  for (const wchar_t* key : {L"a", L"x", L" _ALL_", L"b", L"y", L"_NIX_ "}) {
    Entry& entry = AddRow(list);
    entry.SetProfilKey(key);
    entry.SetVstAufbauNr(number++);
  }
  Z_TarvReferenceMapKeyZid ids;
  ids.SetAt(L"a", Z_ID(-1));
  ids.SetAt(L"b", Z_ID(0));
  ids.SetAt(L" _ALL_", Z_ID(-9));  // Blanks make a key no wildcard.
  EXPECT_TRUE(list.PrepareRefIDs(ids));
  EXPECT_THAT(Column(list, &Entry::GetVstAufbauNr), ElementsAre(0, 2, 3));
  EXPECT_THAT(Column(list, &Entry::GetIdProfil), ElementsAre(Z_ID(-1), Z_ID(-9), Z_ID(0)));
}

TEST(UfKorrekturFaktoren, ArchivesThroughTheVirtualSlotsOfTheList) {
  // The owning defaults record reaches the list only through the slots of its base.
  using Slots = Z_PtrArray<Z_Tarv_UfKorrekturFaktoren, Z_ListGrundTyp>;
  Z_Tarv_UfKorrekturFaktorenListe factors, loaded;
  Slots& written = factors;
  Slots& read = loaded;
  // An empty list takes five bytes, a version byte and a four-byte count. Each row adds 1 + 4 + 8
  // = 13, so two rows make 5 + 26 = 31.
  EXPECT_EQ(written.ArchiveSize(nullptr), 5);
  AddRow(factors).SetFuellungsDicke(24);
  AddRow(factors).SetKorrekturFaktor(0.5);
  EXPECT_EQ(written.ArchiveSize(nullptr), 31);
  EXPECT_EQ(factors[0].ArchiveSize(nullptr), 13);

  Z_Archive archive;
  written.StoreToArchive(archive, nullptr);
  EXPECT_EQ(Bytes(archive), Bytes().List(2).U8(1).I32(24).F64(0).U8(1).I32(0).F64(0.5));
  // Three rows stand against the two in the archive, so leftovers would show if reading did not
  // replace the contents.
  for (int row = 0; row < 3; ++row) AddRow(loaded).SetFuellungsDicke(99);
  // The same archive was just written, so it has to be reset before it is read.
  archive.Reset();
  read.LoadFromArchive(archive, nullptr);
  EXPECT_TRUE(loaded.IsEqual(&factors));
}

TEST(UfKorrekturFaktoren, ReadsListVersion0AndComparesExactly) {
  Messages messages;
  Z_Tarv_UfKorrekturFaktorenListe factors;
  // List version 0 has the same layout as version 1 and raises no message.
  ASSERT_TRUE(Loads(factors, Bytes().U8(0).I32(1).U8(1).I32(24).F64(0.95)));
  EXPECT_THAT(messages.Take(), IsEmpty());

  const std::unique_ptr<Z_Tarv_UfKorrekturFaktorenListe> copy(factors.CreateCopy());
  EXPECT_TRUE(factors.IsEqual(copy.get()));
  (*copy)[0].SetKorrekturFaktor(std::nextafter(0.95, 1.0));
  EXPECT_FALSE(factors.IsEqual(copy.get()));
  // The copy owns its rows, so changing it leaves the original at 0.95.
  EXPECT_EQ(factors[0].GetKorrekturFaktor(), 0.95);
  (*copy)[0].SetKorrekturFaktor(0.95);
  // The extra row makes the lists unequal from both sides, so the order of the comparison does not
  // matter.
  AddRow(*copy);
  EXPECT_FALSE(factors.IsEqual(copy.get()));
  EXPECT_FALSE(copy->IsEqual(&factors));
  (*copy)[0].SetKorrekturFaktor(std::nan(""));
  EXPECT_FALSE((*copy)[0].IsEqual(&(*copy)[0]));
}

}  // namespace
}  // namespace tarv::test
