/*
 * Checks what the profile classes do beyond the rules that all records share: normalised kinds,
 * nested lists packed into a blob, slot arrays that grow, and keys that stand in for identifiers.
 * Z_Tarv_ProfMasse holds its components twice, as a live list and as a packed blob, and the tests
 * follow when one is brought in line with the other. Several tests also look at the bit set, which
 * marks changes by a setter but stays clear after a load. Bytes built by hand pin the stored
 * layout, and a table of unknown versions pins the messages.
 */
#include <cmath>

#include "support/Testing.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfFormelDicht.h"
#include "tarv/profiles/ZTarvProfFormelGlas.h"
#include "tarv/profiles/ZTarvProfFormelHp.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/profiles/ZTarvProfZeiten.h"
#include "tarv/profiles/ZTarvProfZulVw.h"
#include "tarv/profiles/ZTarvProfZusatzprof.h"
#include "tarv/profiles/ZTarvProfilSerienMap.h"
#include "tarv/profiles/ZTarvProfileAllg.h"
#include "tarv/profiles/ZTarvProfilgruppen.h"

namespace tarv::test {
namespace {

using Component = Z_Tarv_Baugruppen_Profil;
using Components = Z_Tarv_Baugruppen_ProfilListe;
using Joint = Z_Tarv_Baugruppen_EckVerb;
using Joints = Z_Tarv_Baugruppen_EckVerbListe;

TEST(Hersteller, NamesItsExchangeValuesForAHostsColumns) {
  EXPECT_THAT(Z_Tarv_Hersteller::GetExchangeNames(),
              ElementsAre("zid", "kurzbez", "langbez", "bearb", "datum", "bild", "webexp", "moddate"));
  EXPECT_EQ(Z_Tarv_Hersteller::GetExchangeTag(), "hersteller");
}

TEST(ProfileAllg, NormalisesItsKindsInSetterAndImport) {
  const struct {
    // Unknown profile kinds become 1, and finish kinds outside 0 to 5 become 0. The two ranges
    // differ: 10 stays a profile kind of 10 but gives finish kind 0, while 0 is kept as a finish
    // kind but becomes profile kind 1.
    int given, profile_kind, finish_kind;
  } kCases[] = {{-1, 1, 0}, {0, 1, 0},   {1, 1, 1},   {5, 5, 5}, {6, 1, 0},
                {9, 1, 0},  {10, 10, 0}, {11, 11, 0}, {12, 1, 0}};
  for (const auto& [given, profile_kind, finish_kind] : kCases) {
    Z_Tarv_ProfileAllg set, imported;
    set.SetProfilArt(given);
    set.SetFarbkz(given);
    ASSERT_TRUE(imported.FromExchangeItem(Item().With("art", X_Int32(given)).With("farbkz", X_Int32(given)),
                                          nullptr));
    for (const Z_Tarv_ProfileAllg* profile : {&set, &imported}) {
      EXPECT_EQ(profile->GetProfilArt(), profile_kind) << given;
      EXPECT_EQ(profile->GetFarbkz(), finish_kind) << given;
    }
  }
}

TEST(ProfileAllg, NormalisesItsKindsWhenLoading) {
  // The 8 behind the three 64-bit numbers is the profile kind, and the 9 further on is the finish
  // kind. Neither is a known one, so they load as 1 and 0.
  Bytes bytes = Bytes().U8(2).I64(1).I64(2).I64(3).I32(8).Text("").Text("").Text("").Text("").Text("").I32(0);
  bytes.Text("").Text("").Bool(false).Text("").I32(0).I32(9).I32(0).I32(0).Bool(false).Bool(false).I32(0);
  Z_Tarv_ProfileAllg profile;
  ASSERT_TRUE(Loads(profile, bytes.Text("").Text("").Bool(false)));
  EXPECT_EQ(profile.GetProfilArt(), 1);
  EXPECT_EQ(profile.GetFarbkz(), 0);
}

// Both dates are null when empty, while the free identifier holds the no-entry identifier.
TEST(ProfileAllg, EmptiesItsDatesToNullAndItsFreeIdentifierToNoEntry) {
  const std::int64_t none = Z_ID(kNoEntry).ToInt64();
  Bytes empty = Bytes().U8(2).I64(7).I64(none).I64(none).I32(1).Text("").Text("").Text("").Text("").Text("");
  empty.I32(0).Text("").Text("").Bool(false).Text("").I32(0).I32(0).I32(0).I32(0);
  // A nullable field is a flag and, if that is true, its value. The free date is the lone false,
  // the free identifier is true with the no-entry identifier behind it, and the last false stands
  // for the absent print texts.
  empty.Bool(false).Bool(true).I64(none).I32(0).Text("").Text("").Bool(false);
  EXPECT_EQ(Stored(Z_Tarv_ProfileAllg(Z_ID(7))), empty);

  Z_Tarv_ProfileAllg profile(Z_ID(7));
  profile.SetDatum(Z_Date(2024, 2, 29));
  profile.SetFreeDate(Z_Date(2024, 3, 1));
  profile.SetFreeZid(Z_ID(-5));
  profile.SetDruckTextArchiv(Bytes().U8(1).ToBlob());
  // SetEmpty keeps the record's own identifier: the expected bytes still have the 7 behind the
  // version.
  profile.SetEmpty();
  EXPECT_EQ(Stored(profile), empty);
}

// The print texts are one archive, which every copy, export and import shares.
TEST(ProfileAllg, SharesItsPrintTexts) {
  const Blob texts = Bytes().U8(1).ToBlob();
  Z_Tarv_ProfileAllg profile, copy, imported;
  profile.SetDataFromArchive(texts);
  EXPECT_TRUE(profile.GetBitSet().none());
  EXPECT_TRUE(profile.CopyDataTo(&copy));
  const Item item = Exported(profile);
  EXPECT_EQ(item->GetItemValue(L"txtarchiv")->GetBlobValue(), texts);
  ASSERT_TRUE(imported.FromExchangeItem(item, nullptr));
  for (Z_Tarv_ProfileAllg* each : {&profile, &copy, &imported}) EXPECT_EQ(each->GetDruckTextArchiv(), texts);
}

TEST(Profilgruppen, TakesPrintTextsFirstAndKeepsThemWhenAnArchiveHasNone) {
  Z_Tarv_Profilgruppen group;
  const Blob texts = Bytes().U8(1).ToBlob(), mapping = Bytes().U8(2).ToBlob();
  // Both arguments are blobs, so swapping them would compile. Their different bytes, 1 and 2, tell
  // the two apart.
  group.SetDataFromArchive(texts, mapping);
  // The stored group is a new one whose blobs are null. Loading it must leave the held blobs alone
  // and mark no change.
  ASSERT_TRUE(Loads(group, Stored(Z_Tarv_Profilgruppen())));
  EXPECT_EQ(group.GetDruckTextArchiv(), texts);
  EXPECT_EQ(group.GetMappingdaten(), mapping);
  EXPECT_TRUE(group.GetBitSet().none());
}

TEST(ProfMasse, PacksWhenSizedAndUnpacksWhatItHolds) {
  Z_Tarv_ProfMasse measures;
  AddRow(*measures.GetBaugruppenProfileListe());
  // Storing does not pack by itself. Without an earlier call of GetArchiveSize the blob stays null
  // and the added row is not in it, so the size has to be asked for before storing.
  Z_Archive unsized;
  measures.StoreToArchive(unsized, nullptr);
  EXPECT_TRUE(measures.GetMasseArchiv().IsNull());

  // The blob now holds one row, and then the live list gets a second. The import brings no blob
  // but unpacks the one that is held, so the list falls back to one row and the row not yet packed
  // is lost.
  measures.GetArchiveSize(nullptr);
  AddRow(*measures.GetBaugruppenProfileListe());
  ASSERT_TRUE(measures.FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(measures.GetBaugruppenProfileListe()->Anzahl(), 1);

  // The setter swaps the blob and marks bit 26, but the live list keeps its row. It takes
  // GetBlobWerte to bring the list in line, and a null blob then gives an empty one.
  measures.SetMasseArchiv(Blob());
  EXPECT_EQ(measures.GetBitSet(), 1u << 26);
  EXPECT_EQ(measures.GetBaugruppenProfileListe()->Anzahl(), 1);
  measures.GetBlobWerte();
  EXPECT_EQ(measures.GetBaugruppenProfileListe()->Anzahl(), 0);
}

TEST(ProfMasse, ReadsOnlyTheListFromALaterBlob) {
  Messages messages;
  Z_Tarv_ProfMasse measures;
  measures.SetAbzugFlgLOR_Aus(4);
  // The blob says version 3 and has a 9 behind an empty list. The 9 must not reach the measure,
  // which stays 4, and this version brings no message, unlike an unknown version of a record.
  measures.SetDataFromArchive(Bytes().U8(3).List(0).F64(9).ToBlob());
  EXPECT_EQ(measures.GetAbzugFlgLOR_Aus(), 4);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(ProfMasse, KeepsItsListObjectUntilTheHostReplacesIt) {
  Z_Tarv_ProfMasse source, target;
  AddRow(*source.GetBaugruppenProfileListe()).SetLage(3);
  Z_Tarv_Baugruppen_ProfilListe* list = target.GetBaugruppenProfileListe();
  source.CopyDataTo(&target);
  source.SetEmpty();
  // Handing in the list that the record already holds must change nothing; deleting the old one
  // first would leave a dangling pointer.
  target.SetBaugruppenProfileListe(list);
  ASSERT_EQ(target.GetBaugruppenProfileListe(), list);

  target.SetBaugruppenProfileListe(nullptr);
  // Replacing the list does not delete it: it passes to the caller, hence the unique_ptr. The row
  // with 3 shows that the copy filled this same object and that emptying the source did not touch
  // it.
  const std::unique_ptr<Z_Tarv_Baugruppen_ProfilListe> former(list);
  EXPECT_EQ(target.GetBaugruppenProfileListe()->Anzahl(), 0);
  EXPECT_THAT(Column(*former, &Component::GetLage), ElementsAre(3));
}

TEST(ProfMasse, CopiesShareTheBlobUntilOneOfThemPacks) {
  Z_Tarv_ProfMasse source, target;
  AddRow(*source.GetBaugruppenProfileListe()).SetLage(1);
  source.GetArchiveSize(nullptr);
  const Z_Archive* packed = source.GetMasseArchiv().operator->();
  ASSERT_TRUE(source.CopyDataTo(&target));
  EXPECT_EQ(target.GetMasseArchiv().operator->(), packed);
  EXPECT_TRUE(target.GetBitSet().none());

  (*target.GetBaugruppenProfileListe())[0].SetLage(7);
  // Packing puts a new archive in place of the shared one. Were the shared one overwritten, the
  // source would turn from 1 to 7 at its next unpacking.
  target.GetArchiveSize(nullptr);
  EXPECT_NE(target.GetMasseArchiv().operator->(), packed);
  EXPECT_EQ(source.GetMasseArchiv().operator->(), packed);
  EXPECT_THAT(Column(*source.GetBaugruppenProfileListe(), &Component::GetLage), ElementsAre(1));
}

TEST(Baugruppen, KeepsItsJointListUntilTheHostReplacesIt) {
  Component source, target;
  AddRow(*source.GetEckVerbListe()).SetWaagFormel(L"B/2");
  Z_Tarv_Baugruppen_EckVerbListe* joints = target.GetEckVerbListe();
  // The copy goes into the joint list that the target already has, so pointers that a host holds
  // to that list stay good.
  ASSERT_TRUE(target.CopyFrom(&source));
  ASSERT_EQ(target.GetEckVerbListe(), joints);
  EXPECT_TRUE(target.IsEqual(&source));

  target.SetEckVerbListe(nullptr);
  const std::unique_ptr<Z_Tarv_Baugruppen_EckVerbListe> former(joints);
  EXPECT_EQ(target.GetEckVerbListe()->Anzahl(), 0);
  EXPECT_EQ(former->Anzahl(), 1);
}

TEST(Baugruppen, ComparesByKeysWithTolerance) {
  // Identifiers do not count, and keys that differ in letter case are unequal. The tolerance grows
  // with the numbers: at 100 a difference of 1e-12 passes and 1e-10 does not, while at 0 already
  // 2e-13 is too much and 1e-13 passes. NaN does not equal 100.
  const struct {
    void (*change)(Component&);
    bool equal;
  } kCases[] = {
      {[](Component& c) { c.SetProfilnummer(Z_ID(5)); }, true},
      {[](Component& c) { c.SetAnextrudierteDichtung(Z_ID(5)); }, true},
      {[](Component& c) { c.SetEinstandsmass(100 + 1e-12); }, true},
      {[](Component& c) { c.SetEinstandsmass(100 + 1e-10); }, false},
      {[](Component& c) { c.SetEinstandsmass(std::nan("")); }, false},
      {[](Component& c) { c.SetProfilKey(L"abc"); }, false},
      {[](Component& c) { (*c.GetEckVerbListe())[0].SetWaagKorrekturmass_SG(1e-13); }, true},
      {[](Component& c) { (*c.GetEckVerbListe())[0].SetWaagKorrekturmass_SG(2e-13); }, false},
      {[](Component& c) { c.GetEckVerbListe()->RemoveAll(); }, false},
  };
  Component original;
  original.SetProfilKey(L"ABC");
  original.SetEinstandsmass(100);
  AddRow(*original.GetEckVerbListe());
  for (const auto& each : kCases) {
    // Each case starts from a fresh copy, so that the changes do not add up.
    const std::unique_ptr<Component> copy(original.CreateCopy());
    each.change(*copy);
    EXPECT_EQ(original.IsEqual(copy.get()), each.equal) << &each - kCases;
  }
  EXPECT_FALSE(original.IsEqual(nullptr));
}

// Each is read as the newest version that it knows.
TEST(Profiles, ReportANewerVersionAndReadOn) {
  const struct {
    std::vector<std::string> reports;
    std::string expected;
  } kCases[] = {
      {ReportsOnVersion<Joint>(3),
       "Z_Tarv_Baugruppen_EckVerb: archive version 3, expected 1 to 2 (ZTarvBaugruppenAufloesung"},
      {ReportsOnVersion<Joints>(2),
       "Z_Tarv_Baugruppen_EckVerbListe: archive version 2, expected 1 (ZTarvBaugruppenAufloesung"},
      {ReportsOnVersion<Component>(8),
       "Z_Tarv_Baugruppen_Profil: archive version 8, expected 1 to 7 (ZTarvBaugruppenAufloesung"},
      {ReportsOnVersion<Components>(2),
       "Z_Tarv_Baugruppen_ProfilListe: archive version 2, expected 1 (ZTarvBaugruppenAufloesung"},
      {ReportsOnVersion<Z_Tarv_ProfMasse>(4),
       "Z_Tarv_ProfMasse: archive version 4, expected 1 to 3 (ZTarvProfMasse"},
      {ReportsOnVersion<Z_Tarv_ProfMasseListe>(2),
       "Z_Tarv_ProfMasseListe: archive version 2, expected 1 (ZTarvProfMasse"},
      {ReportsOnVersion<Z_Tarv_ProfZulVw>(2),
       "Z_Tarv_ProfZulVw: archive version 2, expected 1 (ZTarvProfZulVw"},
      {ReportsOnVersion<Z_Tarv_ProfZulVwListe>(2),
       "Z_Tarv_ProfZulVwListe: archive version 2, expected 1 (ZTarvProfZulVw"},
      {ReportsOnVersion<Z_Tarv_Hersteller>(3),
       "Z_Tarv_Hersteller: archive version 3, expected 1 to 2 (ZTarvHersteller"},
      {ReportsOnVersion<Z_Tarv_HerstellerListe>(0),
       "Z_Tarv_HerstellerListe: archive version 0, expected 1 (ZTarvHersteller"},
      {ReportsOnVersion<Z_Tarv_ProfileAllg>(3),
       "Z_Tarv_ProfileAllg: archive version 3, expected 1 to 2 (ZTarvProfileAllg"},
      {ReportsOnVersion<Z_Tarv_ProfileAllgListe>(2),
       "Z_Tarv_ProfileAllgListe: archive version 2, expected 1 (ZTarvProfileAllg"},
      {ReportsOnVersion<Z_Tarv_Profilgruppen>(2),
       "Z_Tarv_Profilgruppen: archive version 2, expected 1 (ZTarvProfilgruppen"},
      {ReportsOnVersion<Z_Tarv_ProfilgruppenListe>(2),
       "Z_Tarv_ProfilgruppenListe: archive version 2, expected 1 (ZTarvProfilgruppen"},
      {ReportsOnVersion<Z_Tarv_ProfZusatzprof>(3),
       "Z_Tarv_ProfZusatzprof: archive version 3, expected 1 to 2 (ZTarvProfZusatzprof"},
      {ReportsOnVersion<Z_Tarv_ProfZusatzprofListe>(2),
       "Z_Tarv_ProfZusatzprofListe: archive version 2, expected 1 (ZTarvProfZusatzprof"},
      {ReportsOnVersion<Z_Tarv_ProfZeiten>(2),
       "Z_Tarv_ProfZeiten: archive version 2, expected 1 (ZTarvProfZeiten"},
      {ReportsOnVersion<Z_Tarv_ProfZeitenListe>(2),
       "Z_Tarv_ProfZeitenListe: archive version 2, expected 1 (ZTarvProfZeiten"},
      {ReportsOnVersion<Z_Tarv_ProfFormelDicht>(2),
       "Z_Tarv_ProfFormelDicht: archive version 2, expected 1 (ZTarvProfFormelDicht"},
      {ReportsOnVersion<Z_Tarv_ProfFormelDichtListe>(2),
       "Z_Tarv_ProfFormelDichtListe: archive version 2, expected 1 (ZTarvProfFormelDicht"},
      {ReportsOnVersion<Z_Tarv_ProfFormelGlas>(2),
       "Z_Tarv_ProfFormelGlas: archive version 2, expected 1 (ZTarvProfFormelGlas"},
      {ReportsOnVersion<Z_Tarv_ProfFormelGlasListe>(2),
       "Z_Tarv_ProfFormelGlasListe: archive version 2, expected 1 (ZTarvProfFormelGlas"},
      {ReportsOnVersion<Z_Tarv_ProfFormelHp>(2),
       "Z_Tarv_ProfFormelHp: archive version 2, expected 1 (ZTarvProfFormelHp"},
      {ReportsOnVersion<Z_Tarv_ProfFormelHpListe>(2),
       "Z_Tarv_ProfFormelHpListe: archive version 2, expected 1 (ZTarvProfFormelHp"},
  };
  // The expected text stops at the name of the source, so the line number behind it may move.
  // ElementsAre with one matcher also demands that nothing else is reported.
  for (const auto& [reports, expected] : kCases) EXPECT_THAT(reports, ElementsAre(HasSubstr(expected)));
}

TEST(Baugruppen, ReadsVersionZeroAsVersionOne) {
  Joint joint;
  joint.SetWaagFormel_SG(L"emptied");
  Bytes plain = Bytes().U8(0);
  // Twelve fields come before the last text: three texts, two measures, four texts, two measures
  // and a text. SenkAbschnitt gets its value only if all of them are read in this order and with
  // these types. The old layout has no WaagFormel_SG, so the text set above must be cleared.
  for (const bool is_measure :
       {false, false, false, true, true, false, false, false, false, true, true, false}) {
    is_measure ? plain.F64(1.5) : plain.Text("t");
  }
  EXPECT_THAT(ReportsOnReading(joint, plain.Text("last")), SizeIs(1));
  EXPECT_EQ(joint.GetSenkAbschnitt(), L"last");
  EXPECT_EQ(joint.GetWaagFormel_SG(), L"");

  Component component;
  component.SetProfilKey(L"kept");
  component.SetGedreht(true);
  // The old layout ends with the joint list. Of the fields it lacks, the profile key keeps its
  // value while Gedreht goes back to false.
  EXPECT_THAT(ReportsOnReading(component, Bytes().U8(0).I64(3).I32(1).F64(2).I32(4).List(0)), SizeIs(1));
  EXPECT_EQ(component.GetLage(), 4);
  EXPECT_EQ(component.GetProfilKey(), L"kept");
  EXPECT_FALSE(component.GetGedreht());
}

TEST(Baugruppen, FindsARowByAnEqualOne) {
  Z_Tarv_Baugruppen_ProfilListe list;
  for (const int position : {1, 2}) AddRow(list).SetLage(position);
  Component like;
  // A new component equals neither row, so the position that comes back is not valid.
  EXPECT_FALSE(list.pFind(like).IsValid());
  like.SetLage(2);
  EXPECT_EQ(list.pFind(like).pCurr(), list.pLast());
}

TEST(Baugruppen, ExportsKeys) {
  Z_Tarv_Baugruppen_ProfilListe list;
  for (const int id : {1, 2}) {
    Component& row = AddRow(list);
    row.SetProfilnummer(Z_ID(id));
    row.SetAnextrudierteDichtung(Z_ID(id));
    row.SetProfilKey(L"old");
    row.SetAnDichtungKey(L"old");
  }
  Z_TarvReferenceMapZidKey keys;
  // Identifier 2 has no key in the map. Its profile key is emptied but its seal key keeps the old
  // text, and the call still answers true.
  keys.SetAt(Z_ID(1), L"New");
  EXPECT_TRUE(list.PrepareRefKeys(keys));
  EXPECT_THAT(Column(list, &Component::GetProfilKey), ElementsAre(L"New", L""));
  EXPECT_THAT(Column(list, &Component::GetAnDichtungKey), ElementsAre(L"New", L"old"));
  EXPECT_EQ(list.GetElementByKey(L"New"), list.pFirst());
  EXPECT_EQ(list.GetElementByKey(L"NEW"), nullptr);
}

TEST(Baugruppen, ImportKeepsOnlyTheRowsThatResolve) {
  Z_TarvReferenceMapKeyZid ids;
  ids.SetAt(L"zero", Z_ID(0));
  ids.SetAt(L"new", Z_ID(-7));
  ids.SetAt(L"stored", Z_ID(5));
  Z_Tarv_Baugruppen_ProfilListe list;
  // Two of the five rows stay, the first and the third. The second goes because 5 is positive, the
  // fourth because its seal key is not in the map, and the fifth because NEW differs from new in
  // case.
  for (const auto& [profile, seal] : {std::pair<const wchar_t*, const wchar_t*>{L"zero", L""},
                                      {L"stored", L""},
                                      {L"new", L"new"},
                                      {L"new", L"absent"},
                                      {L"NEW", L""}}) {
    Component& row = AddRow(list);
    row.SetProfilKey(profile);
    row.SetAnDichtungKey(seal);
    // The 99 shows what gets overwritten: the first row has an empty seal key, so its seal
    // identifier stays 99.
    row.SetProfilnummer(Z_ID(99));
    row.SetAnextrudierteDichtung(Z_ID(99));
  }
  EXPECT_TRUE(list.PrepareRefIDs(ids));
  EXPECT_THAT(Column(list, &Component::GetProfilnummer), ElementsAre(Z_ID(0), Z_ID(-7)));
  EXPECT_THAT(Column(list, &Component::GetAnextrudierteDichtung), ElementsAre(Z_ID(99), Z_ID(-7)));
}

TEST(ProfZulVw, SlotsGrowOnAccessAndIgnoreNegativeIndices) {
  Z_Tarv_ProfZulVw uses;
  const int size = Stored(uses).Size();
  uses.SetZulVerwendung(-1, 3);
  EXPECT_EQ(uses.GetZulVerwendung(-1), 0);
  // Reading index 80 is enough to grow the array from 71 to 81 slots, hence ten more numbers of
  // four bytes each in the archive. The negative index before it grew nothing.
  EXPECT_EQ(uses.GetZulVerwendung(80), 0);
  EXPECT_EQ(Stored(uses).Size(), size + 10 * 4);

  // Two slots replace the whole array, so index 1 gives 5, and writing index 5 grows it again.
  // Neither call marks a change.
  uses.SetDataFromArchive({4, 5});
  uses.SetZulVerwendung(5, 6);
  EXPECT_EQ(uses.GetAufdoppo(), 5);
  EXPECT_EQ(uses.GetBlendrahmenl(), 6);
  EXPECT_EQ(uses.GetRollladenKasten(), 0);
  EXPECT_TRUE(uses.GetBitSet().none());
  EXPECT_EQ(uses.GetZulVerwAnzahl(), 71);
}

TEST(ProfZulVw, TakesTheSlotsOfAnImportedBlobAsTheyAre) {
  Z_Tarv_ProfZulVw uses;
  uses.SetPfosten(3);
  ASSERT_TRUE(uses.FromExchangeItem(Item(), nullptr));
  ASSERT_TRUE(uses.FromExchangeItem(Item().With("archiv1", X_Blob()), nullptr));
  EXPECT_EQ(uses.GetPfosten(), 3);

  const Bytes two_slots = Bytes().U8(7).I32(2).I32(5).I32(6);
  ASSERT_TRUE(uses.FromExchangeItem(Item().With("archiv1", X_Blob(two_slots.ToBlob())), nullptr));
  // The export comes before the getters, since reading a slot can grow the array. It writes
  // version 1 in place of 7 and just the two slots, not the usual 71.
  const Item exported = Exported(uses);
  EXPECT_EQ(Bytes(*exported->GetItemValue(L"archiv1")->GetBlobValue()), Bytes().U8(1).I32(2).I32(5).I32(6));
  EXPECT_EQ(uses.GetAufdoppo(), 6);
  EXPECT_EQ(uses.GetPfosten(), 0);
}

TEST(ProfZusatzprof, InternalNumberSharesASlot) {
  Z_Tarv_ProfZusatzprof additional;
  // Both names reach the same slot, so writing one overwrites the other.
  additional.SetInternLfdNr(8);
  EXPECT_EQ(additional.GetSSKVon(), 8);
  EXPECT_TRUE(additional.GetBitSet().none());
}

// A copy takes the slots with their number, however far a read has grown them; emptying leaves the 17 named.
TEST(ProfZusatzprof, CopiesItsSlotsAsTheyStandAndEmptiesThemToSeventeen) {
  Z_Tarv_ProfZusatzprof grown, copy;
  const int named = Stored(grown).Size();
  // Even a read through a const reference grows the array: index 20 needs 21 slots, four more than
  // the 17 named ones, which makes the 4 * 4 bytes below.
  EXPECT_EQ(std::as_const(grown).GetIntValues(20), 0);
  grown.SetFalzkzEinbaufalz(4);
  EXPECT_TRUE(grown.CopyDataTo(&copy));
  EXPECT_EQ(Stored(copy), Stored(grown));
  EXPECT_EQ(Stored(copy).Size(), named + 4 * 4);
  copy.SetEmpty();
  EXPECT_EQ(Stored(copy), Stored(Z_Tarv_ProfZusatzprof()));
}

TEST(ProfilSerienMap, SortsItsKeysIntoAList) {
  Z_TarvProfilSerienMap map;
  map.SetAt(L"P4", 1);
  map.SetAt(L"P2", 1);
  // The list already has two keys. The map's keys join them and the whole is sorted, so P2 ends up
  // between P1 and P3.
  Z_String_Array keys{L"P1", L"P3"};
  EXPECT_TRUE(map.GetSortetKeyListe(keys));
  EXPECT_EQ(keys, (Z_String_Array{L"P1", L"P2", L"P3", L"P4"}));
}

}  // namespace
}  // namespace tarv::test
