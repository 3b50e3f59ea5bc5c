#include "support/Testing.h"
#include "tarv/sashes/ZTarvSerFlgStulp.h"
#include "tarv/sashes/ZTarvSerFlgZusProf.h"
#include "tarv/sashes/ZTarvSerVbFlgProfDaten.h"

namespace tarv::test {
namespace {

TEST(SerFlgStulp, TakesItsBlobAndItsSlots) {
  Z_Tarv_SerFlgStulp double_sash;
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
  EXPECT_EQ(double_sash.GetStulpausfuehrung(), 0);
  EXPECT_EQ(double_sash.GetAktiv(), 1);

  double_sash.SetStulpausfuehrung(4);
  double_sash.SetzeBlobWerte();
  double_sash.SetStulpausfuehrung(5);
  ASSERT_TRUE(double_sash.FromExchangeItem(Item(), nullptr));
  EXPECT_EQ(double_sash.GetStulpausfuehrung(), 4);
}

TEST(SerFlgZusProf, InternalNumberSharesASlot) {
  Z_Tarv_SerFlgZusProf additional;
  additional.SetDataFromArchive({0, 0, 0, 0, 0, 0, 5});
  EXPECT_EQ(additional.GetInternLfdNr(), 5);
  additional.SetInternLfdNr(9);
  EXPECT_EQ(additional.GetSSKVon(), 9);
  EXPECT_TRUE(additional.GetBitSet().none());
}

TEST(SerVbFlgProfDaten, ConvertsTheWholeOffsetOfVersion1) {
  Bytes up_to_offset = Bytes().U8(1).I64(1).I64(2).I64(3).I64(4).I32(5).I32(6).I32(7);
  up_to_offset.I64(8).Text("").Text("").I32(1).I64(9).Text("").Text("");
  Z_Tarv_SerVbFlgProfDaten composite;
  ASSERT_TRUE(Loads(composite, Bytes(up_to_offset).I32(-3).Text("").Bool(false)));
  EXPECT_EQ(composite.GetVersatzmass(), -3.0);

  Messages messages;
  EXPECT_FALSE(Loads(composite, up_to_offset.U8(12)));
  EXPECT_EQ(composite.GetVersatzmass(), -3.0);
}

TEST(SerVbFlgProfDaten, IgnoresWhatCarriesNoField) {
  Z_Tarv_SerVbFlgProfDaten composite;
  composite.SetDataFromArchive(Bytes().U8(1).ToBlob());
  for (const Bytes& slots : {Bytes(), Bytes().U8(9).I32(-1)}) {
    EXPECT_TRUE(composite.FromExchangeItem(Item().With("archiv1", X_Blob(slots.ToBlob())), nullptr));
  }
  EXPECT_EQ(Stored(composite), Stored(Z_Tarv_SerVbFlgProfDaten()));
}

}  // namespace
}  // namespace tarv::test
