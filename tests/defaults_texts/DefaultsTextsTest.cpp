/*
 * Checks behaviour of the defaults and texts that a plain round trip of fields would not show:
 * normalised values, null dates, slot arrays of odd length, and blobs. VorbelegSonst and
 * VorbelegVst keep values both as members and packed in a blob, and the two can disagree until one
 * is packed into the other or unpacked from it. Many tests therefore depend on the order of their
 * calls: pack, edit, then see which side wins. The two classes also differ in what an empty or
 * short blob resets.
 */
#include "support/Testing.h"
#include "tarv/defaults_texts/ZTarvTexteDichtRahmenFlg.h"
#include "tarv/defaults_texts/ZTarvVorbelegAllg.h"
#include "tarv/defaults_texts/ZTarvVorbelegAnschl.h"
#include "tarv/defaults_texts/ZTarvVorbelegAusfuehrung.h"
#include "tarv/defaults_texts/ZTarvVorbelegSonst.h"
#include "tarv/defaults_texts/ZTarvVorbelegVst.h"

namespace tarv::test {
namespace {

// Only 1 and 2 survive; -1 and 3 both read back as 0, whichever of the three ways the value came
// in.
TEST(TexteDichtRahmenFlg, NormalisesItsAssignmentInSetterAndReaders) {
  for (const auto& [given, expected] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
    Z_Tarv_TexteDichtRahmenFlg set, loaded, imported;
    set.SetZuordnung(given);
    // The assignment is the second to last value of the stream and is written raw, so the loader
    // itself meets the -1 and the 3.
    ASSERT_TRUE(Loads(loaded, Bytes().U8(1).I64(1).I64(2).Text("").I32(7).Text("").I32(given).Text("")));
    ASSERT_TRUE(imported.FromExchangeItem(Item().With("zuord", X_Int32(given)), nullptr));
    for (const auto* text : {&set, &loaded, &imported}) EXPECT_EQ(text->GetZuordnung(), expected) << given;
  }
}

// An import takes a null date as no statement and keeps 29 February 2024, whereas a copy makes the
// target equal to its source and so wipes the date.
TEST(VorbelegAllg, ANullDateIsCopiedButNotImported) {
  Z_Tarv_VorbelegAllg undated, dated;
  dated.SetDatum(Z_Date(2024, 2, 29));
  ASSERT_TRUE(dated.FromExchangeItem(Exported(undated), nullptr));
  EXPECT_EQ(dated.GetDatum(), Z_Date(2024, 2, 29));
  undated.CopyDataTo(&dated);
  EXPECT_TRUE(Exported(dated)->GetItemValue(L"datum")->IsNull());
}

// The array starts with two texts, and index 2 is written past its end. Einleger has field number
// 5, which is slot 3 as the slots start at field 2; it reads as empty. When packed, the array
// holds four texts: a, b, c and that empty one.
TEST(VorbelegAnschl, TakesAnArrayOfAnyLength) {
  Z_Tarv_VorbelegAnschl joints;
  joints.SetDataFromArchive({L"a", L"b"});
  joints.SetAnschlValues(2, L"c");
  EXPECT_EQ(joints.GetAnschlValues(1), L"b");
  EXPECT_EQ(joints.GetEinleger(), L"");
  EXPECT_EQ(Bytes(*Exported(joints)->GetItemValue(L"archiv1")->GetBlobValue()),
            Bytes().U8(1).I32(4).Text("a").Text("b").Text("c").Text(""));
  EXPECT_TRUE(joints.GetBitSet().none());
  // This is the number of named slots, not the current length of the array, which is 4.
  EXPECT_EQ(joints.GetAnschlValuesAnzahl(), 37);
}

// Field number 10 is slot 5, so RolladenleisteBez and index 5 name the same text. The blob
// announces zero texts, yet the slot keeps its value: this class ignores a blob handed to
// SetDataFromArchive.
TEST(VorbelegAusfuehrung, ReachesItsSlotsByIndexAndTakesNoBlob) {
  Z_Tarv_VorbelegAusfuehrung finishes;
  finishes.SetAusfValues(5, L"Eiche");
  finishes.SetDataFromArchive(Bytes().U8(1).I32(0).ToBlob());
  EXPECT_EQ(finishes.GetRolladenleisteBez(), L"Eiche");
  EXPECT_EQ(finishes.GetAusfValues(5), L"Eiche");
  EXPECT_TRUE(finishes.GetBitSet().none());
}

void AddFactor(Z_Tarv_VorbelegSonst& defaults, int thickness, double value) {
  Z_Tarv_UfKorrekturFaktoren& factor = AddRow(*defaults.GetUfKorrekturFaktorenListe());
  factor.SetFuellungsDicke(thickness);
  factor.SetKorrekturFaktor(value);
}

/// The rows of the compare view, each as "number|own|other".
std::vector<std::string> Listing(Z_Tarv_VorbelegSonst& own, Z_Tarv_VorbelegSonst& other,
                                 bool only_differences) {
  // The call appends to three parallel arrays; the loop counts by the first and relies on the
  // others being as long.
  Z_String_Array numbers, own_texts, other_texts;
  EXPECT_TRUE(own.GetDetailEntryListe_UFFaktoren(&other, numbers, own_texts, other_texts, only_differences));
  std::vector<std::string> rows;
  for (int i = 0; i < numbers.Anzahl(); ++i) {
    rows.push_back((numbers[i] + L"|" + own_texts[i] + L"|" + other_texts[i]).ToUtf8());
  }
  return rows;
}

// The two blobs write their form number differently, one byte for VorbelegSonst and four for
// VorbelegVst. The initial factors of VorbelegVst are 1, not 0.
TEST(VorbelegBlobs, OfANewRecordHoldTheEmptyListAndTheEmptyValues) {
  Z_Tarv_VorbelegSonst defaults;
  Z_Tarv_VorbelegVst statics;
  defaults.SetzeBlobWerte();
  statics.SetListenInBlob();
  EXPECT_EQ(Bytes(*defaults.GetDatenArchiv()),
            Bytes().U8(5).Bool(false).Bool(false).Bool(false).List(0).Bool(false));
  EXPECT_EQ(Bytes(*statics.GetVorbelegVstArchiv()), Bytes().I32(4).List(0).F64(1).F64(1).I32(0).I32(0));
}

TEST(VorbelegSonst, UnpackingClearsWhatSwitchesTheBlobLacksButKeepsTheFactors) {
  // All four switches start as true and one factor is present. A blob of form 3 carries three
  // switches, so the fourth falls to false, but it has no list and the factor stays. Form 6 is
  // newer than the 5 that is written; its known part is still read, and its empty list removes the
  // factor.
  const struct {
    Blob blob;
    std::vector<bool> switches;
    int factors;
  } kCases[] = {
      {Blob(), {false, false, false, false}, 1},
      {Bytes().U8(0).Bool(true).ToBlob(), {true, false, false, false}, 1},
      {Bytes().U8(3).Bool(false).Bool(true).Bool(true).ToBlob(), {false, true, true, false}, 1},
      {Bytes().U8(6).Bool(false).Bool(false).Bool(true).List(0).Bool(true).ToBlob(),
       {false, false, true, true},
       0},
  };
  Messages messages;
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    Z_Tarv_VorbelegSonst defaults;
    defaults.SetBeschlagFalzBerechnung(true);
    defaults.SetMeldungDichtungsvariante(true);
    defaults.SetProfilstarkecheck(true);
    defaults.SetUfAuswertungAufdopplungKopplung(true);
    AddFactor(defaults, 24, 1);
    defaults.SetDataFromArchive(each.blob);
    EXPECT_EQ((std::vector{defaults.GetBeschlagFalzBerechnung(), defaults.GetMeldungDichtungsvariante(),
                           defaults.GetProfilstarkecheck(), defaults.GetUfAuswertungAufdopplungKopplung()}),
              each.switches);
    EXPECT_EQ(defaults.GetUfKorrekturFaktorenListe()->Anzahl(), each.factors);
    EXPECT_TRUE(defaults.GetBitSet().none());
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// Rows are paired by thickness: 24 is in both records, 36 and 48 in one each. The factors 0.95 and
// 0.95001 both show as 0.9500 and do not count as a difference. The null entry is skipped without
// using up a number, so 48 becomes row 3.
TEST(VorbelegSonst, ListsTheFactorsOfTwoRecordsSideBySide) {
  Z_Tarv_VorbelegSonst own, other;
  AddFactor(own, 24, 0.95);
  AddFactor(own, 36, 1);
  AddFactor(other, 24, 0.95001);
  other.GetUfKorrekturFaktorenListe()->AddTail(nullptr);
  AddFactor(other, 48, 1.125);
  EXPECT_THAT(Listing(own, other, false),
              ElementsAre("1|24 / 0.9500|24 / 0.9500", "2|36 / 1.0000|", "3||48 / 1.1250"));
  EXPECT_THAT(Listing(own, other, true), ElementsAre("2|36 / 1.0000|", "3||48 / 1.1250"));

  // Rows are appended, so "earlier" stays in front; the refused call with no other record adds
  // none.
  Z_String_Array numbers{L"earlier"}, own_texts, other_texts;
  EXPECT_FALSE(own.GetDetailEntryListe_UFFaktoren(nullptr, numbers, own_texts, other_texts, false));
  EXPECT_TRUE(own.GetDetailEntryListe_UFFaktoren(&own, numbers, own_texts, other_texts, false));
  EXPECT_EQ(numbers, (Z_String_Array{L"earlier", L"1", L"2"}));
}

TEST(VorbelegSonst, ListingKeepsUnsavedEditsAndUnpacksOnlyAPendingBlob) {
  Z_Tarv_VorbelegSonst edited;
  AddFactor(edited, 24, 1);
  // From here the blob of `edited` is out of date: it holds the factor for 24, but neither the one
  // for 36 nor the switch.
  edited.SetzeBlobWerte();
  AddFactor(edited, 36, 2);
  edited.SetProfilstarkecheck(true);

  Z_Tarv_VorbelegSonst pending_other, pending_own;
  pending_other.GetDatenArchiv() = pending_own.GetDatenArchiv() = edited.GetDatenArchiv();
  // Unpacking `edited` would lose its second factor and leave no difference to list. The row keeps
  // number 2 although row 1 is left out, as numbers are given before equal rows are dropped.
  EXPECT_THAT(Listing(edited, pending_other, true), ElementsAre("2|36 / 2.0000|"));
  EXPECT_THAT(Listing(pending_own, edited, true), ElementsAre("2||36 / 2.0000"));
  EXPECT_TRUE(edited.GetProfilstarkecheck());
}

// The row added first is gone in all four cases. An empty blob leaves the factor at 2.5 and the
// flag at 1, while form numbers -1 and 0 reset them to 1 and 0. In the last blob 3 is the other
// factor, so FaktorStulp reads 4 and the flag 6.
TEST(VorbelegVst, UnpackingAlwaysEmptiesTheListButResetsTheRestOnlyWithABlob) {
  const struct {
    Blob blob;
    double factor;
    int no_glass_load;
  } kCases[] = {
      {Blob(), 2.5, 1},
      {Bytes().I32(-1).ToBlob(), 1, 0},
      {Bytes().I32(0).ToBlob(), 1, 0},
      {Bytes().I32(5).List(0).F64(3).F64(4).I32(6).I32(7).ToBlob(), 4, 6},
  };
  Messages messages;
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    Z_Tarv_VorbelegVst statics;
    AddRow(*statics.GetRahmendurchbeigungListe());
    statics.SetFaktorStulp(2.5);
    statics.SetKeineGlaslastBerechnung(1);
    statics.SetDataFromArchive(each.blob);
    EXPECT_EQ(statics.GetRahmendurchbeigungListe()->Anzahl(), 0);
    EXPECT_EQ(statics.GetFaktorStulp(), each.factor);
    EXPECT_EQ(statics.GetKeineGlaslastBerechnung(), each.no_glass_load);
    EXPECT_TRUE(statics.GetBitSet().none());
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST(VorbelegVst, ABlobThatIsSetCountsOnlyOnceItIsUnpacked) {
  Z_Tarv_VorbelegVst source, target;
  source.SetFaktorStulp(2.5);
  source.SetListenInBlob();
  target.SetVorbelegVstArchiv(source.GetVorbelegVstArchiv());
  // Bit 14 is the blob's own, after the fourteen fields numbered 0 to 13.
  EXPECT_EQ(target.GetBitSet(), 1u << 14);
  EXPECT_EQ(target.GetFaktorStulp(), 1);

  // Storing without sizing first writes the blob as it was handed over; sizing packs the values held.
  const auto factor_read_back = [](const Bytes& bytes) {
    Z_Tarv_VorbelegVst read;
    EXPECT_TRUE(Loads(read, bytes));
    return read.GetFaktorStulp();
  };
  Z_Archive unsized;
  target.StoreToArchive(unsized, nullptr);
  EXPECT_EQ(factor_read_back(Bytes(unsized)), 2.5);
  // A second record is needed: sizing `target` would pack its factor of 1 over the blob that the
  // last step still has to unpack to 2.5.
  Z_Tarv_VorbelegVst sized;
  sized.SetVorbelegVstArchiv(source.GetVorbelegVstArchiv());
  EXPECT_EQ(factor_read_back(Stored(sized)), 1);

  target.GetListenFromBlob();
  EXPECT_EQ(target.GetFaktorStulp(), 2.5);
}

// With no blob in the item, the import unpacks the one held, and member edits that were not packed
// are lost. The first import finds an empty blob, which clears the switch; the second brings back
// the values packed before the later edits.
TEST(VorbelegSonst, AnImportWithoutItsBlobUnpacksTheBlobHeld) {
  Z_Tarv_VorbelegSonst defaults;
  defaults.SetProfilstarkecheck(true);
  ASSERT_TRUE(defaults.FromExchangeItem(Item(), nullptr));
  EXPECT_FALSE(defaults.GetProfilstarkecheck());

  defaults.SetProfilstarkecheck(true);
  defaults.SetzeBlobWerte();
  defaults.SetProfilstarkecheck(false);
  defaults.SetMeldungDichtungsvariante(true);
  ASSERT_TRUE(defaults.FromExchangeItem(Item().With("flag3", X_Int32(4)), nullptr));
  EXPECT_TRUE(defaults.GetProfilstarkecheck());
  EXPECT_FALSE(defaults.GetMeldungDichtungsvariante());
  EXPECT_EQ(defaults.GetFlgEinstKorrEbene(), 4);
}

}  // namespace
}  // namespace tarv::test
