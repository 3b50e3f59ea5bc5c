// An unknown version is reported once per class in one load, however many rows carry it.

#include "support/Testing.h"
#include "tarv/reinforcement/ZTarvProfVstTabellenZeile.h"
#include "tarv/sashes/ZTarvFlgBeschlagEntry.h"
#include "tarv/sashes/ZTarvSerFlgZulBeschlag.h"
#include "tarv/series/ZTarvSerienAllg.h"

namespace tarv::test {
namespace {

using ::testing::MatchesRegex;

/// The class that each message names.
std::vector<std::string> Classes(const std::vector<std::string>& messages) {
  // The name is all that stands before the first colon. A message without a colon comes out whole,
  // since find then gives npos, so it fails the comparison instead of vanishing.
  std::vector<std::string> names;
  for (const std::string& message : messages) names.push_back(message.substr(0, message.find(':')));
  return names;
}

// Version 0 lies below the known range of 1 to 2 and each of the 10,000 rows carries it, yet a
// load gives one message. The second pass reads the same bytes into a new list and must report
// again, so the memory of what was reported may not outlive a load.
TEST(VersionReports, ComeOnceForAllRowsOfAListAndAgainInTheNextLoad) {
  constexpr int kRows = 10'000;
  Bytes bytes = Bytes().List(kRows);
  for (int i = 0; i < kRows; ++i) bytes.U8(0).Text("").Text("").Text("").Text("");
  Messages messages;
  for (int load = 0; load < 2; ++load) {
    Z_Tarv_BeschlagBedingungListe conditions;
    ASSERT_TRUE(Loads(conditions, bytes));
    EXPECT_EQ(conditions.Anzahl(), kRows);
    EXPECT_THAT(messages.Take(),
                ElementsAre(AllOf(::testing::StartsWith("Z_Tarv_BeschlagBedingung: archive version 0, "
                                                        "expected 1 to 2 (ZTarvFlgBeschlagEntry, line "),
                                  ::testing::EndsWith(")"))));
  }
}

TEST(VersionReports, ComeOncePerClassFromARecordAndAllThatItUnpacks) {
  // Except for the 1 that opens the blob, the version bytes in these nested pieces are unknown
  // ones. They make 1 list, 2 records, 2 entry lists, 4 entries, 4 condition lists and 8
  // conditions: 21 unknown versions, but six messages.
  const Bytes condition = Bytes().U8(3).Text("").Text("").I32(0).Text("").Text("");
  Bytes entry = Bytes().U8(5).Text("T").I32(1).U8(2).I32(2).Raw(condition).Raw(condition);
  entry.I64(9).I32(7).I32(1);
  const Bytes blob = Bytes().U8(1).U8(2).I32(2).Raw(entry).Raw(entry);
  const Bytes record = Bytes().U8(2).I64(1).I64(2).I64(3).I64(4).Text("").Text("").BlobField(blob);
  Messages messages;

  Z_Tarv_SerFlgZulBeschlagListe list;
  ASSERT_TRUE(Loads(list, Bytes().U8(2).I32(2).Raw(record).Raw(record)));
  ASSERT_EQ(list.Anzahl(), 2);
  Z_Tarv_BeschlagEntryListe& entries = *list.GetElementByIdx(1)->GetParameterListe();
  ASSERT_EQ(entries.Anzahl(), 2);
  EXPECT_EQ(entries[1].GetListeBedingungen()->Anzahl(), 2);
  // The order counts too: a holder's version is read before what it holds, so the outermost class
  // comes first.
  std::vector<std::string> expected = {"Z_Tarv_SerFlgZulBeschlagListe", "Z_Tarv_SerFlgZulBeschlag",
                                       "Z_Tarv_BeschlagEntryListe",     "Z_Tarv_BeschlagEntry",
                                       "Z_Tarv_BeschlagBedingungListe", "Z_Tarv_BeschlagBedingung"};
  EXPECT_EQ(Classes(messages.Take()), expected);

  Z_Tarv_SerFlgZulBeschlag alone;
  ASSERT_TRUE(Loads(alone, record));
  // Without the list around it the record loses the first name; the other five come again, as this
  // is another load.
  expected.erase(expected.begin());
  EXPECT_EQ(Classes(messages.Take()), expected);
}

TEST(VersionReports, ComeOncePerClassFromAMapAndFromARowWithTwoMaps) {
  const Bytes graduation = Bytes().U8(3).I32(800).I32(1);
  const Bytes graduations = Bytes().U8(2).I32(2).I32(5).Raw(graduation).I32(6).Raw(graduation);
  const std::vector<std::string> expected = {"Z_Tarv_VstStaffelungListe", "Z_Tarv_VstStaffelung"};
  Messages messages;
  Z_Tarv_VstStaffelungListe map;
  ASSERT_TRUE(Loads(map, graduations));
  EXPECT_EQ(map.Anzahl(), 2);
  EXPECT_EQ(Classes(messages.Take()), expected);

  Z_Tarv_ProfVstTabellenZeile row;
  const Bytes ids = Bytes().U8(3).I64(1).I64(2).Text("");
  // Two maps with two graduations each carry six unknown versions below the row, but add two
  // messages.
  ASSERT_TRUE(Loads(row, Bytes().Raw(ids).Raw(graduations).Raw(graduations).Text("").Text("")));
  EXPECT_EQ(row.GetHoehenStaffelungListe()->Anzahl(), 2);
  EXPECT_THAT(Classes(messages.Take()), ElementsAre("Z_Tarv_ProfVstTabellenZeile", expected[0], expected[1]));
}

TEST(VersionReports, ComeOncePerClassFromABlobThatTheHostUnpacks) {
  // Six rank maps of an unknown version.
  Bytes blob = Bytes().U8(3);
  for (int slot = 0; slot < 6; ++slot) blob.Text("");
  for (int slot = 0; slot < 6; ++slot) blob.I32(0);
  // Each map is version 2, a count of 0 and a number. The 1 written behind them comes back from
  // GetDoUfProfilKombi, which shows that the reader takes exactly these bytes for an unknown
  // version.
  for (int slot = 0; slot < 6; ++slot) blob.U8(2).I32(0).I32(100);
  blob.I32(1);
  Messages messages;
  Z_Tarv_SerienAllg series;
  series.SetDataFromArchive(blob.ToBlob(), Blob());
  EXPECT_EQ(series.GetDoUfProfilKombi(), 1);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("archive version 2, expected 1 (ZTarvMapSortAusfTab")));
}

}  // namespace
}  // namespace tarv::test
