// catalogue.tarv was put together byte by byte, not written by the library. It holds a list of one series
// frame and a list of one package entry, whose base state is the archive of a profile's dimensions. It must
// never change: it stands for the files that hosts have stored.

#include <fstream>
#include <iterator>

#include "support/Testing.h"
#include "tarv/tarv.h"

namespace tarv::test {
namespace {

TEST(Fixture, IsReadAndWrittenToTheSameBytesOnEveryPlatform) {
  std::ifstream file(TARV_FIXTURE, std::ios::binary);
  const std::vector<char> content(std::istreambuf_iterator<char>(file), {});
  Z_Archive archive(std::as_bytes(std::span(content)));
  Z_Tarv_SerBldListe frames;
  Z_Tarv_DiffEntryListe entries;
  frames.LoadFromArchive(archive, nullptr);
  entries.LoadFromArchive(archive, nullptr);
  ASSERT_FALSE(archive.HasFailed());
  EXPECT_EQ(Stored(frames).Raw(Stored(entries)), Bytes(archive));

  Z_Tarv_SerBld* frame = frames.GetElementByKey(L"tür");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetBearbeiter().ToWide(), L"Łukasz");
  EXPECT_EQ(frame->GetDatum(), Z_Date(2024, 2, 29));
  EXPECT_TRUE(frame->GetZulProfil(L"Zarge"));

  const Bytes state(*entries.GetElementByIdx(0)->GetBaseBOArchive());
  Z_Tarv_ProfMasse measures;
  ASSERT_TRUE(Loads(measures, state));
  EXPECT_EQ(Stored(measures), state);
  const Z_Tarv_Baugruppen_Profil& component = (*measures.GetBaugruppenProfileListe())[0];
  EXPECT_EQ(component.GetProfilKey().ToWide(), L"Flügel \U0001FA9F");
  EXPECT_EQ((*component.GetEckVerbListe())[0].GetWaagFormel(), L"B − 2×F");
}

TEST(Catalogue, HasEveryRecordClass) { EXPECT_THAT(AllRecords(), SizeIs(83)); }

}  // namespace
}  // namespace tarv::test
