/*
 * Tests what the system records do beyond their plain layout: when packed values and their blobs
 * are brought into line, how codes are normalised, and how arrays grow. Permitted profiles and the
 * coupling's width live twice, as an editable value and as a blob. SetzeBlobWerte or sizing writes
 * the value into the blob, and reading goes the other way, so the order of edit, packing and
 * storing decides what survives.
 */
#include "support/Testing.h"
#include "tarv/systems/ZTarvSysDichtGlas.h"
#include "tarv/systems/ZTarvSysKoppTab.h"
#include "tarv/systems/ZTarvSysKoppZusatzprof.h"
#include "tarv/systems/ZTarvSysSprossenTyp1.h"
#include "tarv/systems/ZTarvSysSprossenTyp2.h"
#include "tarv/systems/ZTarvSysSprossenTyp3.h"
#include "tarv/systems/ZTarvSysSprossenTyp5.h"
#include "tarv/systems/ZTarvSysSprossenVarAllg.h"
#include "tarv/systems/ZTarvSystemeAllg.h"

namespace tarv::test {
namespace {

/// A packed map in which one profile is permitted.
Bytes Permitting(std::string_view key) { return Bytes().U8(1).U8(1).I32(1).I32(20).Text(key).Bool(true); }

// Runs each test below for both classes that own a map of permitted profiles.
template <class R>
class PermittedProfilesOf : public testing::Test {};
using Owners = testing::Types<Z_Tarv_SystemeAllg, Z_Tarv_SysSprossenVarAllg>;
// The empty last argument stands for the optional name generator and avoids warnings about a
// variadic macro called without one.
TYPED_TEST_SUITE(PermittedProfilesOf, Owners, );

TYPED_TEST(PermittedProfilesOf, AreEditedInTheMapUntilPacked) {
  TypeParam record, other;
  other.SetZulProfil(L"old", true);
  other.SetZulProfil(L"gone", false);
  // The map is copied: renaming "old" in the record leaves it in the other, as the last line
  // checks.
  record.SetZulProf_Map(*other.GetZulProf_Map());
  record.TauscheZulProfil(L"old", L"new");
  EXPECT_TRUE(record.EntferneZulProfil(L"gone"));
  EXPECT_FALSE(record.EntferneZulProfil(L"gone"));
  // The edits so far have changed the map alone; no blob exists until the next step packs it.
  EXPECT_TRUE(record.GetZulProfileArchiv().IsNull());

  record.SetzeBlobWerte();
  EXPECT_EQ(Bytes(*record.GetZulProfileArchiv()), Permitting("new"));
  EXPECT_TRUE(record.GetBitSet().none());
  EXPECT_TRUE(other.GetZulProfil(L"old"));
}

TYPED_TEST(PermittedProfilesOf, ComeBeforeThePrintTextsInSetDataFromArchive) {
  TypeParam record;
  // Both arguments are blobs, so a swapped order would still compile. Different contents reveal
  // it.
  const Blob profiles = Permitting("A").ToBlob(), texts = Bytes().U8(9).ToBlob();
  record.SetDataFromArchive(profiles, texts);
  EXPECT_TRUE(record.GetZulProfil(L"A"));
  EXPECT_EQ(record.GetZulProfileArchiv(), profiles);
  EXPECT_EQ(record.GetDruckTextArchiv(), texts);
  EXPECT_TRUE(record.GetBitSet().none());
}

TYPED_TEST(PermittedProfilesOf, FollowABlobThatWasSetOnlyWhenCompared) {
  TypeParam record, other;
  record.SetZulProfileArchiv(Permitting("A").ToBlob());
  const auto changed = record.GetBitSet();
  // The map's bit is the highest: 19 of 20 in SystemeAllg, 14 of 15 in the variant.
  EXPECT_EQ(changed, 1u << (changed.size() - 1));
  EXPECT_FALSE(record.GetZulProfil(L"A"));

  // A copy holds the blob unread as well.
  TypeParam copy;
  record.CopyDataTo(&copy);
  other.SetZulProfil(L"A", true);
  // The argument's blob has to be read for this to hold, as its map was still without "A" above.
  EXPECT_TRUE(other.IsEqualZulProfMap(&record));
  EXPECT_TRUE(other.IsEqualZulProfMap(&copy));
}

TYPED_TEST(PermittedProfilesOf, TravelInTheBlobOfTheirLastPacking) {
  TypeParam record, reread;
  record.SetZulProfil(L"A", true);
  Z_Archive never_packed;
  record.StoreToArchive(never_packed, nullptr);
  ASSERT_TRUE(Loads(reread, Bytes(never_packed)));
  EXPECT_FALSE(reread.GetZulProfil(L"A"));

  TypeParam fresh;
  // Sizing packs the map, even an empty one, and so creates a blob with the count 0.
  fresh.GetArchiveSize(nullptr);
  EXPECT_EQ(Bytes(*fresh.GetZulProfileArchiv()), Bytes().U8(1).U8(1).I32(0).I32(20));
  EXPECT_TRUE(fresh.GetDruckTextArchiv().IsNull());
  EXPECT_TRUE(fresh.GetBitSet().none());
}

TYPED_TEST(PermittedProfilesOf, AreReloadedFromTheBlobHeldWhenAReaderBringsNone) {
  TypeParam record;
  const Blob profiles = Permitting("A").ToBlob(), texts = Bytes().U8(3).ToBlob();
  record.SetDataFromArchive(profiles, texts);
  record.SetZulProfil(L"B", true);
  // Stored without sizing, the empty record writes no blobs. The reader then keeps its own and
  // rebuilds the map from them, which drops "B".
  Z_Archive without_blobs;
  TypeParam().StoreToArchive(without_blobs, nullptr);
  ASSERT_TRUE(Loads(record, Bytes(without_blobs)));
  EXPECT_EQ(record.GetZulProfileArchiv(), profiles);
  EXPECT_EQ(record.GetDruckTextArchiv(), texts);
  EXPECT_TRUE(record.GetZulProfil(L"A"));
  EXPECT_FALSE(record.GetZulProfil(L"B"));

  record.SetZulProfil(L"B", true);
  ASSERT_TRUE(record.FromExchangeItem(Item().With("maparchiv", X_Blob()), nullptr));
  EXPECT_EQ(record.GetZulProfileArchiv(), profiles);
  EXPECT_FALSE(record.GetZulProfil(L"B"));

  // Without any blob, the map is left as it is.
  TypeParam plain;
  plain.SetZulProfil(L"B", true);
  ASSERT_TRUE(plain.FromExchangeItem(Item().With("maparchiv", X_Blob()), nullptr));
  EXPECT_TRUE(plain.GetZulProfileArchiv().IsNull());
  EXPECT_TRUE(plain.GetZulProfil(L"B"));
  EXPECT_TRUE(plain.GetBitSet().none());
}

TYPED_TEST(PermittedProfilesOf, KeepUnsavedEditsWhenCompared) {
  TypeParam record, other;
  record.SetDataFromArchive(Permitting("A").ToBlob(), Blob());
  record.CopyDataTo(&other);
  // "B" is in the map but not in the blob copied along. A comparison that reloaded from the blob
  // would lose it and find both equal.
  other.SetZulProfil(L"B", true);
  EXPECT_FALSE(record.IsEqualZulProfMap(&other));
  EXPECT_FALSE(record.IsEqualZulProfMap(nullptr));

  Z_String_Array keys, own_texts, other_texts;
  EXPECT_FALSE(record.GetDetailEntryListe_Profile(keys, own_texts, other_texts, nullptr, false));
  EXPECT_TRUE(record.GetDetailEntryListe_Profile(keys, own_texts, other_texts, &other, true));
  // "A" is permitted in both and is not listed. "B" is missing from the record and permitted in
  // the other.
  EXPECT_EQ(keys, Z_String_Array{L"B"});
  EXPECT_EQ(own_texts, Z_String_Array{L"LEERTEXT"});
  EXPECT_EQ(other_texts, Z_String_Array{L"ZST_JA"});
}

/// `bytes` with the int at `offset` replaced by `value`.
Bytes WithIntAt(const Bytes& bytes, int offset, int value) {
  // Kept in a variable so that the bytes viewed by subspan outlive the expression. For offset 17,
  // bytes 0 to 16 stay, four are replaced, and the rest resumes at 21.
  const Z_Archive archive = bytes.ToArchive();
  return bytes.First(offset).I32(value).Raw(Bytes(archive.Bytes().subspan(offset + 4)));
}

TEST(Systems, NormaliseTheirCodesInSetterAndBothReaders) {
  // The codes stand after the identifier and the profile group, and in the variant after its number too.
  const Bytes system_archive = Stored(Z_Tarv_SystemeAllg()),
              variant_archive = Stored(Z_Tarv_SysSprossenVarAllg());
  // Code 4 separates the two ranges: it becomes 1 for a system but stays 4 for a bar.
  const struct {
    int given, system_kind, bar_type;
  } kCases[] = {{-1, 1, 1}, {0, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 1, 4}, {6, 1, 6}, {7, 1, 1}};
  for (const auto& [given, system_kind, bar_type] : kCases) {
    SCOPED_TRACE(given);
    Z_Tarv_SystemeAllg system, imported_system, loaded_system;
    system.SetSystemKennung(given);
    ASSERT_TRUE(imported_system.FromExchangeItem(Item().With("kennung", X_Int32(given)), nullptr));
    // Offset 17 is the version byte plus 16 bytes for the two identifiers. The variant's number
    // adds 4, hence 21 below.
    ASSERT_TRUE(Loads(loaded_system, WithIntAt(system_archive, 17, given)));
    EXPECT_EQ(system.GetSystemKennung(), system_kind);
    EXPECT_EQ(imported_system.GetSystemKennung(), system_kind);
    EXPECT_EQ(loaded_system.GetSystemKennung(), system_kind);

    Z_Tarv_SysSprossenVarAllg variant, imported_variant, loaded_variant;
    variant.SetSprossenTyp(given);
    ASSERT_TRUE(imported_variant.FromExchangeItem(Item().With("art", X_Int32(given)), nullptr));
    ASSERT_TRUE(Loads(loaded_variant, WithIntAt(variant_archive, 21, given)));
    EXPECT_EQ(variant.GetSprossenTyp(), bar_type);
    EXPECT_EQ(imported_variant.GetSprossenTyp(), bar_type);
    EXPECT_EQ(loaded_variant.GetSprossenTyp(), bar_type);
  }
}

TEST(Systems, ReadTheirSlotBlobWhateverItsFirstByte) {
  Messages messages;
  Z_Tarv_SysDichtGlas seals;
  ASSERT_TRUE(
      seals.FromExchangeItem(Item().With("archiv1", X_Blob(Bytes().U8(9).I32(1).I32(5).ToBlob())), nullptr));
  EXPECT_EQ(seals.GetBldVglAus(), 5);

  Z_Tarv_SysSprossenTyp5 bar;
  // Each side has its own count, here 1, so reading the second array depends on the first being
  // read in full.
  const Bytes both_sides = Bytes().U8(7).I32(1).Text("a").I32(1).Text("b");
  ASSERT_TRUE(bar.FromExchangeItem(Item().With("archiv1", X_Blob(both_sides.ToBlob())), nullptr));
  EXPECT_EQ(bar.GetAn90RahmenLU1() + bar.GetAn90RahmenLU1InnProf(), L"ab");
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(SysDichtGlas, TakesAShortArrayAndGrowsItByIndex) {
  Z_Tarv_SysDichtGlas seals;
  seals.SetDataFromArchive(Z_Int32_Array{7, 8});
  seals.SetSysValues(2, 9);
  // Reading by index grows the array as well: index 3 adds a fourth entry, 0, which the export
  // then contains.
  EXPECT_EQ(seals.GetSysValues(3), 0);
  EXPECT_EQ(Bytes(*Exported(seals)->GetItemValue(L"archiv1")->GetBlobValue()),
            Bytes().U8(1).I32(4).I32(7).I32(8).I32(9).I32(0));
  // Counts the named slots, not the 4 entries held.
  EXPECT_EQ(seals.GetSysValuesAnzahl(), 24);
  EXPECT_TRUE(seals.GetBitSet().none());
}

TEST(SysDichtGlas, CopiesItsWholeArrayAndEmptiesItToTheNamedSlots) {
  Z_Tarv_SysDichtGlas seals, copy;
  // Index 29 makes 30 entries, six more than have names.
  seals.SetSysValues(29, 5);
  seals.CopyDataTo(&copy);
  const Bytes thirty = Bytes(*Exported(copy)->GetItemValue(L"archiv1")->GetBlobValue());
  EXPECT_EQ(thirty.Size(), 1 + 4 + 30 * 4);
  // An item without archiv1 leaves the array as it was.
  ASSERT_TRUE(copy.FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(Bytes(*Exported(copy)->GetItemValue(L"archiv1")->GetBlobValue()), thirty);

  copy.SetEmpty();
  EXPECT_EQ(Bytes(*Exported(copy)->GetItemValue(L"archiv1")->GetBlobValue()).Size(), 1 + 4 + 24 * 4);
  EXPECT_EQ(seals.GetSysValues(29), 5);
}

TEST(SysKoppTab, TakesItsWidthFromTheBlobThatItIsGiven) {
  Z_Tarv_SysKoppTab coupling;
  coupling.SetDataFromArchive(Bytes().U8(9).I32(250).ToBlob());
  EXPECT_EQ(coupling.GetVariableBreite(), 250);
  EXPECT_TRUE(coupling.GetBitSet().none());

  coupling.SetVariableBreite(300);
  // Reads the blob again, which still holds 250, so the 300 is lost unless SetzeBlobWerte comes
  // first, as below.
  coupling.GibBlobWerte();
  EXPECT_EQ(coupling.GetVariableBreite(), 250);

  coupling.SetVariableBreite(300);
  coupling.SetzeBlobWerte();
  coupling.GibBlobWerte();
  EXPECT_EQ(coupling.GetVariableBreite(), 300);
}

TEST(SysKoppTab, StoresTheBlobOfItsLastPackingAndKeepsOneThatItDoesNotRead) {
  Z_Tarv_SysKoppTab coupling, reread;
  coupling.SetVariableBreite(250);
  Z_Archive never_packed;
  coupling.StoreToArchive(never_packed, nullptr);
  ASSERT_TRUE(Loads(reread, Bytes(never_packed)));
  EXPECT_EQ(reread.GetVariableBreite(), 0);

  // Stored sizes first and so packs the 250, unlike the direct call above.
  ASSERT_TRUE(Loads(reread, Stored(coupling)));
  EXPECT_EQ(reread.GetVariableBreite(), 250);
  // This archive brings no blob, so the width read before remains.
  ASSERT_TRUE(Loads(reread, Bytes(never_packed)));
  EXPECT_EQ(reread.GetVariableBreite(), 250);
}

TEST(SysKoppZusatzprof, InternalNumberIsTheLowerSoundClass) {
  Z_Tarv_SysKoppZusatzprof profile;
  profile.SetInternLfdNr(7);
  EXPECT_EQ(profile.GetSSKVon(), 7);
  // The bit of SSKVon, number 13: both setters write one value.
  EXPECT_EQ(profile.GetBitSet(), 1u << 13);
  profile.SetSSKVon(9);
  EXPECT_EQ(profile.GetInternLfdNr(), 9);
}

// In the next four tests, slot 0 of each array comes from `SetDataFromArchive` and is read by index; slot 1
// is set by index and read by name.

TEST(SysSprossenTyp1, TakesItsArray) {
  Z_Tarv_SysSprossenTyp1 bar;
  bar.SetDataFromArchive(Z_String_Array{L"a"});
  bar.SetASValues(1, L"b");
  EXPECT_EQ(bar.GetASValues(0) + bar.GetAn90RahmenLU2(), L"ab");
  EXPECT_EQ(bar.GetASValuesAnzahl(), 24);
  EXPECT_TRUE(bar.GetBitSet().none());
}

TEST(SysSprossenTyp2, TakesOutsideInsideAndWeb) {
  Z_Tarv_SysSprossenTyp2 bar;
  // The three arrays have the same type; distinct letters show a mix-up.
  bar.SetDataFromArchive({L"a"}, {L"b"}, {L"c"});
  bar.SetASValuesAus(1, L"d");
  bar.SetASValuesInn(1, L"e");
  bar.SetASValuesSteg(1, L"f");
  EXPECT_EQ(bar.GetASValuesAus(0) + bar.GetASValuesInn(0) + bar.GetASValuesSteg(0), L"abc");
  EXPECT_EQ(bar.GetAn90RahmenLU2Aus() + bar.GetAn90RahmenLU2Inn() + bar.GetAn90RahmenLU2Steg(), L"def");
  EXPECT_TRUE(bar.GetBitSet().none());
}

TEST(SysSprossenTyp3, TakesBarThenFrame) {
  Z_Tarv_SysSprossenTyp3 bar;
  bar.SetDataFromArchive({L"a"}, {L"b"});
  bar.SetASValues(1, L"c");
  bar.SetASValuesRahmen(1, L"d");
  EXPECT_EQ(bar.GetASValues(0) + bar.GetASValuesRahmen(0), L"ab");
  EXPECT_EQ(bar.GetAn90RahmenLU2() + bar.GetAn90RahmenLU2RahProf(), L"cd");
  // Eight slots for the frame, against 24 for the bar.
  EXPECT_EQ(bar.GetASValuesRahmenAnzahl(), 8);
  EXPECT_TRUE(bar.GetBitSet().none());
}

TEST(TwoSidedBar, TakesOutsideThenInside) {
  Z_Tarv_SysSprossenTyp5 bar;
  bar.SetDataFromArchive({L"a"}, {L"b"});
  bar.SetASValuesAus(1, L"c");
  bar.SetASValuesInn(1, L"d");
  EXPECT_EQ(bar.GetASValuesAus(0) + bar.GetASValuesInn(0), L"ab");
  EXPECT_EQ(bar.GetAn90RahmenLU2() + bar.GetAn90RahmenLU2InnProf(), L"cd");
  EXPECT_EQ(bar.GetASValuesAusAnzahl(), 24);
  EXPECT_EQ(bar.GetASValuesInnAnzahl(), 24);
  EXPECT_TRUE(bar.GetBitSet().none());
}

TEST(SysSprossenTyp3, KeepsEinstandRahmenInMemoryOnly) {
  Z_Tarv_SysSprossenTyp3 bar, other;
  bar.SetEinstandRahmen(12.5);
  // The 64-bit constant is needed because bit 37 does not fit a 32-bit unsigned.
  EXPECT_EQ(bar.GetBitSet(), 1ull << 37);
  bar.CopyDataTo(&other);
  EXPECT_EQ(other.GetEinstandRahmen(), 0);

  // Loading, importing and emptying all pass the value by, so 12.5 outlasts the three.
  ASSERT_TRUE(Loads(bar, Stored(other)));
  ASSERT_TRUE(bar.FromExchangeItem(Exported(other), nullptr));
  bar.SetEmpty();
  EXPECT_EQ(bar.GetEinstandRahmen(), 12.5);
}

}  // namespace
}  // namespace tarv::test
