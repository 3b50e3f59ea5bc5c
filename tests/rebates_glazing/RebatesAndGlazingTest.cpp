/*
 * Checks how the sash measures, the glazing headers and the glazing rows keep a packed blob and
 * its unpacked values in step. A record holds both at once, and an edit to the values leaves the
 * blob stale until the record packs again. The tests let the two differ on purpose, then load,
 * import, copy or empty the record and see which side wins. Archives are built byte by byte, so
 * versions that the classes no longer write can be read as well.
 */
#include <cmath>

#include "support/Testing.h"
#include "tarv/rebates_glazing/ZTarvFalzkzFlgFalzMass.h"
#include "tarv/rebates_glazing/ZTarvVGlasTab.h"
#include "tarv/rebates_glazing/ZTarvVGlasTabAllg.h"
#include "tarv/rebates_glazing/ZTarvVGlasVarAllg.h"

namespace tarv::test {
namespace {

using Correction = Z_Tarv_FalzkzFluegelEinstandKorrekturen;

// A blob here is a version byte, then the list with its version byte and row count, then per row a
// version byte and two doubles. Blob version 255 and list version 0 pass silently. List version 2
// and row version 2 are reported, yet the row behind them is still read. A count of -1 yields no
// rows, and its report names byte 2 because the two version bytes come before it.
TEST(FalzkzFlgFalzMass, UnpacksAnyBlobVersionAndReadsOnAfterUnknownListAndRowVersions) {
  const struct {
    Bytes blob;
    std::vector<double> corrections;
    std::vector<std::string> reports;
  } kCases[] = {
      {Bytes().U8(255).U8(0).I32(1).U8(1).F64(900).F64(2), {2}, {}},
      {Bytes().U8(1).U8(2).I32(1).U8(1).F64(900).F64(3),
       {3},
       {"Z_Tarv_FalzkzFluegelEinstandKorrekturenListe: archive version 2, expected 0 to 1"}},
      {Bytes().U8(1).U8(1).I32(1).U8(2).F64(900).F64(4),
       {4},
       {"Z_Tarv_FalzkzFluegelEinstandKorrekturen: archive version 2, expected 1"}},
      {Bytes().U8(1).U8(1).I32(-1).U8(1).F64(900).F64(5), {}, {"byte 2 of a blob: a count is negative"}},
  };
  for (const auto& each : kCases) {
    // The distance from the start of the array gives the index of the case in a failure message.
    SCOPED_TRACE(&each - kCases);
    Messages messages;
    Z_Tarv_FalzkzFlgFalzMass measures;
    auto& corrections = *measures.GetFalzkzFluegelEinstandKorrekturenListe();
    // This default row must be gone afterwards, which shows that unpacking replaces the list and
    // does not append to it.
    AddRow(corrections);
    const Blob blob = each.blob.ToBlob();
    measures.SetDataFromArchive(blob);
    // The blob is kept as it came, even in the case where its list could not be read.
    EXPECT_EQ(measures.GetArcBlob().GetValue(), blob);
    EXPECT_EQ(Column(corrections, &Correction::GetKorrekturMass), each.corrections);
    const std::vector<std::string> reports = messages.Take();
    // The sizes must agree before the loop, which indexes the expected reports by the position of
    // the actual ones.
    ASSERT_EQ(reports.size(), each.reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_THAT(reports[i], HasSubstr(each.reports[i]));
  }

  Z_Tarv_FalzkzFlgFalzMass measures;
  AddRow(*measures.GetFalzkzFluegelEinstandKorrekturenListe());
  // A null blob clears the list as well.
  measures.SetDataFromArchive(Blob());
  EXPECT_EQ(measures.GetFalzkzFluegelEinstandKorrekturenListe()->Anzahl(), 0);
}

/// A measure record up to the place of its blob, in the version given.
Bytes SashRebate(int version, std::int64_t id = 1, std::int64_t references = 2) {
  // The order is version, identifier, two references, eight measures, then online, kennung and the
  // modification date. The presence flag of the blob would come next, so a caller can stop here
  // for version 1 or append a flag or a blob.
  Bytes bytes = Bytes().U8(version).I64(id).I64(references).I64(references);
  for (int measure = 0; measure < 8; ++measure) bytes.F64(0);
  return bytes.Text("").I32(0).Text("");
}

// A fresh record has identifier 0 and kNoEntry in both references. Storing packs the list first,
// and an empty list becomes a real blob of version 1 with no rows, not a null one.
TEST(FalzkzFlgFalzMass, PacksAnEmptyListToo) {
  Z_Tarv_FalzkzFlgFalzMass measures;
  const Bytes empty = Bytes().U8(1).List(0);
  EXPECT_EQ(Stored(measures), SashRebate(2, 0, kNoEntry.ToInt64()).BlobField(empty));
  EXPECT_EQ(Bytes(*measures.GetArcBlob().GetValue()), empty);
}

// Version 1 ends before the blob, so the list keeps both rows, 900 and 1200. In version 2 a false
// flag means that no blob follows, and the list is rebuilt from the held blob, which knows 900
// alone. Versions 0 and 3 are reported: 0 is read without a blob, 3 in the layout of version 2.
TEST(FalzkzFlgFalzMass, UnpacksTheBlobThatItHoldsFromVersion2On) {
  const Bytes other = Bytes().U8(1).List(1).U8(1).F64(5).F64(0);
  const struct {
    Bytes archive;
    std::vector<double> corrections;
    bool reported = false;
    bool keeps_blob = true;
  } kCases[] = {
      {SashRebate(1), {900, 1200}},  // Neither blob nor list is touched.
      {SashRebate(0), {900, 1200}, true},
      {SashRebate(2).Bool(false), {900}},                  // The held blob comes back.
      {SashRebate(3).BlobField(other), {5}, true, false},  // Read as version 2.
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    Messages messages;
    Z_Tarv_FalzkzFlgFalzMass measures;
    auto& corrections = *measures.GetFalzkzFluegelEinstandKorrekturenListe();
    AddRow(corrections).SetBisFeldMass(900);
    // Packing between the two additions makes the sources distinguishable: the blob has one row,
    // the list two.
    measures.SetBlobWerte();
    const Blob held = measures.GetArcBlob().GetValue();
    AddRow(corrections).SetBisFeldMass(1200);
    ASSERT_TRUE(Loads(measures, each.archive));
    EXPECT_EQ(measures.GetArcBlob().GetValue() == held, each.keeps_blob);
    EXPECT_EQ(Column(corrections, &Correction::GetBisFeldMass), each.corrections);
    EXPECT_THAT(messages.Take(), SizeIs(each.reported ? 1 : 0));
  }
}

// Export packs the list. The 40 bytes are 1 for the blob version, 5 for the list header and 17 for
// each of the two rows.
TEST(FalzkzFlgFalzMass, ImportWithoutABlobRereadsTheOneItHolds) {
  Z_Tarv_FalzkzFlgFalzMass measures;
  auto& corrections = *measures.GetFalzkzFluegelEinstandKorrekturenListe();
  for (const double size : {900, 1200}) AddRow(corrections).SetBisFeldMass(size);
  Exported(measures);
  EXPECT_EQ(Bytes(*measures.GetArcBlob().GetValue()).Size(), 40);

  // A missing blob and a null blob are treated alike. The row of 1500 was added after packing, so
  // rereading the blob drops it in both passes, while the other value of the item is still taken
  // over.
  for (const bool null_blob : {false, true}) {
    AddRow(corrections).SetBisFeldMass(1500);
    Item item;
    if (null_blob) item.With("arcblob", X_Blob());
    ASSERT_TRUE(measures.FromExchangeItem(item.With("kennung", X_Int32(-7)), nullptr));
    EXPECT_EQ(Column(corrections, &Correction::GetBisFeldMass), (std::vector<double>{900, 1200}));
    EXPECT_EQ(measures.GetBerechnungUeber(), -7);
  }
}

// Callers may keep a pointer to the list of the target, so copying must refill that same object.
// Its two earlier rows make way for the one from the source.
TEST(FalzkzFlgFalzMass, CopiesIntoTheListItHoldsAndSharesTheBlobUntilOnePacks) {
  Z_Tarv_FalzkzFlgFalzMass source, target;
  AddRow(*source.GetFalzkzFluegelEinstandKorrekturenListe()).SetKorrekturMass(3);
  source.SetBlobWerte();
  auto* held = target.GetFalzkzFluegelEinstandKorrekturenListe();
  AddRow(*held);
  AddRow(*held);

  ASSERT_TRUE(source.CopyDataTo(&target));
  ASSERT_EQ(target.GetFalzkzFluegelEinstandKorrekturenListe(), held);
  EXPECT_THAT(Column(*held, &Correction::GetKorrekturMass), ElementsAre(3));
  // A row added to the target must not appear in the source, so the rows themselves are not
  // shared.
  AddRow(*held);
  EXPECT_EQ(source.GetFalzkzFluegelEinstandKorrekturenListe()->Anzahl(), 1);
  EXPECT_EQ(target.GetArcBlob().GetValue(), source.GetArcBlob().GetValue());
  // Packing gives the target a new blob and leaves the source's blob with its single row.
  target.SetBlobWerte();
  EXPECT_NE(target.GetArcBlob().GetValue(), source.GetArcBlob().GetValue());
  EXPECT_EQ(Bytes(*source.GetArcBlob().GetValue()), Bytes().U8(1).List(1).U8(1).F64(0).F64(3));
}

TEST(FalzkzFlgFalzMass, EmptiedCorrectionsDoNotComeBack) {
  Z_Tarv_FalzkzFlgFalzMass measures;
  AddRow(*measures.GetFalzkzFluegelEinstandKorrekturenListe());
  measures.SetBlobWerte();
  measures.SetEmpty();
  EXPECT_TRUE(measures.GetArcBlob().IsNull());
  // If SetEmpty had left the blob in place, this unpacking would bring the old row back.
  measures.GetBlobWerte();
  EXPECT_EQ(measures.GetFalzkzFluegelEinstandKorrekturenListe()->Anzahl(), 0);
}

TEST(FalzkzFluegelEinstandKorrekturen, ComparesExactlyAndByPosition) {
  Z_Tarv_FalzkzFluegelEinstandKorrekturenListe longer, shorter;
  for (const double measure : {1.5, 2.5}) AddRow(longer).SetKorrekturMass(measure);
  AddRow(shorter).SetKorrekturMass(1.5);
  // The shorter list matches the start of the longer one, so comparing just the common rows would
  // wrongly call them equal.
  EXPECT_FALSE(shorter.IsEqual(&longer));
  EXPECT_FALSE(longer.IsEqual(nullptr));

  const std::unique_ptr<Z_Tarv_FalzkzFluegelEinstandKorrekturenListe> copy(longer.CreateCopy());
  EXPECT_TRUE(longer.IsEqual(copy.get()));
  (*copy)[1].SetKorrekturMass(std::nextafter(2.5, 3.0));
  // The next double above 2.5 already counts as different, so there is no tolerance.
  EXPECT_FALSE(longer.IsEqual(copy.get()));
  (*copy)[1].SetKorrekturMass(2.5);
  (*copy)[0].SetBisFeldMass(std::nan(""));
  // NaN is unequal to itself. The list therefore differs even from itself, which rules out a
  // shortcut by address.
  EXPECT_FALSE(copy->IsEqual(copy.get()));
}

// Taking the texts through SetDataFromArchive stores the blob whole and sets no change bit.
TEST(GlazingHeaders, TakePrintTextsWithoutMarkingThem) {
  const auto check = [](auto&& header) {
    const Blob texts = Bytes().U8(1).ToBlob();
    header.SetDataFromArchive(texts);
    EXPECT_EQ(header.GetDruckTextArchiv(), texts);
    EXPECT_TRUE(header.GetBitSet().none());
  };
  check(Z_Tarv_VGlasTabAllg());
  check(Z_Tarv_VGlasVarAllg());
}

TEST(GlazingHeaders, KeepTheirPrintTextsWhereNoneComes) {
  const auto check = [](auto&& header) {
    const Blob texts = Bytes().U8(1).ToBlob();
    header.SetDruckTextArchiv(texts);
    // The lone false flag stands for a null date, and the empty text after it is the modification
    // date. The flag of the print texts follows that, and the load below adds it as false.
    const Bytes fields =
        Bytes().U8(1).I64(1).I64(2).Text("K").Text("").I32(0).Text("").Text("").Bool(false).Text("");
    ASSERT_TRUE(Loads(header, Bytes(fields).Bool(false)));
    EXPECT_EQ(header.GetDruckTextArchiv(), texts);
    ASSERT_TRUE(header.FromExchangeItem(Item().With("txtarchiv", X_Blob()), nullptr));
    EXPECT_EQ(header.GetDruckTextArchiv(), texts);

    // A null date and a null blob travel as null values.
    header.SetEmpty();
    const Item item = Exported(header);
    EXPECT_TRUE(item->GetItemValue(L"txtarchiv")->IsNull());
    EXPECT_TRUE(item->GetItemValue(L"datum")->IsNull());
  };
  check(Z_Tarv_VGlasTabAllg());
  check(Z_Tarv_VGlasVarAllg());
}

// The inner version is a four-byte integer here, unlike the single byte in the blob of the sash
// measures.
Bytes GlazingCode(int code) { return Bytes().I32(1).I32(code); }

/// A glazing row for glass of 24, up to the place of its blob; in versions below 2 the thickness is an int.
Bytes OldGlazingRow(int version = 1) {
  Bytes bytes = Bytes().U8(version).I64(1).I64(2).I64(3).I64(4);
  if (version < 2) {
    bytes.I32(24);
  } else {
    bytes.F64(24);
  }
  // The seven profile references get the numbers 1 to 7, and the two integers after the text
  // differ too, so a shifted read shows up.
  for (int profile = 1; profile <= 7; ++profile) bytes.I64(profile);
  return bytes.Text("A").I32(15).I32(16).Text("");
}

// An int takes four bytes and a double eight. Reading the wrong type would shift the fields behind
// it, which the value 16 and the code 5 would reveal. Versions 0 and 3 are each reported once but
// still read, 0 with the int and 3 with the double.
TEST(VGlasTab, ReadsTheThicknessOfVersionsBelow2AsAWholeNumber) {
  for (const int version : {0, 1, 3}) {
    SCOPED_TRACE(version);
    Messages messages;
    Z_Tarv_VGlasTab row;
    ASSERT_TRUE(Loads(row, OldGlazingRow(version).BlobField(GlazingCode(5))));
    EXPECT_EQ(row.GetGlasdicke(), 24.0);
    EXPECT_EQ(row.GetEinstandGlasleiste(), 16);
    EXPECT_EQ(row.GetVerglasungskennung(), 5);
    EXPECT_THAT(messages.Take(), SizeIs(version == 1 ? 0 : 1));
  }
}

TEST(VGlasTab, StoresTheBlobAsLastPacked) {
  Z_Tarv_VGlasTab row, loaded;
  row.SetVerglasungskennung(7);
  EXPECT_TRUE(row.GetBitSet().none());
  // StoreToArchive by itself does not pack, so the blob is still null and the code 7 is lost on
  // the way. Stored further down packs first and carries it over.
  Z_Archive unpacked;
  row.StoreToArchive(unpacked, nullptr);
  ASSERT_TRUE(Loads(loaded, Bytes(unpacked)));
  EXPECT_TRUE(loaded.GetBlobArchiv().IsNull());
  EXPECT_EQ(loaded.GetVerglasungskennung(), 0);

  ASSERT_TRUE(Loads(loaded, Stored(row)));
  EXPECT_EQ(Bytes(*row.GetBlobArchiv()), GlazingCode(7));
  EXPECT_EQ(loaded.GetVerglasungskennung(), 7);
}

TEST(VGlasTab, ImportWithoutABlobRereadsTheOneItHolds) {
  Z_Tarv_VGlasTab row;
  ASSERT_TRUE(row.FromExchangeItem(Item().With("imass1", X_Int32(4)), nullptr));
  EXPECT_TRUE(row.GetBlobArchiv().IsNull());
  ASSERT_TRUE(row.FromExchangeItem(Item().With("arcblob", X_Blob(GlazingCode(5).ToBlob())), nullptr));
  EXPECT_EQ(row.GetVerglasungskennung(), 5);

  // The 8 is never packed, so the next import without a blob overwrites it with the 5 from the
  // held one.
  row.SetVerglasungskennung(8);
  ASSERT_TRUE(row.FromExchangeItem(Item().With("imass1", X_Int32(4)), nullptr));
  EXPECT_EQ(row.GetVerglasungskennung(), 5);
  EXPECT_TRUE(row.GetBitSet().none());
}

// The first archive ends before the presence flag, the second has the flag set to false. Both
// unpack what the row holds: with no blob the code falls back from 7 to 0, and with a held blob it
// becomes 9.
TEST(VGlasTab, UnpacksWhatItHoldsWhenTheArchiveHasNoBlob) {
  for (const Bytes& bytes : {OldGlazingRow(), Bytes(OldGlazingRow().Bool(false))}) {
    Z_Tarv_VGlasTab row;
    row.SetVerglasungskennung(7);
    ASSERT_TRUE(Loads(row, bytes));
    EXPECT_EQ(row.GetVerglasungskennung(), 0);

    row.SetBlobArchiv(GlazingCode(9).ToBlob());
    // Setting the blob marks bit 15 but does not unpack it, so the code stays 0 until the next
    // load.
    EXPECT_EQ(row.GetVerglasungskennung(), 0);
    EXPECT_EQ(row.GetBitSet(), 1u << 15);
    ASSERT_TRUE(Loads(row, bytes));
    EXPECT_EQ(row.GetVerglasungskennung(), 9);
  }
}

// Both the blob and the value unpacked from it have to change hands, or a later unpacking would
// return the 9.
TEST(VGlasTab, CopyingAndEmptyingLeaveNoOldBlobBehind) {
  Z_Tarv_VGlasTab source, target;
  source.SetDataFromArchive(GlazingCode(5).ToBlob());
  target.SetDataFromArchive(GlazingCode(9).ToBlob());
  EXPECT_TRUE(target.GetBitSet().none());
  source.CopyDataTo(&target);
  EXPECT_EQ(target.GetBlobArchiv(), source.GetBlobArchiv());
  EXPECT_EQ(target.GetVerglasungskennung(), 5);

  target.SetEmpty();
  EXPECT_TRUE(target.GetBlobArchiv().IsNull());
}

}  // namespace
}  // namespace tarv::test
