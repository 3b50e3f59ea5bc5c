#include <functional>

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "support/Testing.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombination.h"
#include "tarv/reinforcement/ZTarvFluegelVstDiagramm.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"
#include "tarv/series/ZTarvSerBld.h"

// A record keeps a blob that it was given as it stands, until it is unpacked. Storing or exporting such a
// blob first reads it, since the library never writes what it would not read back.
namespace tarv::test {
namespace {

/// Grid entries: the list's version, a count, and the entries, each a measure and an order code.
const Bytes kTwoEntries = Bytes().I32(1).I32(2).I32(600).Text("A6").I32(900).Text("A9");
/// Each of these counts entries that are not there, or a negative number of them.
const Bytes kUnreadableGrids[] = {Bytes().I32(1).I32(3), Bytes().I32(1).I32(-1)};

/// A grid formula that counts no entries, so that it keeps the blob that it is given even when sized.
Z_Tarv_ProfFormelRaster* KeptGrid(int id, const Blob& blob) {
  auto* grid = new Z_Tarv_ProfFormelRaster(Z_ID(id));
  grid->SetMinimal(id);
  grid->SetRasterArchiv(blob);
  return grid;
}

/// Three grid formulas, of which the middle one keeps `blob`.
void FillGrids(Z_Tarv_ProfFormelRasterListe& list, const Blob& blob) {
  list.AddTail(KeptGrid(1, {}));
  list.AddTail(KeptGrid(2, blob));
  list.AddTail(KeptGrid(3, {}));
}

std::string NotStored(int at) {
  return "Z_Archive: a blob that cannot be read back is not stored at byte " + std::to_string(at);
}
std::string NotExported(const std::string& name) {
  return "Z_ExchangeItem: a blob that cannot be read back is not exported as \"" + name + "\"";
}

TEST(KeptBlob, ThatCannotBeReadBackFailsTheStoreBeforeItsFirstByte) {
  Z_Tarv_ProfFormelRasterListe without_blob;
  FillGrids(without_blob, {});
  const Bytes whole = Stored(without_blob);
  // The middle record's blob field is its last, a single byte while the blob is null.
  const int at = whole.Size() - Stored(*without_blob.GetElementByIdx(2)).Size() - 1;

  for (const Bytes& unreadable : kUnreadableGrids) {
    SCOPED_TRACE(testing::PrintToString(unreadable));
    Z_Tarv_ProfFormelRasterListe list;
    FillGrids(list, unreadable.ToBlob());
    for (const bool sized : {true, false}) {
      Messages messages;
      if (sized) {
        EXPECT_EQ(SizeOf(list, nullptr), whole.Size() + 4 + 4 + unreadable.Size());
      }
      Z_Archive archive;
      Store(archive, list, nullptr);
      EXPECT_THAT(messages.Take(), ElementsAre(NotStored(at)));
      EXPECT_TRUE(archive.HasFailed());
      EXPECT_EQ(archive.ArchiveSize(), kTooLarge) << "cut short";
      EXPECT_EQ(Bytes(archive), whole.First(at));
    }

    Messages messages;
    Z_ExchangeItemClass item(L"list");
    EXPECT_FALSE(list.ToExchangeItem(&item, nullptr));
    EXPECT_THAT(messages.Take(), ElementsAre(NotExported("arcblob")));
    // The host's handle is still the record's, and still waits to be unpacked.
    EXPECT_EQ(list.GetElementByIdx(1)->GetRasterArchiv()->Bytes().size(), unreadable.Size());
  }
}

TEST(KeptBlob, ThatReadsBackIsWrittenAsItStandsAndUnpackedLater) {
  Messages messages;
  const Blob kept = kTwoEntries.ToBlob();
  Z_Tarv_ProfFormelRasterListe list;
  FillGrids(list, kept);
  const Bytes stored = Stored(list);
  EXPECT_EQ(StoredWithoutSizing(list), stored);
  Z_ExchangeItemClass item(L"list");
  ASSERT_TRUE(list.ToExchangeItem(&item, nullptr));
  EXPECT_THAT(list.GetElementByIdx(1)->GetRaster()->Anzahl(), 0) << "neither unpacks it";

  Z_Tarv_ProfFormelRasterListe loaded, imported;
  ASSERT_TRUE(Loads(loaded, stored));
  ASSERT_TRUE(imported.FromExchangeItem(&item, nullptr));
  for (Z_Tarv_ProfFormelRasterListe* read : {&loaded, &imported}) {
    Z_Tarv_ProfFormelRaster& grid = *read->GetElementByIdx(1);
    EXPECT_EQ(Bytes(*grid.GetRasterArchiv()), kTwoEntries);
    EXPECT_THAT(Column(*grid.GetRaster(), &Z_Tarv_VstRasterEintrag::GetBestellcode),
                ElementsAre(L"A6", L"A9"));
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

/// A record of some class, keeping an unreadable blob by one of the ways in which a record takes a blob as
/// it is given.
struct KeptCase {
  std::string what;
  std::function<std::unique_ptr<ITarvDataObject>()> make;
  /// The exchange name of the blob, for a class that exports a kept blob; empty for one that packs anew.
  std::string exported_as;
};

/// Dimensions whose list of assembly profiles counts one that is not there.
const Bytes kUnreadableDimensions = Bytes().U8(2).List(1);
/// Profile lists of a U-value combination: six of its seven lists are missing.
const Bytes kUnreadableProfiles = Bytes().U8(1).List(0);
/// A map of permitted profiles that counts an entry that is not there.
const Bytes kUnreadableMap = Bytes().U8(1).U8(1).I32(1).I32(20);

template <class R>
std::unique_ptr<ITarvDataObject> Kept(const std::function<void(R&)>& give) {
  Messages messages;  // Unpacking reports the damage; storing and exporting report their own refusal.
  auto record = std::make_unique<R>(Z_ID(4));
  give(*record);
  return record;
}

const KeptCase kKeptCases[] = {
    {"set",
     [] { return Kept<Z_Tarv_ProfMasse>([](auto& r) { r.SetMasseArchiv(kUnreadableDimensions.ToBlob()); }); },
     ""},
    {"assigned through the getter",
     [] {
       return Kept<Z_Tarv_ProfMasse>([](auto& r) { r.GetMasseArchiv() = kUnreadableDimensions.ToBlob(); });
     },
     ""},
    {"given to be unpacked",
     [] {
       return Kept<Z_Tarv_ProfMasse>([](auto& r) { r.SetDataFromArchive(kUnreadableDimensions.ToBlob()); });
     },
     ""},
    {"imported",
     [] {
       return Kept<Z_Tarv_ProfMasse>([](auto& r) {
         EXPECT_FALSE(
             r.FromExchangeItem(Item().With("arcblob", X_Blob(kUnreadableDimensions.ToBlob())), nullptr));
       });
     },
     ""},
    {"profile lists given to be unpacked",
     [] {
       return Kept<Z_Tarv_UfProfilkombination>(
           [](auto& r) { r.SetDataFromArchive(kUnreadableProfiles.ToBlob()); });
     },
     "UFP_Arcblob"},
    {"permitted profiles set",
     [] { return Kept<Z_Tarv_SerBld>([](auto& r) { r.SetZulProfileArchiv(kUnreadableMap.ToBlob()); }); }, ""},
};

TEST(KeptBlob, IsCheckedWhereverARecordKeepsOne) {
  for (const KeptCase& kept : kKeptCases) {
    SCOPED_TRACE(kept.what);
    const std::unique_ptr<ITarvDataObject> record = kept.make();
    Messages messages;
    Z_Archive archive;
    record->StoreToArchive(archive, nullptr);
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("a blob that cannot be read back is not stored")));
    EXPECT_EQ(archive.ArchiveSize(), kTooLarge);

    Z_ExchangeItemClass item(L"record");
    EXPECT_EQ(record->ToExchangeItem(&item, nullptr), kept.exported_as.empty());
    if (kept.exported_as.empty()) {
      EXPECT_THAT(messages.Take(), IsEmpty()) << "exporting packs the working form anew";
    } else {
      EXPECT_THAT(messages.Take(), ElementsAre(NotExported(kept.exported_as)));
    }
  }
}

/// Rewrites a blob in place as a host may through a getter, so that it counts three entries but holds two.
void CountThree(Z_Archive& blob) {
  blob.Reset();
  blob.StoreInt32(1);
  blob.StoreInt32(3);
}

TEST(KeptBlob, IsCheckedAgainOnceItsBytesChangeInPlace) {
  Z_Tarv_ProfFormelRasterListe without_blob;
  FillGrids(without_blob, {});
  const Bytes whole = Stored(without_blob);
  const int at = whole.Size() - Stored(*without_blob.GetElementByIdx(2)).Size() - 1;

  Messages messages;
  const Blob kept = kTwoEntries.ToBlob();
  Z_Tarv_ProfFormelRasterListe list;
  FillGrids(list, kept);
  ASSERT_EQ(StoredWithoutSizing(list), Stored(list)) << "it reads back, and is checked";
  CountThree(*list.GetElementByIdx(1)->GetRasterArchiv());

  Z_Archive archive;
  Store(archive, list, nullptr);
  EXPECT_THAT(messages.Take(), ElementsAre(NotStored(at)));
  EXPECT_EQ(Bytes(archive), whole.First(at));
  Z_ExchangeItemClass item(L"list");
  EXPECT_FALSE(list.ToExchangeItem(&item, nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(NotExported("arcblob")));
}

TEST(KeptBlob, ThatWasPackedIsCheckedOnceChangedInPlace) {
  Messages messages;
  Z_Tarv_SerBld frame(Z_ID(1));
  frame.SetZulProfil(L"R76", true);
  ASSERT_GT(SizeOf(frame, nullptr), 0);
  *frame.GetZulProfileArchiv() = kUnreadableMap.ToArchive();

  Z_Archive archive;
  frame.StoreToArchive(archive, nullptr);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("a blob that cannot be read back is not stored")));
  EXPECT_TRUE(archive.IsCutShort());
}

#ifndef _WIN32
/// Fills `values` with `count` zeros, and hands the pages that they fill whole back to the system, which
/// reads them as zeros from then on. So they cost no memory once filled, as long as nothing writes to them.
template <class T>
void ZerosThatCostNoMemory(Z_ScalarObjArray<T>& values, int count) {
  values.SetAnzahlTo(count);
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(&values[0]);
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t last = (begin + count * sizeof(T)) / page * page;
  ASSERT_EQ(madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED), 0);
  ASSERT_EQ(values[count / 2], T()) << "the pages handed back read as zeros";
}
#endif

