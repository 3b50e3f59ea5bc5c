/*
 * Checks how a sash keeps its working values and its packed blobs in step, and how its diagrams
 * and permitted profiles are compared, copied and transferred. Values and blobs change
 * independently: a value reaches its blob when something packs it, and a blob reaches the values
 * when something unpacks it. Diagram ids are accompanied by keys at the same index. PrepareRefKeys
 * fills in the keys before a transfer, and PrepareRefIDs turns them back into ids afterwards,
 * removing diagrams whose key is unknown.
 */
#include "support/Testing.h"
#include "tarv/sashes/ZTarvSerFlg.h"
#include "tarv/sashes/ZTarvSerFlgStulp.h"

namespace tarv::test {
namespace {

using Sash = Z_Tarv_SerFlg;

// These numbers select the id list and the key list together, so both accessors have to agree on
// them.
constexpr int kStandard = 0, kDoubleSash = 1, kOther = 2;

// Appends the ids but replaces the keys. The two may differ in length, which the tests use for
// diagrams without a key and for keys without a diagram.
void GiveDiagrams(Sash& sash, int kind, std::initializer_list<int> ids, const Z_String_Array& keys) {
  for (const int id : ids) sash.GetFluegelGroessenDiagrammList(kind).AddTail(Z_ID(id));
  sash.GetFluegelGroessenDiagrammKeyList(kind) = keys;
}

// The layout is the blob's version, the map's version, the number of profiles, the bucket count
// 20, and then each key with its permission.
Blob PermittingOnly(std::string_view profile) {
  return Bytes().U8(1).U8(1).I32(1).I32(20).Text(profile).Bool(true).ToBlob();
}

TEST(SerFlg, TakesDataBlobThenPrintTextThenPermittedProfiles) {
  Sash sash;
  // The print text is handed through as it is, so its content can be arbitrary bytes.
  const Blob print_text = Bytes().U8(7).ToBlob();
  sash.SetDataFromArchive(Bytes().U8(1).F64(1.5).ToBlob(), print_text, PermittingOnly("P1"));
  EXPECT_EQ(sash.GetUFWert(), 1.5);
  EXPECT_EQ(sash.GetDruckTextArchiv(), print_text);
  EXPECT_TRUE(sash.GetZulProfil(L"P1"));
  EXPECT_TRUE(sash.GetBitSet().none());
}

TEST(SerFlg, UnpackingEmptiesTheListsThatTheBlobLacksAndKeepsTheNumbers) {
  Messages messages;
  // Three id lists, each led by its count: none for standard, none for double sashes, and the
  // single id 5 for the others.
  const Bytes lists = Bytes().I32(0).I32(0).I32(1).I64(5);
  const struct {
    Blob blob;
    // The angle is 30 wherever the blob has none, because that is the number set before the
    // import. The empty blob likewise leaves the U-value at 9.
    double u_value, angle;
    int diagrams, filters;
  } kCases[] = {
      {Blob(), 9, 30, 0, 0},
      {Bytes().U8(0).F64(0.5).ToBlob(), 0.5, 30, 0, 0},
      {Bytes().U8(1).F64(1).ToBlob(), 1, 30, 0, 0},
      {Bytes().U8(2).F64(2).Raw(lists).ToBlob(), 2, 30, 1, 0},
      {Bytes().U8(3).F64(3).Raw(lists).I32(1).I32(6).ToBlob(), 3, 30, 1, 1},
      // Any later version is read as the latest known one, which adds the angle after the U-value.
      {Bytes().U8(9).F64(4).F64(45).Raw(lists).I32(1).I32(6).ToBlob(), 4, 45, 1, 1},
  };
  for (const auto& [blob, u_value, angle, diagrams, filters] : kCases) {
    SCOPED_TRACE(u_value);
    Sash sash;
    sash.SetUFWert(9);
    sash.SetGehrungKleinsterWinkel(30);
    sash.SetFluegelSonstigeFilter({1, 2});
    // Two diagrams, two filters and two keys are present beforehand, so a list that is not emptied
    // shows up as a count of 2.
    GiveDiagrams(sash, kOther, {1, 2}, {L"A", L"B"});
    ASSERT_TRUE(sash.FromExchangeItem(Item().With("arcblob", X_Blob(blob)), nullptr));
    EXPECT_EQ(sash.GetUFWert(), u_value);
    EXPECT_EQ(sash.GetGehrungKleinsterWinkel(), angle);
    EXPECT_EQ(sash.GetFluegelGroessenDiagrammeSonstige().Anzahl(), diagrams);
    EXPECT_EQ(sash.GetFluegelSonstigeFilter().Anzahl(), filters);
    // The keys are not part of this blob. They keep their count of 2 even where one diagram or
    // none is left.
    EXPECT_EQ(sash.GetFluegelGroessenDiagramme_SonstigeKeys().Anzahl(), 2);
  }
  // The blob's own version is never reported.
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(SerFlg, PacksEachBlobOnRequest) {
  Sash source, target;
  source.SetUFWert(1.5);
  source.SetZulProfil(L"P1", true);
  source.SetzeBlobWerte();
  // SetzeBlobWerte packs the data blob alone. The profiles have a blob and a packing call of their
  // own.
  EXPECT_TRUE(source.GetZulProfileArchiv().IsNull());
  source.SetzeBlobWerteZulProf();

  // Assigning through the returned reference marks no change, whereas the setter on the next line
  // marks bit 23. That is why the bit set holds this one bit.
  target.GetDatenArchiv() = source.GetDatenArchiv();
  target.SetZulProfileArchiv(source.GetZulProfileArchiv());
  EXPECT_EQ(target.GetBitSet(), 1u << 23);
  target.GibBlobWerte();
  EXPECT_EQ(target.GetUFWert(), 1.5);
  // GibBlobWerte does not touch the profiles, so P1 stays unknown until their own blob is
  // unpacked.
  EXPECT_FALSE(target.GetZulProfil(L"P1"));
  target.GibBlobWerteZulProf();
  EXPECT_TRUE(target.GetZulProfil(L"P1"));
}

TEST(SerFlg, StoresItsBlobsAsTheyWereLastPacked) {
  Sash sash;
  sash.SetUFWert(1.5);
  sash.SetZulProfil(L"P1", true);
  Sash loaded;
  ASSERT_TRUE(Loads(loaded, StoredWithoutSizing(sash)));
  EXPECT_TRUE(loaded.GetDatenArchiv().IsNull());
  EXPECT_TRUE(loaded.GetZulProfileArchiv().IsNull());

  // Measuring packs both blobs. The edits after it reach the values but not the blobs, so storing
  // without sizing still writes 1.5 and a permitted P1.
  sash.GetArchiveSize(nullptr);
  sash.SetUFWert(2.5);
  sash.SetZulProfil(L"P1", false);
  ASSERT_TRUE(Loads(loaded, StoredWithoutSizing(sash)));
  EXPECT_EQ(loaded.GetUFWert(), 1.5);
  EXPECT_TRUE(loaded.GetZulProfil(L"P1"));

  // Stored measures first and so packs again, which brings the later edits into the archive.
  ASSERT_TRUE(Loads(loaded, Stored(sash)));
  EXPECT_EQ(loaded.GetUFWert(), 2.5);
  EXPECT_FALSE(loaded.GetZulProfil(L"P1"));
}

TEST(SerFlg, ReadsTheKeyListsFromVersion2OnAndTheirFlagsFromVersion3On) {
  Sash plain;
  plain.SetKurzbezeichnung(L"K");
  // The version byte leads, and three counts of 4 bytes plus three flags of 1 byte end the
  // archive. This makes 1 + 12 + 3 = 16 bytes to take off. The short name K shows later that the
  // fields between them were read.
  const Bytes whole = Stored(plain);
  // Without the version byte, and without the three empty key lists and the three flags at the end.
  const Bytes fields(whole.ToArchive().Bytes().subspan(1, whole.Size() - 16));
  const Bytes keys = Bytes().I32(1).Text("A").I32(0).I32(1).Text("C");
  const Bytes flags = Bytes().Bool(true).Bool(false).Bool(true);
  const Bytes no_flags = Bytes().Bool(false).Bool(false).Bool(false);
  const struct {
    int version;
    // Version 0 is read like 1 and version 4 like 3, so the bytes are built to match those
    // layouts. These two are the versions that get reported.
    bool has_keys, has_flags, reported;
  } kCases[] = {
      {0, false, false, true}, {1, false, false, false}, {2, true, false, false},
      {3, true, true, false},  {4, true, true, true},
  };
  for (const auto& [version, has_keys, has_flags, reported] : kCases) {
    SCOPED_TRACE(version);
    Messages messages;
    Bytes bytes = Bytes().U8(version).Raw(fields);
    if (has_keys) bytes.Raw(keys);
    if (has_flags) bytes.Raw(flags);
    Sash loaded;
    ASSERT_TRUE(Loads(loaded, bytes));
    EXPECT_EQ(loaded.GetKurzbezeichnung(), L"K");
    EXPECT_EQ(loaded.GetFluegelGroessenDiagramme_StandardKeys(),
              has_keys ? Z_String_Array{L"A"} : Z_String_Array{});
    EXPECT_EQ(loaded.GetFluegelGroessenDiagramme_SonstigeKeys(),
              has_keys ? Z_String_Array{L"C"} : Z_String_Array{});
    const Bytes stored = Stored(loaded);
    // The flags are checked through the bytes: the last three of a new archive are cut off and
    // replaced by the expected ones, which must change nothing. Archives before version 3 leave
    // all three flags false.
    EXPECT_EQ(stored, stored.First(stored.Size() - 3).Raw(has_flags ? flags : no_flags));
    if (reported) {
      EXPECT_THAT(messages.Take(),
                  ElementsAre(HasSubstr("Z_Tarv_SerFlg: archive version " + std::to_string(version) +
                                        ", expected 1 to 3 (ZTarvSerFlg, line ")));
    }
  }
}

TEST(SerFlgStulp, KeepsEverySlotThroughItsOwnArrays) {
  Z_Tarv_SerFlgStulp meeting;
  meeting.SetOnline1(L"named");
  // Slots 12 and 20 lie beyond those that have accessors with names, of which there are ten for
  // texts and eighteen for numbers. They have to be kept all the same.
  meeting.SetStrValues(12, L"past the named");
  meeting.SetIntValues(20, 7);
  // The arrays passed in are the object's own, so it must be able to take over its slots from
  // itself without losing them.
  meeting.SetDataFromArchive(Bytes().U8(1).I32(3).ToBlob(), meeting.GetStrValuesArray(),
                             meeting.GetIntValuesArray());
  EXPECT_EQ(meeting.GetStulpausfuehrung(), 3);
  EXPECT_EQ(meeting.GetOnline1(), L"named");
  EXPECT_EQ(meeting.GetStrValues(12), L"past the named");
  EXPECT_EQ(meeting.GetIntValues(20), 7);
}

TEST(SashDiagrams, AnUnknownKindMeansStandardSashes) {
  Sash sash;
  for (const int kind : {-1, 0, 3}) {
    // Addresses are compared because all lists are empty here and would be equal by content
    // whichever one was returned.
    EXPECT_EQ(&sash.GetFluegelGroessenDiagrammList(kind), &sash.GetFluegelGroessenDiagrammeStandard());
    EXPECT_EQ(&sash.GetFluegelGroessenDiagrammKeyList(kind),
              &sash.GetFluegelGroessenDiagramme_StandardKeys());
  }
  EXPECT_EQ(&sash.GetFluegelGroessenDiagrammList(1), &sash.GetFluegelGroessenDiagrammeStulp());
  EXPECT_EQ(&sash.GetFluegelGroessenDiagrammKeyList(1), &sash.GetFluegelGroessenDiagramme_StulpKeys());
  EXPECT_EQ(&sash.GetFluegelGroessenDiagrammList(2), &sash.GetFluegelGroessenDiagrammeSonstige());
  EXPECT_EQ(&sash.GetFluegelGroessenDiagrammKeyList(2), &sash.GetFluegelGroessenDiagramme_SonstigeKeys());
}

TEST(SashDiagrams, KeysArePreparedOncePerKindEvenAcrossAnArchive) {
  Z_TarvReferenceMapZidKey keys;
  keys.SetAt(Z_ID(1), L"tür");
  Sash sash;
  // Id 2 has no entry in the map and gets an empty key, so that "TÜR" still stands at the index of
  // id 1.
  GiveDiagrams(sash, kDoubleSash, {2, 1}, {});
  GiveDiagrams(sash, kOther, {1}, {});
  EXPECT_TRUE(sash.PrepareRefKeys(kDoubleSash, keys));
  // Added after the keys were prepared, this third diagram gets no key, because the kind is
  // already flagged as done.
  sash.GetFluegelGroessenDiagrammeStulp().AddTail(Z_ID(1));
  const Bytes stored = Stored(sash);
  EXPECT_EQ(stored, stored.First(stored.Size() - 3).Bool(false).Bool(true).Bool(false));

  Sash loaded;
  ASSERT_TRUE(Loads(loaded, stored));
  // The flag came back with the archive, so this call succeeds without adding anything. The other
  // kind was not flagged and is prepared now.
  EXPECT_TRUE(loaded.PrepareRefKeys(kDoubleSash, keys));
  EXPECT_TRUE(loaded.PrepareRefKeys(kOther, keys));
  EXPECT_EQ(loaded.GetFluegelGroessenDiagramme_StulpKeys(), (Z_String_Array{L"", L"TÜR"}));
  EXPECT_EQ(loaded.GetFluegelGroessenDiagramme_SonstigeKeys(), (Z_String_Array{L"TÜR"}));
}

TEST(SashDiagrams, CopiedKeysAreCompletedAndNotDoubled) {
  Z_TarvReferenceMapZidKey keys;
  keys.SetAt(Z_ID(1), L"A");
  keys.SetAt(Z_ID(2), L"B");
  Sash source, target;
  GiveDiagrams(source, kStandard, {1}, {L"A"});
  GiveDiagrams(source, kOther, {1}, {L"OLD"});
  // The diagram already has a key at its index, so "OLD" is kept although the map offers "A" for
  // id 1.
  source.PrepareRefKeys(kOther, keys);
  target.CopyFlgDiagrammList(kOther, &source);
  // Copying from itself or from null must leave the target as it is. Clearing first and copying
  // afterwards would lose the diagrams here.
  target.CopyFlgDiagrammList(kOther, &target);
  target.CopyFlgDiagrammList(kOther, nullptr);
  EXPECT_EQ(target.GetFluegelGroessenDiagrammeStandard().Anzahl(), 0);

  target.GetFluegelGroessenDiagrammeSonstige().AddTail(Z_ID(2));
  // The added diagram still gets its key "B", so the copy does not count as prepared already, even
  // though its source was.
  EXPECT_TRUE(target.PrepareRefKeys(kOther, keys));
  EXPECT_EQ(target.GetFluegelGroessenDiagramme_SonstigeKeys(), (Z_String_Array{L"OLD", L"B"}));
}

TEST(SashDiagrams, ImportResolvesKeysDropsUnknownOnesAndKeepsDiagramsWithoutAKey) {
  Z_TarvReferenceMapKeyZid ids;
  ids.SetAt(L"A", Z_ID(-7));
  ids.SetAt(L"B", Z_ID(8));
  // Keys are turned to upper case for the lookup: "a" finds "A", but "y" is looked up as "Y" and
  // does not match this entry. Its diagram is dropped like the one with the unknown "X".
  ids.SetAt(L"y", Z_ID(-9));
  Sash sash;
  GiveDiagrams(sash, kDoubleSash, {1, 2, 3, 4, 5}, {L"a", L"X", L"y", L"B"});
  EXPECT_TRUE(sash.PrepareRefIDs(kDoubleSash, ids));
  // Id 5 has no key at its index. It cannot be resolved and is kept unchanged instead of being
  // dropped.
  EXPECT_EQ(sash.GetFluegelGroessenDiagrammeStulp(), (Z_Zid_Array{Z_ID(-7), Z_ID(8), Z_ID(5)}));
  // The keys of the removed diagrams go with them.
  EXPECT_EQ(sash.GetFluegelGroessenDiagramme_StulpKeys(), (Z_String_Array{L"a", L"B"}));
}

TEST(SashDiagrams, KeepTheirKeysInLineForTheNextTransfer) {
  Z_TarvReferenceMapKeyZid first, second;
  first.SetAt(L"A", Z_ID(-1));
  first.SetAt(L"B", Z_ID(-2));
  second.SetAt(L"A", Z_ID(-11));
  second.SetAt(L"B", Z_ID(-12));
  // The first transfer drops the diagram with key "X". Had its key stayed behind, the second
  // transfer would pair it with the diagram of "B" and give -13 in place of -12.
  second.SetAt(L"X", Z_ID(-13));
  Sash sash;
  GiveDiagrams(sash, kStandard, {1, 2, 3}, {L"A", L"X", L"B", L"LEFT OVER"});
  sash.PrepareRefIDs(kStandard, first);
  sash.PrepareRefIDs(kStandard, second);
  EXPECT_EQ(sash.GetFluegelGroessenDiagrammeStandard(), (Z_Zid_Array{Z_ID(-11), Z_ID(-12)}));
  EXPECT_EQ(sash.GetFluegelGroessenDiagramme_StandardKeys(), (Z_String_Array{L"A", L"B", L"LEFT OVER"}));
}

TEST(SashDiagrams, AreComparedByCountAndKeys) {
  Sash own;
  GiveDiagrams(own, kOther, {1, 2}, {L"A", L""});
  // Either way round the answer is the same.
  const auto equals = [&](std::initializer_list<int> ids, const Z_String_Array& keys) {
    Sash other;
    GiveDiagrams(other, kOther, ids, keys);
    const bool answer = own.IsEqualFlgDiagrammList(kOther, &other);
    EXPECT_EQ(other.IsEqualFlgDiagrammList(kOther, &own), answer);
    return answer;
  };
  // The ids differ throughout and still count as equal, because just their number and the keys are
  // compared. Ids belong to one database, keys do not.
  EXPECT_TRUE(equals({8, 9}, {L"A", L""}));
  EXPECT_FALSE(equals({1, 2}, {L"A", L"", L"LEFT OVER"}));
  EXPECT_FALSE(equals({1, 2}, {}));
  EXPECT_FALSE(equals({1}, {L"A", L""}));
  EXPECT_FALSE(equals({1, 2}, {L"a", L""}));
  // A key that is absent is not the same as an empty one.
  EXPECT_FALSE(equals({1, 2}, {L"A"}));
  EXPECT_FALSE(own.IsEqualFlgDiagrammList(kOther, nullptr));
}

TEST(SashDiagrams, AreListedByName) {
  Sash own, other;
  // No ids are given, so the listing works from the keys alone. The text up to the first tab is
  // cut off: "Ü1\tTurn\tleft" is listed as "Turn\tleft", and "Slide", having no tab, in full.
  GiveDiagrams(own, kDoubleSash, {}, {L"Ü1\tTurn\tleft", L"2\tTilt", L"Slide"});
  GiveDiagrams(other, kDoubleSash, {}, {L"Fixed", L"9\tTilt"});
  Z_String_Array numbers, own_texts, other_texts;
  EXPECT_FALSE(
      own.GetDetailEntryListe_Diagramm(numbers, own_texts, other_texts, nullptr, kDoubleSash, false));
  EXPECT_TRUE(own.GetDetailEntryListe_Diagramm(numbers, own_texts, other_texts, &other, kDoubleSash, true));
  // Positions count from 1. Position 2 is left out because both sides read "Tilt" once their
  // beginnings "2" and "9" are cut off, and position 3 exists on one side, so the other text is
  // empty.
  EXPECT_EQ(numbers, (Z_String_Array{L"1", L"3"}));
  EXPECT_EQ(own_texts, (Z_String_Array{L"Turn\tleft", L"Slide"}));
  EXPECT_EQ(other_texts, (Z_String_Array{L"Fixed", L""}));

  // With the last argument false, equal rows are listed too, and the longer side sets the number
  // of rows. The results are appended, so the arrays still begin with 1 and 3.
  EXPECT_TRUE(other.GetDetailEntryListe_Diagramm(numbers, own_texts, other_texts, &own, kDoubleSash, false));
  EXPECT_EQ(numbers, (Z_String_Array{L"1", L"3", L"1", L"2", L"3"}));
}

TEST(SashProfiles, AreEditedWithoutMarkingAChange) {
  Z_TarvMapZulProf map;
  map.SetAt(L"P1", true);
  map.SetAt(L"P2", true);
  Sash sash;
  sash.SetZulProfil(L"replaced", true);
  // The given map replaces the earlier content completely, which the count of 1 confirms after P1
  // was renamed to P3 and P2 removed.
  sash.SetZulProf_Map(map);
  sash.TauscheZulProfil(L"P1", L"P3");
  EXPECT_TRUE(sash.EntferneZulProfil(L"P2"));
  EXPECT_FALSE(sash.EntferneZulProfil(L"P2"));
  EXPECT_TRUE(sash.GetZulProfil(L"P3"));
  EXPECT_EQ(sash.GetZulProf_Map()->Anzahl(), 1);
  EXPECT_TRUE(sash.GetBitSet().none());
}

TEST(SashProfiles, ComparingUnpacksAGivenBlobButKeepsEdits) {
  Sash own, other;
  own.SetZulProfil(L"P1", true);
  // Packing brings own's blob in line with its map. The other side has just a blob, which the
  // comparison has to unpack before it can find P1.
  own.GetArchiveSize(nullptr);
  other.SetZulProfileArchiv(PermittingOnly("P1"));
  EXPECT_TRUE(own.IsEqualZulProfMap(&other));
  EXPECT_FALSE(own.IsEqualZulProfMap(nullptr));

  // This edit is in the map but not in the blob. Unpacking own again during the comparison would
  // discard it and wrongly report the two as equal.
  own.SetZulProfil(L"P2", false);
  EXPECT_FALSE(own.IsEqualZulProfMap(&other));
  Z_String_Array keys, own_texts, other_texts;
  EXPECT_FALSE(own.GetDetailEntryListe_Profile(keys, own_texts, other_texts, nullptr, false));
  EXPECT_TRUE(own.GetDetailEntryListe_Profile(keys, own_texts, other_texts, &other, true));
  EXPECT_EQ(keys, (Z_String_Array{L"P2"}));
  // A profile that is not permitted reads ZST_NEIN, and one that the other side does not hold
  // reads LEERTEXT. P1 is equal on both sides and is left out.
  EXPECT_EQ(own_texts, (Z_String_Array{L"ZST_NEIN"}));
  EXPECT_EQ(other_texts, (Z_String_Array{L"LEERTEXT"}));
}

TEST(SashProfiles, PackEvenAnEmptyMapWithTheBucketCountLastLoaded) {
  // An empty map still has its versions, its count and the bucket count 20. Measuring and
  // exporting must both produce exactly these bytes.
  const Bytes empty = Bytes().U8(1).U8(1).I32(0).I32(20);
  Sash sized, exported;
  sized.GetArchiveSize(nullptr);
  exported.ToExchangeItem(Item(), nullptr);
  EXPECT_EQ(Bytes(*sized.GetZulProfileArchiv()), empty);
  EXPECT_EQ(Bytes(*exported.GetZulProfileArchiv()), empty);

  // A stored bucket count of 0 leaves the table as it was.
  const auto with_buckets = [](int buckets) {
    return Bytes().U8(1).U8(1).I32(1).I32(buckets).Text("A").Bool(true);
  };
  // A stored 50 is taken over and written again, while a stored 0 is ignored and the table's 20 is
  // written.
  for (const auto& [stored, packed] : {std::pair{50, 50}, std::pair{0, 20}}) {
    Sash sash;
    sash.SetDataFromArchive(Blob(), Blob(), with_buckets(stored).ToBlob());
    sash.GetArchiveSize(nullptr);
    EXPECT_EQ(Bytes(*sash.GetZulProfileArchiv()), with_buckets(packed)) << stored;
  }

  Sash own, other;
  own.SetZulProfileArchiv(with_buckets(50).ToBlob());
  other.SetZulProfileArchiv(with_buckets(7).ToBlob());
  // The bucket counts 50 and 7 describe the table and not the profiles, so they have no part in
  // the comparison.
  EXPECT_TRUE(own.IsEqualZulProfMap(&other));
}

TEST(SashProfiles, FollowTheHeldBlobWhenReadWithoutOne) {
  Z_Archive without_blobs;
  // Storing a new sash without measuring it gives an archive whose blobs are null.
  Sash().StoreToArchive(without_blobs, nullptr);
  for (const bool from_archive : {true, false}) {
    Sash sash;
    sash.SetZulProfil(L"A", true);
    // The held blob now knows A but not B. Reading without a blob unpacks the held one again, so A
    // returns and B is lost, whether the source is an archive or an exchange item.
    sash.GetArchiveSize(nullptr);
    sash.SetZulProfil(L"B", true);
    if (from_archive) {
      ASSERT_TRUE(Loads(sash, Bytes(without_blobs)));
    } else {
      ASSERT_TRUE(sash.FromExchangeItem(Item(), nullptr));
    }
    EXPECT_TRUE(sash.GetZulProfil(L"A"));
    EXPECT_FALSE(sash.GetZulProfil(L"B")) << from_archive;
  }
}

}  // namespace
}  // namespace tarv::test
