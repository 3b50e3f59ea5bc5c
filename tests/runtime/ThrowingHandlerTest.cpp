// A host's error handler may throw. The library reports while it writes and reads, so each report must come
// after the archive is marked for what went wrong: the exception then leaves it as a returning handler does.

#include <cstdint>
#include <memory>

#include "support/Testing.h"
#include "support/Throwing.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/profiles/ZTarvProfileAllg.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombination.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"

namespace tarv::test {
namespace {

/// An archive that a refused write has cut short, as the default handler reports it.
Z_Archive CutShort() {
  Messages messages;
  Z_Archive archive;
  archive.StoreInt32(1);
  archive.Claim(SIZE_MAX);
  return archive;
}

/// After the report: nothing more is written into the archive or read from it, and nothing more is reported.
void ExpectRefusesFurtherWrites(Z_Archive& archive) {
  const Bytes held(archive);
  const int at = archive.CurrentIdx();
  const std::byte* claimed = nullptr;
  bool admitted = true;
  int loaded = -1;
  EXPECT_NO_THROW({
    archive.StoreInt32(8);
    archive.StoreText(std::string(200, 'a'));
    claimed = archive.Claim(1);
    admitted = archive.Admits(0);
    Store(archive, Bytes().U8(1).ToBlob(), nullptr);
    loaded = archive.LoadInt32();
  });
  EXPECT_EQ(claimed, nullptr);
  EXPECT_FALSE(admitted);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(archive.CurrentIdx(), at);
  EXPECT_TRUE(Bytes(archive) == held) << "nothing more is written";
}

TEST(ThrowingHandler, LeavesARefusedWriteFailedAndCutShort) {
  const struct {
    const char* what;
    void (*write)(const Blob& archive);
    bool cuts_short = true;
  } kCases[] = {
      {"a claim whose end would wrap around", [](const Blob& archive) { archive->Claim(SIZE_MAX); }},
      {"a claim past the largest archive", [](const Blob& archive) { archive->Claim(kLargestArchive); }},
      {"a size that cannot be given", [](const Blob& archive) { archive->Admits(kTooLarge); }},
      {"an archive that is cut short", [](const Blob& archive) { CutShort().StoreToArchive(*archive); }},
      {"a blob that is cut short",
       [](const Blob& archive) { Store(*archive, Blob(new Z_Archive(CutShort())), nullptr); }},
      {"a record that holds a blob that is cut short",
       [](const Blob& archive) {
         Z_Tarv_ProfileAllg profile(Z_ID(7));
         profile.SetDataFromArchive(new Z_Archive(CutShort()));
         profile.StoreToArchive(*archive, nullptr);
       }},
      {"a record that keeps a blob that would not read back",
       [](const Blob& archive) {
         Z_Tarv_ProfMasse measures(Z_ID(7));
         measures.SetMasseArchiv(Bytes().U8(2).List(1).ToBlob());
         measures.StoreToArchive(*archive, nullptr);
       }},
      {"a blob into itself", [](const Blob& archive) { Store(*archive, archive, nullptr); }, false},
  };
  for (const auto& [what, write, cuts_short] : kCases) {
    SCOPED_TRACE(what);
    const ThrowingHandler handler;
    const Blob archive = Bytes().I32(7).ToBlob();
    archive->LoadInt32();
    EXPECT_THROW(write(archive), Reported);
    EXPECT_TRUE(archive->HasFailed());
    EXPECT_EQ(archive->ArchiveSize(), cuts_short ? kTooLarge : 4 + archive->Bufsize());
    EXPECT_LE(archive->CurrentIdx(), archive->CurrentSize());
    EXPECT_EQ(Bytes(*archive).First(4), Bytes().I32(7));
    ExpectRefusesFurtherWrites(*archive);
  }
}

/// Profile measures whose blob holds an assembly profile with a corner joint.
void Fill(Z_Tarv_ProfMasse& measures) {
  measures.SetProfbreite(70);
  Z_Tarv_Baugruppen_Profil& profile = AddRow(*measures.GetBaugruppenProfileListe());
  profile.SetProfilKey(L"Flügel");
  AddRow(*profile.GetEckVerbListe()).SetWaagFormel(L"B - 2×F");
}

/// Stored measures whose own bytes are whole, but whose blob lacks its last byte. No writer writes that.
Bytes WithTruncatedBlob() {
  Z_Tarv_ProfMasse measures(Z_ID(7));
  Fill(measures);
  const Bytes whole = Stored(measures);
  const Bytes blob(*measures.GetMasseArchiv());
  return whole.Replaced(Bytes().BlobField(blob), Bytes().BlobField(blob.First(blob.Size() - 1)));
}

/// The same bytes behind another version.
Bytes WithVersion(const Bytes& bytes, int version) {
  Z_Archive archive = bytes.ToArchive();
  archive.StoreUByte(version);
  return Bytes(archive);
}

TEST(ThrowingHandler, LeavesAReadThatItEndsFailedAtItsEnd) {
  Z_Tarv_ProfMasse sample(Z_ID(7));
  Fill(sample);
  const Bytes whole = Stored(sample);
  // An unknown version is no damage, but the record that the exception stops is not read whole all the same.
  const struct {
    const char* what;
    Bytes bytes;
  } kCases[] = {
      {"no bytes", Bytes()},
      {"the version alone", whole.First(1)},
      {"half a record", whole.First(whole.Size() / 2)},
      {"a record without its last byte", whole.First(whole.Size() - 1)},
      {"a record whose blob lacks its last byte", WithTruncatedBlob()},
      {"an unknown version", WithVersion(whole, 99)},
  };
  for (const auto& [what, bytes] : kCases) {
    SCOPED_TRACE(what);
    Z_Tarv_ProfMasse measures(Z_ID(8));
    Fill(measures);
    Z_Archive archive = bytes.ToArchive();
    {
      const ThrowingHandler handler;
      EXPECT_THROW(Load(archive, measures, nullptr), Reported);
      EXPECT_TRUE(archive.HasFailed());
      EXPECT_EQ(archive.CurrentIdx(), archive.CurrentSize());
      ExpectRefusesFurtherWrites(archive);
    }
    Messages messages;
    Stored(measures);  // what the exception left can be stored
    // The load that the exception left is over: reading again reports once more.
    Z_Tarv_ProfMasse again;
    Z_Archive reread = bytes.ToArchive();
    Load(reread, again, nullptr);
    EXPECT_THAT(messages.Take(), SizeIs(1));
  }
}

/// `stored` with `blob`, the sound blob of a combination's profile lists in it, made to count −1 profiles at
/// their first position. The bytes around the blob are whole. No writer writes that.
Bytes WithNegativeProfileCount(const Bytes& stored, const Bytes& blob) {
  const Bytes first_count = Bytes().U8(1).List(1);
  EXPECT_EQ(blob.First(first_count.Size()), first_count);
  const Bytes damaged = blob.Replaced(first_count, Bytes().U8(1).List(-1));
  return stored.Replaced(Bytes().BlobField(blob), Bytes().BlobField(damaged));
}

TEST(ThrowingHandler, LeavesTheReadOfACombinationWithADamagedBlobFailed) {
  Z_Tarv_UfProfilkombinationListe list;
  Z_Tarv_UfProfilkombination& combination = AddRow(list);
  combination.SetKurzbezeichnung(L"Blendrahmen");
  AddRow(*combination.GetUfProfilkombinationProfileListe_Left1()).SetProfilKey(L"Profil 1");
  const Bytes alone = Stored(combination);
  const Bytes blob(*combination.GetUfProfilArchiv());
  const struct {
    const char* what;
    Bytes bytes;
    void (*load)(Z_Archive& archive);
  } kCases[] = {
      {"alone", WithNegativeProfileCount(alone, blob),
       [](Z_Archive& archive) {
         Z_Tarv_UfProfilkombination record;
         Load(archive, record, nullptr);
       }},
      {"in its list", WithNegativeProfileCount(Stored(list), blob),
       [](Z_Archive& archive) {
         Z_Tarv_UfProfilkombinationListe records;
         Load(archive, records, nullptr);
       }},
  };
  for (const auto& [what, bytes, load] : kCases) {
    SCOPED_TRACE(what);
    ASSERT_NE(bytes, Bytes());
    Z_Archive archive = bytes.ToArchive();
    const ThrowingHandler handler;
    EXPECT_THROW(load(archive), Reported);
    EXPECT_TRUE(archive.HasFailed());
    EXPECT_LE(archive.CurrentIdx(), archive.CurrentSize());
    ExpectRefusesFurtherWrites(archive);
  }
}

/// A host's list whose hook reads a preset for each new row from an archive of its own, with the library.
struct PresetRows : Z_PtrArray<Z_Tarv_VstRasterEintrag> {
  using Z_PtrArray::pCreateElement;
  void* pCreateElement(int) const override {
    std::unique_ptr<Z_Tarv_VstRasterEintrag> row(Required(new Z_Tarv_VstRasterEintrag));
    Z_Tarv_ProfMasse preset;
    Load(presets, preset, nullptr);
    return row.release();
  }

  mutable Z_Archive presets;
};

TEST(ThrowingHandler, LeavesEveryArchiveFailedWhoseLoadItEnds) {
  // The preset is of an unknown version, which is no damage: the report throws in the middle of its load,
  // which is inside the load of the list.
  Z_Tarv_ProfMasse preset(Z_ID(7));
  Fill(preset);
  PresetRows rows;
  rows.presets = WithVersion(Stored(preset), 99).ToArchive();
  PresetRows source;
  source.AddTail(new Z_Tarv_VstRasterEintrag);
  Z_Archive archive = Stored(source).ToArchive();
  {
    const ThrowingHandler handler;
    EXPECT_THROW(rows.LoadFromArchive(archive, nullptr), Reported);
  }
  for (Z_Archive* each : {&archive, &rows.presets}) {
    EXPECT_TRUE(each->HasFailed());
    EXPECT_EQ(each->CurrentIdx(), each->CurrentSize());
  }
}

}  // namespace
}  // namespace tarv::test
