// Every reader of a count of rows, entries or values takes a negative one for damage.

#include "support/Testing.h"
#include "tarv/foundation/ZTarvMapZulProf.h"
#include "tarv/foundation/ZTarvReferenceMap.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/reinforcement/ZTarvMapVSTHoBrZuordnung.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"
#include "tarv/reinforcement/ZTarvVstStaffelung.h"
#include "tarv/sashes/ZTarvFlgBeschlagEntry.h"
#include "tarv/series/ZTarvMapSortAusfTab.h"
#include "tarv/series/ZTarvMapUFWert.h"

namespace tarv::test {
namespace {

/// A reader of a count, with the bytes up to and with the count, and a row that a count of 1 reads.
struct CountReader {
  std::string name;
  Bytes (*head)(int count);
  Bytes row;
  /// The count's first byte.
  int at;
  /// Loads into a new object of the reader's kind, and answers how many rows or entries it holds.
  int (*load)(Z_Archive& archive);
};

template <class T>
int LoadInto(Z_Archive& archive) {
  T object;
  Load(archive, object, nullptr);
  return object.Anzahl();
}

Bytes Bare(int count) { return Bytes().I32(count); }
Bytes Versioned(int count) { return Bytes().List(count); }
Bytes WithTableSize(int count) { return Bytes().List(count).I32(17); }
Bytes IntVersioned(int count) { return Bytes().I32(1).I32(count); }

std::vector<CountReader> Readers() {
  return {
      {"record list", Versioned, Stored(Z_Tarv_Hersteller()), 1, LoadInto<Z_Tarv_HerstellerListe>},
      {"sub-record list", Versioned, Stored(Z_Tarv_BeschlagBedingung()), 1,
       LoadInto<Z_Tarv_BeschlagBedingungListe>},
      {"grid-entry list", IntVersioned, Stored(Z_Tarv_VstRasterEintrag()), 4,
       LoadInto<Z_Tarv_VstRasterEintragListe>},
      {"graduation map", Versioned, Bytes().I32(5).Raw(Stored(Z_Tarv_VstStaffelung())), 1,
       LoadInto<Z_Tarv_VstStaffelungListe>},
      {"assignment map", WithTableSize, Bytes().Text("1|1").Raw(Stored(Z_Tarv_HoeheBreiteZuordnung())), 1,
       LoadInto<Z_TarvMapVSTHoBrZuordnung>},
      {"permitted-profile map", WithTableSize, Bytes().Text("P").Bool(true), 1, LoadInto<Z_TarvMapZulProf>},
      {"reference map", WithTableSize, Bytes().I64(-3).Text("K"), 1, LoadInto<Z_TarvReferenceMapZidKey>},
      {"key map", WithTableSize, Bytes().Text("K").I64(-3), 1, LoadInto<Z_TarvReferenceMapKeyZid>},
      {"class-count map", WithTableSize, Bytes().I32(12).I32(2), 1, LoadInto<Z_TarvClassCountMap>},
      {"sort map", WithTableSize, Bytes().Text("A").Text("1"), 1, LoadInto<Z_TarvMapSortAusfTab>},
      {"U-value map", Bare, Bytes().Text("A").F64(1.3), 0, LoadInto<Z_TarvMapUFWert>},
      {"value array", Bare, Bytes().I32(7), 0, LoadInto<Z_Int32_Array>},
  };
}

TEST(Counts, ANegativeOneFailsTheArchiveAtItsFirstByteAndNothingIsKept) {
  for (const CountReader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    Messages messages;
    Z_Archive archive = reader.head(-1).Raw(reader.row).ToArchive();
    EXPECT_EQ(reader.load(archive), 0);
    EXPECT_TRUE(archive.HasFailed());
    EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("damaged at byte " + std::to_string(reader.at) +
                                                       ": a count is negative (-1)")));
  }
}

TEST(Counts, OfZeroReadNothingAndOfOneTheRow) {
  for (const CountReader& reader : Readers()) {
    SCOPED_TRACE(reader.name);
    Messages messages;
    for (const int count : {0, 1}) {
      const Bytes bytes = reader.head(count).Raw(count == 1 ? reader.row : Bytes());
      Z_Archive archive = bytes.ToArchive();
      EXPECT_EQ(reader.load(archive), count);
      EXPECT_FALSE(archive.HasFailed());
      EXPECT_EQ(archive.CurrentIdx(), bytes.Size());
    }
    EXPECT_THAT(messages.Take(), IsEmpty());
  }
}

/// A blob of profile dimensions whose assembly profiles are counted by `count`, followed by one such profile
/// and by deductions of 1.5.
Bytes Dimensions(int count) {
  Bytes blob = Bytes().U8(2).List(count);
  if (count != 0) blob.Raw(Stored(Z_Tarv_Baugruppen_Profil()));
  for (int i = 0; i < 9; ++i) blob.F64(1.5);
  return blob.Bool(false).Bool(false).Bool(false);
}
Blob DimensionsBlob(int count) { return Dimensions(count).ToBlob(); }

TEST(Counts, ANegativeOneInABlobFailsTheRecordThatCarriesIt) {
  Messages messages;
  Z_Tarv_ProfMasse measures;
  measures.SetDataFromArchive(DimensionsBlob(-1));
  EXPECT_EQ(measures.GetBaugruppenProfileListe()->Anzahl(), 0);
  EXPECT_EQ(measures.GetAbzugFlgLOR_Aus(), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("byte 2 of a blob: a count is negative (-1)")));

  // A list drops the record. No writer writes such a blob, so it is put into the bytes of a sound one.
  measures.SetMasseArchiv(DimensionsBlob(1));
  const Bytes stored = StoredWithoutSizing(measures).Replaced(Dimensions(1), Dimensions(-1));
  Z_Tarv_ProfMasseListe list;
  Z_Archive archive = Bytes().List(1).Raw(stored).ToArchive();
  list.LoadFromArchive(archive, nullptr);
  EXPECT_TRUE(archive.HasFailed());
  EXPECT_EQ(list.Anzahl(), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("byte 2 of a blob: a count is negative (-1)")));

  measures.SetDataFromArchive(DimensionsBlob(0));
  EXPECT_EQ(measures.GetBaugruppenProfileListe()->Anzahl(), 0);
  EXPECT_EQ(measures.GetAbzugFlgLOR_Aus(), 1.5);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

}  // namespace
}  // namespace tarv::test
