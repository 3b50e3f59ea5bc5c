/*
 * Tests three records that accompany a sash and keep part of their data in numbered slots or in a
 * packed blob. Setters change the fields, SetzeBlobWerte packs them, and importing or loading
 * unpacks the blob the record holds, so a field set after the last packing is lost again. Other
 * tests build stored bytes by hand to check older layouts, unknown versions and input that ends
 * early. Several also check that filling a record leaves its bit set empty.
 */
#include "support/Testing.h"
#include "tarv/sashes/ZTarvSerFlgStulp.h"
#include "tarv/sashes/ZTarvSerFlgZusProf.h"
#include "tarv/sashes/ZTarvSerVbFlgProfDaten.h"

namespace tarv::test {
namespace {

TEST(SerFlgStulp, TakesItsBlobAndItsSlots) {
  Z_Tarv_SerFlgStulp double_sash;
  // The 3 behind the leading byte becomes the Stulpausfuehrung. The two short lists fill just the
  // first slots, while the arrays keep their full lengths of 10 and 18.
  double_sash.SetDataFromArchive(Bytes().U8(9).I32(3).ToBlob(), {L"a", L"b"}, {4, 5});
  EXPECT_EQ(double_sash.GetStulpausfuehrung(), 3);
  EXPECT_EQ(double_sash.GetOnline2(), L"b");
  EXPECT_EQ(double_sash.GetStandard(), 5);
  EXPECT_EQ(double_sash.GetStrValuesAnzahl(), 10);
  EXPECT_EQ(double_sash.GetIntValuesAnzahl(), 18);
  EXPECT_TRUE(double_sash.GetBitSet().none());
}

TEST(SerFlgStulp, AnImportWithoutBlobsKeepsTheSlotsAndUnpacksWhatIsHeld) {
  Z_Tarv_SerFlgStulp double_sash;
  double_sash.SetAktiv(1);
  double_sash.SetStulpausfuehrung(3);
  ASSERT_TRUE(double_sash.FromExchangeItem(Item(), nullptr));
  // Nothing has been packed yet, so unpacking resets this field to 0. Aktiv lives in a slot and
  // survives, as the item brings no slots either.
  EXPECT_EQ(double_sash.GetStulpausfuehrung(), 0);
  EXPECT_EQ(double_sash.GetAktiv(), 1);

  double_sash.SetStulpausfuehrung(4);
  double_sash.SetzeBlobWerte();
  // This 5 is set after packing and is not in the blob. The import unpacks the held blob and
  // brings back the 4.
  double_sash.SetStulpausfuehrung(5);
  ASSERT_TRUE(double_sash.FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(double_sash.GetStulpausfuehrung(), 4);
}

TEST(SerFlgZusProf, InternalNumberSharesASlot) {
  Z_Tarv_SerFlgZusProf additional;
  // The seventh number, index 6, serves both as InternLfdNr and as SSKVon, so writing one changes
  // the other. The bit set stays empty even after the setter.
  additional.SetDataFromArchive({0, 0, 0, 0, 0, 0, 5});
  EXPECT_EQ(additional.GetInternLfdNr(), 5);
  additional.SetInternLfdNr(9);
  EXPECT_EQ(additional.GetSSKVon(), 9);
  EXPECT_TRUE(additional.GetBitSet().none());
}

TEST(SerVbFlgProfDaten, ConvertsTheWholeOffsetOfVersion1) {
  // Version 1 stores the offset as a 32-bit integer, which loading turns into a double.
  Bytes up_to_offset = Bytes().U8(1).I64(1).I64(2).I64(3).I64(4).I32(5).I32(6).I32(7);
  up_to_offset.I64(8).Text("").Text("").I32(1).I64(9).Text("").Text("");
  Z_Tarv_SerVbFlgProfDaten composite;
  // The fields are appended to a copy, since Bytes grows in place and the shared beginning is
  // needed again below.
  ASSERT_TRUE(Loads(composite, Bytes(up_to_offset).I32(-3).Text("").Bool(false)));
  EXPECT_EQ(composite.GetVersatzmass(), -3.0);

  Messages messages;
  // A single byte stands where the offset needs four, so the load fails and the earlier -3.0 is
  // kept.
  EXPECT_FALSE(Loads(composite, up_to_offset.U8(12)));
  EXPECT_EQ(composite.GetVersatzmass(), -3.0);
}

TEST(SerVbFlgProfDaten, IgnoresWhatCarriesNoField) {
  Z_Tarv_SerVbFlgProfDaten composite;
  composite.SetDataFromArchive(Bytes().U8(1).ToBlob());
  // One blob is empty and the other has a leading byte followed by -1. Both imports succeed, and
  // the record must still store exactly like a new one.
  for (const Bytes& slots : {Bytes(), Bytes().U8(9).I32(-1)}) {
    EXPECT_TRUE(composite.FromExchangeItem(Item().With("archiv1", X_Blob(slots.ToBlob())), nullptr));
  }
  EXPECT_EQ(Stored(composite), Stored(Z_Tarv_SerVbFlgProfDaten()));
}

TEST(SerFlgStulp, StoresItsBlobAsLastPackedAndKeepsItWhenReadWithoutOne) {
  Z_Tarv_SerFlgStulp double_sash;
  double_sash.SetStulpausfuehrung(3);
  Z_Archive unsized;
  // Stored directly, the record writes its blob as last packed. Nothing was packed after setting
  // 3, so these bytes carry none; the bytes from Stored further down do.
  double_sash.StoreToArchive(unsized, nullptr);
  const Bytes without_blob(unsized);

  Z_Tarv_SerFlgStulp loaded;
  loaded.SetStulpausfuehrung(9);
  ASSERT_TRUE(Loads(loaded, without_blob));
  EXPECT_TRUE(loaded.GetDatenArchiv().IsNull());
  // With no blob in the bytes and none held, the 9 falls back to 0. Once a blob with 3 is held,
  // the same bytes leave it in place, and unpacking it replaces the unpacked 8 by 3.
  EXPECT_EQ(loaded.GetStulpausfuehrung(), 0);
  ASSERT_TRUE(Loads(loaded, Stored(double_sash)));
  loaded.SetStulpausfuehrung(8);
  ASSERT_TRUE(Loads(loaded, without_blob));
  EXPECT_EQ(loaded.GetStulpausfuehrung(), 3);
}

TEST(SlotRows, CopiesReplaceArraysThatGrew) {
  Z_Tarv_SerFlgStulp double_sash;
  // The results are dropped on purpose: asking for a slot past the end is what makes the array
  // grow. The copy from a new record has to bring the lengths back too, or the stored bytes would
  // differ.
  double_sash.GetIntValues(30);
  double_sash.GetStrValues(12);
  Z_Tarv_SerFlgStulp().CopyDataTo(&double_sash);
  EXPECT_EQ(Stored(double_sash), Stored(Z_Tarv_SerFlgStulp()));

  Z_Tarv_SerFlgZusProf additional;
  additional.GetIntValues(30);
  Z_Tarv_SerFlgZusProf().CopyDataTo(&additional);
  EXPECT_EQ(Stored(additional), Stored(Z_Tarv_SerFlgZusProf()));
}

TEST(SerFlgZusProf, ReadsAnUnknownVersionByTheNearestKnownLayout) {
  Messages messages;
  // The count 22 comes first, then the numbers 0 to 21, so each slot holds its own index and
  // StulpVar must read 21 from the last one.
  Bytes slots = Bytes().I32(22);
  for (int i = 0; i < 22; ++i) slots.I32(i);
  for (const auto& [version, montageart] : {std::pair{0, 4}, std::pair{3, 7}}) {
    Bytes bytes = Bytes().U8(version).I64(1).I64(2).I64(3).I64(4).I32(5).Text("a").I64(6).Text("f").Text("o");
    bytes.Raw(slots);
    // Montageart is stored from version 2 on. Version 0 is read like version 1, without it, so the
    // 4 set beforehand stays; version 3 is read like version 2 and takes the 7.
    if (version > 1) bytes.I32(7);
    Z_Tarv_SerFlgZusProf additional;
    additional.SetMontageart(4);
    ASSERT_TRUE(Loads(additional, bytes.Text("d"))) << version;
    EXPECT_EQ(additional.GetMontageart(), montageart);
    EXPECT_EQ(additional.GetStulpVar(), 21);
  }
  EXPECT_THAT(messages.Take(),
              ElementsAre(HasSubstr("version 0, expected 1 to 2"), HasSubstr("version 3, expected 1 to 2")));
}

TEST(SerVbFlgProfDaten, ReadsAnUnknownVersionByTheNearestKnownLayout) {
  Messages messages;
  Bytes up_to_offset = Bytes().I64(1).I64(2).I64(3).I64(4).I32(5).I32(6).I32(7);
  up_to_offset.I64(8).Text("").Text("").I32(1).I64(9).Text("").Text("");
  // Version 0 follows the layout of version 1 with a whole offset, version 3 that of version 2
  // with a double. Either load succeeds but leaves one report; a wrong choice of layout would
  // shift every field behind the offset.
  for (const auto& [version, offset] : {std::pair{0, Bytes().I32(12)}, std::pair{3, Bytes().F64(12.5)}}) {
    Z_Tarv_SerVbFlgProfDaten composite;
    ASSERT_TRUE(Loads(composite, Bytes().U8(version).Raw(up_to_offset).Raw(offset).Text("").Bool(false)));
    EXPECT_EQ(composite.GetVersatzmass(), version == 0 ? 12.0 : 12.5);
  }
  EXPECT_THAT(messages.Take(),
              ElementsAre(HasSubstr("version 0, expected 1 to 2"), HasSubstr("version 3, expected 1 to 2")));
}

TEST(SerVbFlgProfDaten, SharesItsBlobAndKeepsItWhenReadWithoutOne) {
  const Item fresh = Exported(Z_Tarv_SerVbFlgProfDaten());
  // Without a blob the item is still exported, with a null value, so the lookup finds it and can
  // ask IsNull.
  EXPECT_TRUE(fresh->GetItemValue(L"arcblob")->IsNull());

  const Blob data = Bytes().U8(3).ToBlob();
  Z_Tarv_SerVbFlgProfDaten composite;
  ASSERT_TRUE(composite.FromExchangeItem(Item().With("arcblob", X_Blob(data)), nullptr));
  EXPECT_EQ(composite.GetDatenArchiv(), data);
  EXPECT_EQ(Exported(composite)->GetItemValue(L"arcblob")->GetBlobValue(), data);
  // A new record stores no blob, and loading its bytes leaves the one already held.
  ASSERT_TRUE(Loads(composite, Stored(Z_Tarv_SerVbFlgProfDaten())));
  EXPECT_EQ(composite.GetDatenArchiv(), data);
  EXPECT_TRUE(composite.GetBitSet().none());
}

}  // namespace
}  // namespace tarv::test