TEST(CutShortBlob, FailsTheExportAndIsNeverReadAsNone) {
#ifdef _WIN32
  GTEST_SKIP() << "its working form holds 2 GiB of values, which the Windows test run does not provide for";
#else
  Messages messages;
  // Two wind load lines, each with two arrays of 2^26 measuring points (512 MiB), pack past the largest
  // archive, so the packing of their blob is refused. Only the array being filled ever holds memory.
  Z_Tarv_FluegelVstDiagramm huge(Z_ID(1));
  for (int line = 0; line < 2; ++line) {
    auto* lines = new Z_Tarv_WindlastLinien;
    huge.GetWindLastLinienListe()->AddTail(lines);
    ZerosThatCostNoMemory(lines->GetMassPunkte_Breite(), 1 << 26);
    ZerosThatCostNoMemory(lines->GetMassPunkte_Hoehe(), 1 << 26);
  }
  const auto refused = ElementsAre(HasSubstr("would take the archive past 2147483647 bytes"));
  EXPECT_EQ(SizeOf(huge, nullptr), kTooLarge);
  EXPECT_THAT(messages.Take(), refused);
  Z_ExchangeItemClass exported(L"diagram");
  EXPECT_FALSE(huge.ToExchangeItem(&exported, nullptr));
  EXPECT_THAT(messages.Take(), refused);

  // A blob that is read empties its lists first, so read as none it would lose them.
  const std::string not_read =
      "Z_Archive: a blob that is cut short is not read, since what it holds is incomplete";
  Z_Tarv_FluegelVstDiagramm diagram(Z_ID(2));
  diagram.SetMaxGlasGewicht(80);
  diagram.GetGlasdickenBegrenzungListe()->AddTail(new Z_Tarv_GlasdickenBegrenzung);
  const auto expect_unchanged = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(diagram.GetMaxGlasGewicht(), 80);
    EXPECT_EQ(diagram.GetGlasdickenBegrenzungListe()->Anzahl(), 1);
  };
  EXPECT_FALSE(diagram.FromExchangeItem(&exported, nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre(not_read));
  expect_unchanged("imported");

  // Given by the host, it is refused when unpacked, and not stored.
  const Blob cut_short = huge.GetWindlasLinienArchive();
  ASSERT_EQ(cut_short->ArchiveSize(), kTooLarge);
  diagram.SetDataFromArchive(cut_short);
  EXPECT_THAT(messages.Take(), ElementsAre(not_read));
  expect_unchanged("given by the host");
  Z_Archive archive;
  diagram.StoreToArchive(archive, nullptr);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("a blob that cannot be read back is not stored")));
