/*
 * Tests a record that holds two lists, table rows and build-up entries, beside two blobs that
 * carry the same lists in packed form. Data goes from blob to list when a blob is unpacked or the
 * record is loaded, and from list to blob when it is packed or stored, so several tests change one
 * side and look at the other. The nested parts follow: profiles inside entries and graduation maps
 * inside table rows. The two list classes are then compared, merged and switched between
 * identifiers and keys, and they differ in how they match rows and in what a reference list
 * spares.
 */
#include <cmath>

#include "support/Testing.h"
#include "tarv/reinforcement/ZTarvProfVstAufbau.h"

namespace tarv::test {
namespace {

using Profile = Z_Tarv_ProfVstProfil;
using Entry = Z_Tarv_ProfVstAufbauEntry;
using Entries = Z_Tarv_ProfVstAufbauEntryListe;
using TableRow = Z_Tarv_ProfVstTabellenZeile;
using TableRows = Z_Tarv_ProfVstTabellenZeileListe;

// Both arguments are plain ints, so a swapped pair would still compile: the measure comes first.
Z_Tarv_VstStaffelung Graduation(int measure, int build_up) {
  Z_Tarv_VstStaffelung graduation;
  graduation.SetMass(measure);
  graduation.SetVstAufbauNr(build_up);
  return graduation;
}

void AddEntries(Entries& entries, std::initializer_list<int> numbers) {
  for (const int number : numbers) AddRow(entries).SetAufbauNr(number);
}

// Keys are kept in the case given, which the tests on matching rely on. The row is returned so
// that a caller can add an identifier.
TableRow& AddTableRow(TableRows& rows, const wchar_t* table, const wchar_t* variant,
                      const wchar_t* description = L"") {
  TableRow& row = AddRow(rows);
  row.SetVstTabelleKey(table);
  row.SetVstVarianteKey(variant);
  row.SetLangbezeichnung(description);
  return row;
}

TEST(ProfVstAufbau, UnpacksEachBlobIntoItsOwnListWhateverItsVersion) {
  Z_Tarv_ProfVstAufbau record;
  // The first byte is the blob's own version. Packing writes 1, so 0 here and 7 below show that
  // unpacking does not depend on it.
  const Bytes rows = Bytes().U8(0).List(1).Raw(Stored(TableRow()));
  const Bytes entries = Bytes().U8(7).List(2).Raw(Stored(Entry())).Raw(Stored(Entry()));
  record.SetDataFromArchive(rows.ToBlob(), entries.ToBlob());
  EXPECT_TRUE(record.GetBitSet().none());

  // Unlike the call that takes both blobs from an archive, a setter marks its field: bit 3 gives
  // 8, and bit 4 then makes it 24. The list keeps its row until the null blob is unpacked.
  record.SetProfVstTabellen({});
  EXPECT_EQ(record.GetBitSet(), 1 << 3);
  record.SetProfVstAufbau({});
  EXPECT_EQ(record.GetBitSet(), 1 << 3 | 1 << 4);
  EXPECT_EQ(record.GetVstTabellenZeileListe()->Anzahl(), 1);
  record.GetBlobWerteTabelle();
  EXPECT_EQ(record.GetVstTabellenZeileListe()->Anzahl(), 0);
  EXPECT_EQ(record.GetVstAufbauEntryListe()->Anzahl(), 2);
  record.GetBlobWerteAufbau();
  EXPECT_EQ(record.GetVstAufbauEntryListe()->Anzahl(), 0);

  // Packs the entries alone. The blob of the table rows stays null, as it was set above.
  record.SetBlobWerteAufbau();
  EXPECT_TRUE(record.GetProfVstTabellen().IsNull());
  EXPECT_EQ(Bytes(*record.GetProfVstAufbau()), Bytes().U8(1).List(0));
}

TEST(ProfVstAufbau, StoresWhatWasLastPackedAndKeepsTheBlobsThatAnArchiveLacks) {
  const std::int64_t none = kNoEntry.ToInt64();
  Z_Archive unpacked;
  // Called directly, this writes the blobs as they stand. Nothing has been packed yet, so a false
  // takes the place of both.
  Z_Tarv_ProfVstAufbau().StoreToArchive(unpacked, nullptr);
  EXPECT_EQ(Bytes(unpacked), Bytes().U8(1).I64(0).I64(none).I64(none).Text("").Bool(false).Bool(false));

  Z_Tarv_ProfVstAufbau record;
  AddRow(*record.GetVstTabellenZeileListe()).SetLangbezeichnung(L"kept");
  AddRow(*record.GetVstAufbauEntryListe()).SetAufbauNr(5);
  // Called for its side effect: storing through the helper packs both lists into the record's
  // blobs. Without it the two RemoveAll calls below would lose the rows for good.
  Stored(record);
  record.GetVstTabellenZeileListe()->RemoveAll();
  record.GetVstAufbauEntryListe()->RemoveAll();
  // The archive holds no blobs, so the record keeps its own and unpacks them again, which brings
  // back "kept" and 5.
  ASSERT_TRUE(Loads(record, Bytes(unpacked)));
  EXPECT_THAT(Column(*record.GetVstTabellenZeileListe(), &TableRow::GetLangbezeichnung),
              ElementsAre(L"kept"));
  EXPECT_THAT(Column(*record.GetVstAufbauEntryListe(), &Entry::GetAufbauNr), ElementsAre(5));
}

TEST(ProfVstAufbau, PacksEmptyListsAndSharesItsBlobsWithACopyUntilItPacksAgain) {
  const std::int64_t none = kNoEntry.ToInt64();
  const Bytes empty_list = Bytes().U8(1).List(0);
  Z_Tarv_ProfVstAufbau source(Z_ID(-2));
  // An empty list packs to a real blob, a version and a list without rows, and not to a null one.
  EXPECT_EQ(Stored(source),
            Bytes().U8(1).I64(-2).I64(none).I64(none).Text("").BlobField(empty_list).BlobField(empty_list));

  Z_Tarv_ProfVstAufbau target(Z_ID(-3));
  Entries* entries = target.GetVstAufbauEntryListe();
  ASSERT_TRUE(source.CopyDataTo(&target));
  const Blob rows = source.GetProfVstTabellen();
  EXPECT_TRUE(target.GetProfVstTabellen() == rows);
  EXPECT_TRUE(target.GetProfVstAufbau() == source.GetProfVstAufbau());
  // Packing makes new blobs even from unchanged lists. The bytes are the same as before, so the
  // inequality below shows that blobs are compared by the object they share, and that the target
  // still holds the former one.
  Stored(source);
  EXPECT_FALSE(source.GetProfVstTabellen() == rows);
  EXPECT_TRUE(target.GetProfVstTabellen() == rows);

  AddEntries(*entries, {1});
  target.SetEmpty();
  // The target had -3 before it took the data of a record with -2, so neither copying nor emptying
  // touches the identifier. Emptying also keeps the list object, so pointers to it stay valid.
  EXPECT_EQ(target.GetZid(), Z_ID(-3));
  EXPECT_TRUE(target.GetProfVstTabellen().IsNull());
  EXPECT_TRUE(target.GetProfVstAufbau().IsNull());
  EXPECT_EQ(target.GetVstAufbauEntryListe(), entries);
  EXPECT_EQ(entries->Anzahl(), 0);
}

/// Hands `owner` a list of one row, then null, and expects it to hold the list given and then a new empty
/// one, leaving each former list to the caller.
template <class Owner, class List>
void ExpectHandsOver(Owner& owner, List* (Owner::*get)() const, void (Owner::*set)(List*)) {
  // The setter does not free what it replaces, so the former list gets an owner here, while the
  // getter still returns it.
  const std::unique_ptr<List> former((owner.*get)());
  auto* given = new List;
  AddRow(*given);
  (owner.*set)(given);
  EXPECT_EQ((owner.*get)(), given);
  (owner.*set)(nullptr);
  // Only now does the list belong to the caller again. Until the null was set, the owner held it.
  const std::unique_ptr<List> returned(given);
  ASSERT_NE((owner.*get)(), nullptr);
  EXPECT_EQ((owner.*get)()->Anzahl(), 0);
  // The former list is still alive at this point, so a new list cannot have received its address
  // by chance.
  EXPECT_NE((owner.*get)(), former.get());
}

TEST(ProfVstAufbau, TakesOverTheListsThatItIsGiven) {
  Z_Tarv_ProfVstAufbau record;
  ExpectHandsOver(record, &Z_Tarv_ProfVstAufbau::GetVstTabellenZeileListe,
                  &Z_Tarv_ProfVstAufbau::SetVstTabellenZeileListe);
  ExpectHandsOver(record, &Z_Tarv_ProfVstAufbau::GetVstAufbauEntryListe,
                  &Z_Tarv_ProfVstAufbau::SetVstAufbauEntryListe);
  EXPECT_TRUE(record.GetBitSet().none());
  Entry entry;
  ExpectHandsOver(entry, &Entry::GetProfVstProfilListe, &Entry::SetProfVstProfilListe);

  // A list given is packed like the one that it replaces.
  auto* given = new Entries;
  AddEntries(*given, {6});
  const std::unique_ptr<Entries> former(record.GetVstAufbauEntryListe());
  record.SetVstAufbauEntryListe(given);
  Z_Tarv_ProfVstAufbau loaded;
  ASSERT_TRUE(Loads(loaded, Stored(record)));
  EXPECT_THAT(Column(*loaded.GetVstAufbauEntryListe(), &Entry::GetAufbauNr), ElementsAre(6));
}

TEST(ProfVstAufbauEntry, ComparesItsNumbersWithATolerance) {
  // The tolerance grows with the numbers. At 0 a difference of 1e-13 passes and 2e-13 fails; at
  // 1000 a difference of 5e-11 passes and 2e-10 fails. NaN does not even equal itself.
  const struct {
    double own, other;
    bool equal;
  } kCases[] = {{0, 1e-13, true},
                {0, 2e-13, false},
                {1000, 1000.00000000005, true},
                {1000, 1000.0000000002, false},
                {NAN, NAN, false}};
  for (const auto set : {&Entry::SetIxWert, &Entry::SetIyWert, &Entry::SetGewicht}) {
    for (const auto& [own, other, equal] : kCases) {
      Entry a, b;
      (a.*set)(own);
      (b.*set)(other);
      EXPECT_EQ(a.IsEqual(&b), equal) << own << " and " << other;
    }
  }
}

TEST(ProfVstAufbauEntry, ComparesItsProfilesByKeyAndNotByIdentifier) {
  Entry a, b;
  // One profile has an identifier and the other has none, but both keys are empty, so the entries
  // are equal until a key is set.
  AddRow(*a.GetProfVstProfilListe()).SetIdVstProfil(Z_ID(-1));
  Profile& profile = AddRow(*b.GetProfVstProfilListe());
  EXPECT_TRUE(a.IsEqual(&b));
  profile.SetVstProfilKey(L"S1");
  EXPECT_FALSE(a.IsEqual(&b));
}

TEST(ProfVstAufbauEntryListe, TransfersTheProfilesOfEveryEntryByKey) {
  Entries entries;
  AddEntries(entries, {4, 9});
  // This profile has no identifier, so the export must overwrite the old key with an empty one
  // rather than leave it.
  AddRow(*entries[0].GetProfVstProfilListe()).SetVstProfilKey(L"stale");
  Z_Tarv_ProfVstProfilListe& profiles = *entries.GetElementByKey(9)->GetProfVstProfilListe();
  Z_TarvReferenceMapZidKey keys;
  for (const int id : {1, 2, 3}) {
    AddRow(profiles).SetIdVstProfil(Z_ID(id));
    keys.SetAt(Z_ID(id), L"s" + MakeString(id));
  }
  EXPECT_TRUE(entries.PrepareRefKeys(keys));
  EXPECT_THAT(Column(*entries[0].GetProfVstProfilListe(), &Profile::GetVstProfilKey), ElementsAre(L""));
  EXPECT_EQ(profiles.GetElementByKey(L"s2"), profiles.pElement(1));
  EXPECT_EQ(profiles.GetElementByKey(L"S2"), nullptr);

  // One profile of three survives the import. "s1" resolves to -5 and stays; "s2" resolves to the
  // positive 5 and is dropped; "s3" finds nothing, because the case of "S3" differs. The profile
  // with the empty key goes as well, while the entries themselves remain.
  Z_TarvReferenceMapKeyZid ids;
  ids.SetAt(L"s1", Z_ID(-5));
  ids.SetAt(L"s2", Z_ID(5));
  ids.SetAt(L"S3", Z_ID(-6));
  EXPECT_TRUE(entries.PrepareRefIDs(ids));
  EXPECT_THAT(Column(profiles, &Profile::GetIdVstProfil), ElementsAre(Z_ID(-5)));
  EXPECT_THAT(Column(entries, &Entry::GetAufbauNr), ElementsAre(4, 9));
  EXPECT_EQ(entries[0].GetProfVstProfilListe()->Anzahl(), 0);
}

TEST(ProfVstAufbauEntryListe, MergesByPositionSparingWhatEqualsTheReference) {
  Entries source, target, reference;
  AddEntries(source, {1, 2, 3, 4});
  AddEntries(target, {10, 20, 30});
  AddEntries(reference, {10, 21});
  // With the last argument true the merge needs a reference and returns false without one.
  EXPECT_FALSE(source.UpdateDataListEntries(&target, nullptr, false, true));
  // Works by position. 10 equals its reference and is spared, 20 differs from 21 and becomes 2, 30
  // has no reference and is spared, and the missing fourth entry is appended as 4.
  EXPECT_TRUE(source.UpdateDataListEntries(&target, &reference, false, true));
  EXPECT_THAT(Column(target, &Entry::GetAufbauNr), ElementsAre(10, 2, 30, 4));
  EXPECT_TRUE(source.UpdateDataListEntries(&target, nullptr, false, false));
  EXPECT_THAT(Column(target, &Entry::GetAufbauNr), ElementsAre(1, 2, 3, 4));

  // An empty reference spares every entry that the target holds; those that it lacks are appended.
  Entries shorter, none;
  AddEntries(shorter, {10});
  EXPECT_TRUE(source.UpdateDataListEntries(&shorter, &none, false, true));
  EXPECT_THAT(Column(shorter, &Entry::GetAufbauNr), ElementsAre(10, 2, 3, 4));
}

TEST(VstStaffelungListe, IsComparedAndCopiedByItsEntriesAlone) {
  Z_Tarv_VstStaffelungListe source;
  source.SetAt(1, Graduation(800, 1));
  source.SetAt(2, Graduation(1200, 2));
  const TableRow row;
  Z_Tarv_VstStaffelungListe& target = *row.GetBreitenStaffelungListe();
  // The values match those of the source, but the first one is stored under 3 instead of 1, so the
  // keys count too.
  target.SetAt(3, Graduation(800, 1));
  target.SetAt(2, Graduation(1200, 2));
  EXPECT_FALSE(target.IsEqual(&source));

  EXPECT_TRUE(target.CopyFrom(&source));
  // Copying a map onto itself must not clear it first. The comparison below would fail if it did.
  EXPECT_TRUE(target.CopyFrom(&target));
  EXPECT_FALSE(target.CopyFrom(nullptr));
  EXPECT_TRUE(target.IsEqual(&source));
  EXPECT_FALSE(target.IsEqual(nullptr));
  EXPECT_EQ(target.HashTableSize(), 10);

  target.SetAt(2, Graduation(1200, 3));
  EXPECT_FALSE(target.IsEqual(&source));
}

TEST(VstStaffelungListe, LoadingReplacesEveryEntryAndKeepsTheLastOfAKey) {
  Z_Tarv_VstStaffelungListe map;
  for (const int key : {1, 2, 3}) map.SetAt(key, Graduation(key * 100, key));
  // The size is 1 byte of version, 4 of count and 13 for an entry (key 4, version 1, two numbers
  // of 4), so 5 + 3 × 13 = 44. No table size is stored.
  EXPECT_EQ(Stored(map).Size(), 44);

  // Key 5 comes twice, with entry versions 1 and 2 in the same layout. The later value replaces
  // the earlier one, so the count of 2 gives a map of one entry.
  const Bytes twice = Bytes().U8(1).I32(2).I32(5).U8(1).I32(800).I32(1).I32(5).U8(2).I32(900).I32(2);
  ASSERT_TRUE(Loads(map, twice));
  Z_Tarv_VstStaffelung found = Graduation(0, 0);
  ASSERT_TRUE(map.Lookup(5, found));
  EXPECT_EQ(map.Anzahl(), 1);
  EXPECT_EQ(found.GetMass(), 900);
  EXPECT_EQ(found.GetVstAufbauNr(), 2);

  ASSERT_TRUE(Loads(map, Bytes().U8(1).I32(0)));
  EXPECT_EQ(map.Anzahl(), 0);
  EXPECT_FALSE(map.Lookup(5, found));
  // A failed lookup leaves the output argument as it was, so callers have to look at the return
  // value.
  EXPECT_EQ(found.GetMass(), 900);
}

TEST(ProfVstTabellenZeile, CopiesIntoTheMapsThatItHolds) {
  TableRow source, target;
  source.GetBreitenStaffelungListe()->SetAt(3, Graduation(800, 1));
  source.GetHoehenStaffelungListe()->SetAt(4, Graduation(1200, 2));
  Z_Tarv_VstStaffelungListe* widths = target.GetBreitenStaffelungListe();
  Z_Tarv_VstStaffelungListe* heights = target.GetHoehenStaffelungListe();
  EXPECT_TRUE(target.CopyFrom(&source));
  // The maps are filled in place, so pointers taken before the copy stay valid. A created copy, by
  // contrast, has maps of its own and belongs to the caller.
  EXPECT_EQ(target.GetBreitenStaffelungListe(), widths);
  EXPECT_EQ(target.GetHoehenStaffelungListe(), heights);
  EXPECT_TRUE(widths->IsEqual(source.GetBreitenStaffelungListe()));
  EXPECT_TRUE(heights->IsEqual(source.GetHoehenStaffelungListe()));

  const std::unique_ptr<TableRow> copy(source.CreateCopy());
  EXPECT_NE(copy->GetBreitenStaffelungListe(), source.GetBreitenStaffelungListe());
  EXPECT_EQ(copy->GetBreitenStaffelungListe()->HashTableSize(), 10);
  EXPECT_TRUE(copy->GetHoehenStaffelungListe()->IsEqual(source.GetHoehenStaffelungListe()));
}

TEST(ProfVstTabellenZeileListe, MatchesRowsByTheirKeysInAnyOrder) {
  TableRows a, b;
  AddTableRow(a, L"T", L"weiss").SetIdVstTabelle(Z_ID(-1));
  AddTableRow(a, L"t", L"weiss").SetIdVstVariante(Z_ID(-2));
  AddTableRow(b, L"t", L"WEISS");
  AddTableRow(b, L"T", L"Weiss");
  // The table key is matched exactly and the variant key in any case. Otherwise the first row,
  // with "T", would be found. Identifiers play no part in the comparison below.
  EXPECT_EQ(a.GetElementByKey(L"t", L"WEISS"), a.pElement(1));
  EXPECT_EQ(a.GetElementByKey(L"t", L"braun"), nullptr);
  EXPECT_TRUE(a.IsEqual(&b));
  EXPECT_FALSE(a.IsEqual(nullptr));
  EXPECT_FALSE(TableRows().IsEqual(&a));

  // A placeholder is no row, as in the archive.
  TableRows one, with_placeholder;
  AddTableRow(one, L"T", L"WEISS");
  AddTableRow(with_placeholder, L"T", L"weiss");
  with_placeholder.AddTail(static_cast<TableRow*>(nullptr));
  // Counted by slots both lists have two, but the placeholder leaves one row against two.
  EXPECT_FALSE(with_placeholder.IsEqual(&a));
  EXPECT_FALSE(a.IsEqual(&with_placeholder));
  EXPECT_TRUE(with_placeholder.IsEqual(&one));
  EXPECT_TRUE(one.IsEqual(&with_placeholder));

  // Rows are matched both ways, so that a repeated row cannot stand in for another one.
  TableRows twice, distinct, with_empty_key;
  AddTableRow(twice, L"T", L"V");
  AddTableRow(twice, L"T", L"V");
  AddTableRow(distinct, L"T", L"V");
  AddTableRow(distinct, L"T", L"W");
  AddTableRow(with_empty_key, L"T", L"V");
  AddTableRow(with_empty_key, L"", L"V");
  // Both rows of `twice` find a partner in `distinct`, so a check in one direction would call the
  // lists equal. The row with "W" finds none in `twice`.
  for (const TableRows* other : {&distinct, &with_empty_key}) {
    EXPECT_FALSE(twice.IsEqual(other));
    EXPECT_FALSE(other->IsEqual(&twice));
  }

  b[0].GetHoehenStaffelungListe()->SetAt(1, {});
  EXPECT_FALSE(a.IsEqual(&b));
  // A row with an empty key matches nothing, not even itself, so such a list differs from itself.
  a[0].SetVstTabelleKey(L"");
  b[0].SetVstVarianteKey(L"");
  EXPECT_FALSE(a.IsEqual(&a));
  EXPECT_FALSE(b.IsEqual(&b));
}

TEST(ProfVstTabellenZeileListe, ExportsBothKeys) {
  TableRows rows;
  AddTableRow(rows, L"stale", L"stale").SetIdVstTabelle(Z_ID(1));
  AddTableRow(rows, L"stale", L"stale").SetIdVstVariante(Z_ID(1));
  Z_TarvReferenceMapZidKey tables, variants;
  // The same identifier leads to "t" in one map and "v" in the other, so mixing up the maps would
  // show. A row without an identifier gets an empty key.
  tables.SetAt(Z_ID(1), L"t");
  variants.SetAt(Z_ID(1), L"v");
  EXPECT_TRUE(rows.PrepareRefKeys(tables, variants));
  EXPECT_THAT(Column(rows, &TableRow::GetVstTabelleKey), ElementsAre(L"t", L""));
  EXPECT_THAT(Column(rows, &TableRow::GetVstVarianteKey), ElementsAre(L"", L"v"));
}

TEST(ProfVstTabellenZeileListe, KeepsTheImportedRowsWhoseKeysBothResolveInUpperCase) {
  TableRows rows;
  AddTableRow(rows, L"t", L"positive");
  AddTableRow(rows, L"t", L"grün").SetIdVstTabelle(Z_ID(1));
  AddTableRow(rows, L"t", L"absent");
  AddTableRow(rows, L"absent", L"grün");
  Z_TarvReferenceMapKeyZid tables, variants;
  // Keys are turned to upper case before the lookup, "grün" to "GRÜN" included, but the kept row
  // retains its own spelling. An identifier of 0 counts as resolved and replaces the 1 set above,
  // while the positive 5 drops its row.
  tables.SetAt(L"T", Z_ID(0));
  variants.SetAt(L"GRÜN", Z_ID(-7));
  variants.SetAt(L"POSITIVE", Z_ID(5));
  EXPECT_TRUE(rows.PrepareRefIDs(tables, variants));
  ASSERT_THAT(Column(rows, &TableRow::GetVstVarianteKey), ElementsAre(L"grün"));
  EXPECT_EQ(rows[0].GetIdVstTabelle(), Z_ID(0));
  EXPECT_EQ(rows[0].GetIdVstVariante(), Z_ID(-7));
}

TEST(ProfVstTabellenZeileListe, MergesByKeysSparingWhatDiffersFromTheReference) {
  TableRows source, target, reference;
  for (const wchar_t* variant : {L"d", L"c", L"b", L"a"}) AddTableRow(source, L"T", variant, L"new");
  for (const wchar_t* variant : {L"a", L"b", L"c", L"z"}) AddTableRow(target, L"T", variant, L"own");
  AddTableRow(reference, L"T", L"b", L"former");
  AddTableRow(reference, L"T", L"a", L"own");
  EXPECT_FALSE(source.UpdateDataListEntries(nullptr, &reference, false, false));
  EXPECT_FALSE(source.UpdateDataListEntries(&target, nullptr, false, true));
  // The variants "a" and "A" are the same key, yet a list merged into itself keeps both rows and
  // their descriptions.
  TableRows same_keys;
  AddTableRow(same_keys, L"T", L"a", L"first");
  AddTableRow(same_keys, L"T", L"A", L"second");
  EXPECT_TRUE(same_keys.UpdateDataListEntries(&same_keys, &same_keys, false, true));
  EXPECT_TRUE(same_keys.UpdateDataListEntries(&same_keys, nullptr, false, false));
  EXPECT_THAT(Column(same_keys, &TableRow::GetLangbezeichnung), ElementsAre(L"first", L"second"));

  // The reference works the other way round than for entries: a row is replaced if it still equals
  // its reference. "a" does and becomes new; "b" differs and "c" has no reference, so both stay;
  // "z" is not in the source and stays; "d" is appended.
  EXPECT_TRUE(source.UpdateDataListEntries(&target, &reference, false, true));
  EXPECT_THAT(Column(target, &TableRow::GetLangbezeichnung),
              ElementsAre(L"new", L"own", L"own", L"own", L"new"));
  EXPECT_TRUE(source.UpdateDataListEntries(&target, &reference, false, false));
  EXPECT_THAT(Column(target, &TableRow::GetLangbezeichnung),
              ElementsAre(L"new", L"new", L"new", L"own", L"new"));
}

}  // namespace
}  // namespace tarv::test