#endif
}

TEST(CutShortBlob, ThatAHostGivesIsNamedWhenExported) {
  Messages messages;
  const Blob cut_short(new Z_Archive);
  EXPECT_EQ(cut_short->Claim(SIZE_MAX), nullptr);
  ASSERT_THAT(messages.Take(), SizeIs(1));
  Z_Tarv_SerBld frame(Z_ID(1));
  frame.SetDruckTextArchiv(cut_short);

  Z_ExchangeItemClass item(L"frame");
  EXPECT_FALSE(frame.ToExchangeItem(&item, nullptr));
  EXPECT_THAT(messages.Take(), ElementsAre("Z_ExchangeItem: the blob exported as \"txtarchiv\" is cut short, "
                                           "and what it holds is incomplete"));
}

TEST(CutShortBlob, IsNoBlobThatIsOnlyTooLargeToBeNested) {
#ifdef _WIN32
  GTEST_SKIP() << "it holds a blob of 2 GiB, which the Windows test run does not provide for";
#endif
  // The largest archives are complete, though no archive can hold one inside it. Their bytes are claimed
  // but never touched, so they cost no memory.
  for (const int size : {2'147'483'644, 2'147'483'647}) {
    SCOPED_TRACE(size);
    Messages messages;
    const Blob largest(new Z_Archive);
    ASSERT_NE(largest->Claim(size), nullptr);
    ASSERT_EQ(largest->ArchiveSize(), kTooLarge);
    Z_Tarv_SerBld frame(Z_ID(1));
    frame.SetDruckTextArchiv(largest);

    Z_ExchangeItemClass item(L"frame");
    ASSERT_TRUE(frame.ToExchangeItem(&item, nullptr));
    Z_Tarv_SerBld imported(Z_ID(2));
    ASSERT_TRUE(imported.FromExchangeItem(&item, nullptr));
    EXPECT_EQ(imported.GetDruckTextArchiv(), largest);
    EXPECT_THAT(messages.Take(), IsEmpty());
  }
}

}  // namespace
}  // namespace tarv::test
