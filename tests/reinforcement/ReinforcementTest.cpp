/*
 * Tests what the reinforcement classes do at the edges of their archives: unknown versions,
 * missing or damaged blobs, arrays of unusual length and values out of range. Expected archives
 * are built byte by byte with `Bytes` and compared with what a class stores, or are loaded into
 * it. `Messages` collects the reports made meanwhile, and taking them empties it, so a later check
 * sees just the new ones. The classes differ in when a blob is unpacked and whether the lists or
 * the blob win on storing, and the later tests pin this down class by class.
 */
#include <cmath>
#include <sstream>

#include "support/Testing.h"
#include "tarv/reinforcement/ZTarvFluegelVstDiagramm.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"
#include "tarv/reinforcement/ZTarvProfFormelVst.h"
#include "tarv/reinforcement/ZTarvProfVstAufbau.h"
#include "tarv/reinforcement/ZTarvVstBeschlagRahmen.h"
#include "tarv/reinforcement/ZTarvVstTabelle.h"
#include "tarv/reinforcement/ZTarvVstVarAllg.h"
#include "tarv/reinforcement/ZTarvWindLastBerechnung.h"

namespace tarv::test {
namespace {

// Expects exactly one report. The colon ends the name, so the report of a list is not taken for
// that of its row class, whose name is the beginning of the list's.
auto Names(const std::string& class_name, const std::string& file) {
  return ElementsAre(AllOf(HasSubstr(class_name + ":"), HasSubstr(file)));
}

TEST(Reinforcement, ListsAndMapsKnowTheirVersions) {
  // Which versions pass without a report depends on the class: these two lists take 0, while the
  // list of glass limits below reports it.
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_WindlastLinienListe>(0), IsEmpty());
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_WindlastBerechnungListe>(0), IsEmpty());
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_HoeheBreiteZuordnung>(2), IsEmpty());
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_VstRasterEintragListe>(7), IsEmpty());
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_WindlastLinienListe>(2),
              Names("Z_Tarv_WindlastLinienListe", "ZTarvWindLastLinien"));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_GlasdickenBegrenzungListe>(0),
              Names("Z_Tarv_GlasdickenBegrenzungListe", "ZTarvGlasdickenBegrenzung"));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_VstStaffelungListe>(2),
              Names("Z_Tarv_VstStaffelungListe", "ZTarvVstStaffelung"));
  EXPECT_THAT(ReportsOnVersion<Z_TarvMapVSTHoBrZuordnung>(2), Names("23", "ZTarvMapVSTHoBrZuordnung"));
}

/// The report of a version of `class_name` that is newer than the range `oldest` to `newest`.
auto NewerVersion(const std::string& class_name, const std::string& file, int oldest, int newest) {
  // For 1 to 3 this gives "archive version 4, expected 1 to 3", and for 1 to 1 just "archive
  // version 2, expected 1". The version under test must therefore be one above the newest. The
  // bracket stays open, as the rest of the report is not compared.
  std::ostringstream report;
  report << class_name << ": archive version " << newest + 1 << ", expected " << oldest;
  if (newest != oldest) report << " to " << newest;
  report << " (" << file;
  return ElementsAre(HasSubstr(report.str()));
}

// Each is read as the newest version that it knows, so the reader takes every byte.
TEST(Reinforcement, RowsAndListsReportANewerVersionAndReadOn) {
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_ProfVstProfil>(4),
              NewerVersion("Z_Tarv_ProfVstProfil", "ZTarvProfVstProfil", 1, 3));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_ProfVstProfilListe>(2),
              NewerVersion("Z_Tarv_ProfVstProfilListe", "ZTarvProfVstProfil", 1, 1));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_ProfVstAufbauEntry>(3),
              NewerVersion("Z_Tarv_ProfVstAufbauEntry", "ZTarvProfVstAufbauEntry", 1, 2));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_ProfVstAufbauEntryListe>(2),
              NewerVersion("Z_Tarv_ProfVstAufbauEntryListe", "ZTarvProfVstAufbauEntry", 1, 1));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_VstStaffelung>(3),
              NewerVersion("Z_Tarv_VstStaffelung", "ZTarvVstStaffelung", 1, 2));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_ProfVstTabellenZeile>(3),
              NewerVersion("Z_Tarv_ProfVstTabellenZeile", "ZTarvProfVstTabellenZeile", 1, 2));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_ProfVstTabellenZeileListe>(2),
              NewerVersion("Z_Tarv_ProfVstTabellenZeileListe", "ZTarvProfVstTabellenZeile", 1, 1));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_WindlastLinien>(7),
              NewerVersion("Z_Tarv_WindlastLinien", "ZTarvWindLastLinien", 1, 6));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_GlasdickenBegrenzung>(2),
              NewerVersion("Z_Tarv_GlasdickenBegrenzung", "ZTarvGlasdickenBegrenzung", 1, 1));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_WindlastBerechnung>(3),
              NewerVersion("Z_Tarv_WindlastBerechnung", "ZTarvWindLastBerechnung", 1, 2));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_WindlastBerechnungListe>(2),
              NewerVersion("Z_Tarv_WindlastBerechnungListe", "ZTarvWindLastBerechnung", 0, 1));
  EXPECT_THAT(ReportsOnVersion<Z_Tarv_HoeheBreiteZuordnung>(3),
              NewerVersion("Z_Tarv_HoeheBreiteZuordnung", "ZTarvMapVSTHoBrZuordnung", 1, 2));
}

TEST(WindlastLinien, StoresAndLoadsAnUnknownStageAsZero) {
  // Builds the archive of an otherwise untouched line, in which the stage alone varies.
  const auto with_stage = [](int stage) {
    Bytes bytes = Bytes().U8(6).Text("").I32(0).Text("").I32(0).I32(0).I32(0);
    return bytes.I32(0).I32(0).I32(0).I32(0).I32(0).I32(stage).F64(1).I32(0);
  };
  for (const int stage : {-1, 6}) {
    Z_Tarv_WindlastLinien line;
    line.SetVerstaerkungStufe(stage);
    EXPECT_EQ(Stored(line), with_stage(0));
    // Storing writes 0 but leaves the stage in the object as it was. Loading, by contrast, changes
    // what the object holds.
    EXPECT_EQ(line.GetVerstaerkungStufe(), stage);
    ASSERT_TRUE(Loads(line, with_stage(stage)));
    EXPECT_EQ(line.GetVerstaerkungStufe(), 0);
  }
}

TEST(Reinforcement, RowsAndListsDifferInTheSmallestDetail) {
  using Line = Z_Tarv_WindlastLinien;
  const std::function<void(Line&, Line&)> kLineCases[] = {
      [](Line& a, Line& b) {
        a.SetFilter_MassPunkte_Breite({600, 1250});
        // The next double above 1250 already counts as different, so these measures are compared
        // exactly, unlike the numbers of a build-up entry.
        b.SetFilter_MassPunkte_Breite({600, std::nextafter(1250.0, 2000.0)});
      },
      [](Line& a, Line& b) {
        a.SetFilter_AusfGruppen({Z_ID(-1), Z_ID(-2)});
        b.SetFilter_AusfGruppen({Z_ID(-2), Z_ID(-1)});
      },
      [](Line& a, Line& b) {
        a.SetKategorie(L"A");
        b.SetKategorie(L"a");
      },
      [](Line& a, Line& b) {
        // The stage is compared as it was set and is not reduced to 0 first.
        a.SetVerstaerkungStufe(7);
        b.SetVerstaerkungStufe(0);
      },
  };
  for (const auto& make_differ : kLineCases) {
    Line a, b;
    // Two new lines must be equal, or the inequality below would prove nothing about the change.
    ASSERT_TRUE(a.IsEqual(&b));
    make_differ(a, b);
    EXPECT_FALSE(a.IsEqual(&b));
  }
  Line nan;
  nan.SetFilter_MassPunkte_Hoehe({NAN});
  EXPECT_FALSE(nan.IsEqual(&nan));

  Z_Tarv_WindlastBerechnung code, other_case;
  code.SetWindlastKennung(L"B2");
  other_case.SetWindlastKennung(L"b2");
  EXPECT_FALSE(code.IsEqual(&other_case));

  // Entries are compared by position, unlike table rows, which match in any order.
  Z_Tarv_ProfVstAufbauEntryListe in_order, reversed;
  for (const int number : {1, 2}) AddRow(in_order).SetAufbauNr(number);
  for (const int number : {2, 1}) AddRow(reversed).SetAufbauNr(number);
  EXPECT_FALSE(in_order.IsEqual(&reversed));
}

TEST(FluegelVstDiagramm, EmptiesBothListsForABlobThatHoldsNeither) {
  for (const Blob& blob : {Blob(), Bytes().I32(0).ToBlob()}) {
    Z_Tarv_FluegelVstDiagramm diagram;
    AddRow(*diagram.GetWindLastLinienListe());
    AddRow(*diagram.GetGlasdickenBegrenzungListe());
    diagram.SetStulpprofilVstAufbauNr(2);
    diagram.SetMaxGlasGewicht(80);
    diagram.SetWindlasLinienArchiv(blob);
    EXPECT_EQ(diagram.GetBitSet(), 1 << 15);

    Messages messages;
    diagram.GibBlobWerte();
    EXPECT_THAT(messages.Take(), IsEmpty());
    EXPECT_EQ(diagram.GetWindLastLinienListe()->Anzahl(), 0);
    EXPECT_EQ(diagram.GetGlasdickenBegrenzungListe()->Anzahl(), 0);
    EXPECT_EQ(diagram.GetStulpprofilVstAufbauNr(), 2);
    // A null blob empties the lists and leaves the other values alone. A blob of version 0 is
    // read, and as it is too old to hold a weight, the weight falls back to 0. The build-up number
    // is kept in both cases.
    EXPECT_EQ(diagram.GetMaxGlasGewicht(), blob.IsNull() ? 80 : 0);
  }
}

TEST(ProfFormelVst, ReachesItsNamedSlotsByNumber) {
  Z_Tarv_ProfFormelVst formulas;
  formulas.SetASValues(0, L"as");
  formulas.SetFormelValues(7, L"formula");
  formulas.SetRastValues(1, 50);
  formulas.SetZuschnValues(4, 3);
  EXPECT_TRUE(formulas.GetBitSet().none());
  // Checks that the named getter and the numbered one reach the same slot, for one slot in each of
  // the four arrays. The setters used above mark no bits.
  EXPECT_THAT((std::array{formulas.GetInnHauptkAS(), formulas.GetASValues(0)}), testing::Each(L"as"));
  EXPECT_THAT((std::array{formulas.GetAusZuskFormel(), formulas.GetFormelValues(7)}),
              testing::Each(L"formula"));
  EXPECT_THAT((std::array{formulas.GetInnAuskRast(), formulas.GetRastValues(1)}), testing::Each(50));
  EXPECT_THAT((std::array{formulas.GetAusHauptkZuschn(), formulas.GetZuschnValues(4)}), testing::Each(3));
}

/// The four arrays of a formula record, each of empty values: `AS`, `Formel`, `Rast` and `Zuschn`.
Bytes FormulaArrays(int as, int formulas, int grids, int cuts) {
  Bytes bytes;
  // Each array is its count followed by its values, so arrays of different lengths can stand one
  // after another.
  for (const int count : {as, formulas}) {
    bytes.I32(count);
    for (int i = 0; i < count; ++i) bytes.Text("");
  }
  for (const int count : {grids, cuts}) {
    bytes.I32(count);
    for (int i = 0; i < count; ++i) bytes.I32(0);
  }
  return bytes;
}

// The connection and the arrays are the parts that vary; the fields around them have the values of
// a new record.
Bytes FormulaArchive(const Bytes& arrays, int connection = 0) {
  const std::int64_t none = kNoEntry.ToInt64();
  Bytes bytes = Bytes().U8(1).I64(0).I64(none).I64(none).I64(none).I32(connection);
  for (int i = 0; i < 8; ++i) bytes.F64(0);
  return bytes.Raw(arrays).Text("");
}

TEST(ProfFormelVst, GrowsAnArrayWhereAnEntryIsReadAndCarriesEveryLength) {
  Z_Tarv_ProfFormelVst formulas;
  // Reading alone makes the array longer: index 12 needs 13 entries, so 8 become 13, and the new
  // length reaches both the archive and the exported blob.
  EXPECT_EQ(formulas.GetRastValues(12), 0);
  EXPECT_EQ(Stored(formulas), FormulaArchive(FormulaArrays(8, 8, 13, 8)));
  const Item item = Exported(formulas);
  EXPECT_EQ(Bytes(*item->GetItemValue(L"archiv1")->GetBlobValue()),
            Bytes().U8(1).Raw(FormulaArrays(8, 8, 13, 8)));

  // Shorter arrays come in as they are, whatever the blob's first byte, and a later item without the blob
  // leaves them.
  Z_Tarv_ProfFormelVst imported;
  const Bytes shorter = Bytes().U8(9).Raw(FormulaArrays(1, 3, 0, 2));
  ASSERT_TRUE(imported.FromExchangeItem(Item().With("archiv1", X_Blob(shorter.ToBlob())), nullptr));
  ASSERT_TRUE(imported.FromExchangeItem(Item().With("art", X_Int32(-3)), nullptr));
  EXPECT_EQ(imported.GetVerbindungsart(), -3);
  Z_Tarv_ProfFormelVst copy;
  // The copy has to be made before the next line. Reading the named formula in slot 7 extends that
  // array from 3 to 8 entries in `imported`, while the copy keeps 3.
  ASSERT_TRUE(imported.CopyDataTo(&copy));
  EXPECT_EQ(imported.GetAusZuskFormel(), L"");
  EXPECT_EQ(Stored(imported), FormulaArchive(FormulaArrays(1, 8, 0, 2), -3));
  EXPECT_EQ(Stored(copy), FormulaArchive(FormulaArrays(1, 3, 0, 2), -3));
}

TEST(VstTabelleListe, FindsATableByItsNumberWrittenAsText) {
  Z_Tarv_VstTabelleListe tables;
  for (const int number : {5, 7, 7, -3}) AddRow(tables).SetLfdNr(number);
  // The number is written as text and compared with the key, so "07" and "+7" do not find 7. Of
  // the two tables with 7, the first is returned.
  EXPECT_EQ(tables.GetElementByKey(L"7"), tables.pElement(1));
  EXPECT_EQ(tables.GetElementByKey(L"-3"), tables.pElement(3));
  for (const wchar_t* key : {L"07", L" 7", L"+7", L""})
    EXPECT_EQ(tables.GetElementByKey(key), nullptr) << key;
}

TEST(VstVarAllg, TakesItsPrintTextsFromTheArchiveWithoutMarkingThem) {
  Z_Tarv_VstVarAllg variant;
  // The blob is passed through as it is, without being unpacked, so any content will do.
  const Blob texts = Bytes().U8(3).ToBlob();
  variant.SetDataFromArchive(texts);
  EXPECT_TRUE(variant.GetDruckTextArchiv() == texts);
  EXPECT_TRUE(variant.GetBitSet().none());
  variant.SetDruckTextArchiv({});
  EXPECT_EQ(variant.GetBitSet(), 1 << 10);
}

TEST(VSTHoBrZuordnung, LoadsCellsWhateverTableSizeItsArchiveNames) {
  Z_TarvMapVSTHoBrZuordnung cells;
  EXPECT_EQ(Stored(cells), Bytes().U8(1).I32(0).I32(cells.HashTableSize()));
  const Bytes fields = Bytes().I32(1200).I32(800).Text("").Text("").Text("").Text("").Text("");
  const Bytes cell = Bytes().U8(1).Raw(fields);
  for (const int table_size : {0, -4}) {
    // The stored table size has no influence, even at 0 or below. Keys are compared as text, so
    // "1|1" and "01|1" are two cells, and neither has to agree with the height and width in its
    // cell.
    ASSERT_TRUE(
        Loads(cells, Bytes().U8(1).I32(2).I32(table_size).Text("1|1").Raw(cell).Text("01|1").Raw(cell)));
    EXPECT_EQ(cells.Anzahl(), 2);
  }

  Messages messages;
  Z_Tarv_HoeheBreiteZuordnung read;
  // A version too old for the class is reported, but the fields are read all the same.
  ASSERT_TRUE(Loads(read, Bytes().U8(0).Raw(fields)));
  EXPECT_EQ(read.GetHoeheX(), 1200);
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("Z_Tarv_HoeheBreiteZuordnung: archive version 0")));
}

TEST(FluegelVstDiagramm, OpensItsGatesByTheInnerVersionAndReportsNone) {
  for (const int version : {1, 2, 3, 4, 100}) {
    SCOPED_TRACE(version);
    Bytes blob = Bytes().I32(version).List(1).Raw(Stored(Z_Tarv_WindlastLinien())).List(0);
    // Version 2 adds two fields and version 3 two more. 100 is read like 3 and is not reported,
    // unlike a newer version of a row or list.
    if (version >= 2) blob.I64(-3).I32(3);
    if (version >= 3) blob.I32(4).F64(4.5);
    Z_Tarv_FluegelVstDiagramm diagram;
    // The nines show what happens to a field that the blob lacks: the number stays at 9, while the
    // calculation and the weight return to 0.
    diagram.SetStulpprofilVstAufbauNr(9);
    diagram.SetGlaslinienBerechnung(9);
    diagram.SetMaxGlasGewicht(9);

    Messages messages;
    diagram.SetDataFromArchive(blob.ToBlob());
    EXPECT_THAT(messages.Take(), IsEmpty());
    EXPECT_EQ(diagram.GetWindLastLinienListe()->Anzahl(), 1);
    EXPECT_EQ(diagram.GetStulpprofilVstAufbau(), version >= 2 ? Z_ID(-3) : kNoEntry);
    EXPECT_EQ(diagram.GetStulpprofilVstAufbauNr(), version >= 2 ? 3 : 9);
    EXPECT_EQ(diagram.GetGlaslinienBerechnung(), version >= 3 ? 4 : 0);
    EXPECT_EQ(diagram.GetMaxGlasGewicht(), version >= 3 ? 4.5 : 0);
  }
}

/// Copies `source`, whose list `list(record)` holds rows, into a record whose list holds others, and expects
/// the target's own list object to hold copies of the source's rows afterwards.
template <class R>
void ExpectCopiedIntoItsOwnList(R& source, auto list) {
  R target;
  AddRow(*list(target));
  AddRow(*list(target));
  // The target starts with two rows, so the single row found later also proves that the old ones
  // were removed. The source must hold exactly one row.
  const auto* held = list(target);
  ASSERT_TRUE(source.CopyDataTo(&target));
  EXPECT_EQ(list(target), held);
  ASSERT_EQ(held->Anzahl(), 1);
  EXPECT_TRUE(held->IsEqual(list(source)));
  EXPECT_NE(held->pElement(0), list(source)->pElement(0));
}

TEST(Reinforcement, CopiesIntoTheSubListsThatTheTargetHolds) {
  Z_Tarv_ProfVstAufbau build_up;
  Z_Tarv_ProfVstTabellenZeile& row = AddRow(*build_up.GetVstTabellenZeileListe());
  // Both keys are needed here. A table row with an empty key equals nothing, so even a correct
  // copy would fail the comparison.
  row.SetVstTabelleKey(L"T");
  row.SetVstVarianteKey(L"V");
  AddRow(*build_up.GetVstAufbauEntryListe()).SetAufbauNr(4);
  ExpectCopiedIntoItsOwnList(build_up, [](auto& record) { return record.GetVstTabellenZeileListe(); });
  ExpectCopiedIntoItsOwnList(build_up, [](auto& record) { return record.GetVstAufbauEntryListe(); });

  Z_Tarv_FluegelVstDiagramm diagram;
  AddRow(*diagram.GetWindLastLinienListe()).SetKategorie(L"A");
  AddRow(*diagram.GetGlasdickenBegrenzungListe()).SetGlasdicke(24);
  ExpectCopiedIntoItsOwnList(diagram, [](auto& record) { return record.GetWindLastLinienListe(); });
  ExpectCopiedIntoItsOwnList(diagram, [](auto& record) { return record.GetGlasdickenBegrenzungListe(); });

  Z_Tarv_ProfFormelRaster grid;
  AddRow(*grid.GetRaster()).SetMass(6000);
  ExpectCopiedIntoItsOwnList(grid, [](auto& record) { return record.GetRaster(); });
}

TEST(FluegelVstDiagramm, PacksItsListsOverABlobThatWasSetAndNotUnpacked) {
  Z_Tarv_FluegelVstDiagramm other;
  AddRow(*other.GetWindLastLinienListe()).SetKategorie(L"other");
  other.SetzeBlobWerte();
  Z_Tarv_FluegelVstDiagramm diagram;
  // Sets the blob without unpacking it, so the lists of this record stay empty. Storing packs
  // these empty lists over the blob, and the row of "other" is gone.
  diagram.SetWindlasLinienArchiv(other.GetWindlasLinienArchive());
  Stored(diagram);
  EXPECT_EQ(Bytes(*diagram.GetWindlasLinienArchive()),
            Bytes().I32(3).List(0).List(0).I64(kNoEntry.ToInt64()).I32(0).I32(0).F64(0));
}

Blob OneGridEntry() { return Bytes().I32(1).I32(1).I32(6000).Text("V-60").ToBlob(); }

TEST(ProfFormelRaster, WithoutACountKeepsANullOrPendingBlob) {
  for (const Blob& blob : {Blob(), OneGridEntry()}) {
    Z_Tarv_ProfFormelRaster grid;
    AddRow(*grid.GetRaster());
    grid.SetRasterArchiv(blob);
    EXPECT_EQ(grid.GetBitSet(), 1 << 9);
    // No count has been set, so storing and exporting leave the blob alone, although the list
    // holds a row that is not in it. Once the count is set, packing writes that row.
    Stored(grid);
    Exported(grid);
    EXPECT_TRUE(grid.GetRasterArchiv() == blob);

    grid.SetAnzahlRaster(1);
    grid.SetzeBlobWerte();
    EXPECT_EQ(Bytes(*grid.GetRasterArchiv()), Bytes().I32(1).I32(1).I32(0).Text(""));
  }
}

TEST(ProfFormelRaster, ExportsTheBlobItHoldsEvenANullOne) {
  const Item item = Exported(Z_Tarv_ProfFormelRaster());
  const Z_ExchangeValue* blob = item->GetItemValue(L"arcblob");
  ASSERT_NE(blob, nullptr);
  // The export names the field and its type even if there is no content, so a null blob differs
  // from a field left out.
  EXPECT_TRUE(blob->Holds<X_Blob>());
  EXPECT_TRUE(blob->IsNull());
}

TEST(ProfFormelRaster, DoesNotBringDeletedEntriesBack) {
  Z_Tarv_ProfFormelRaster grid, loaded;
  grid.SetDataFromArchive(OneGridEntry());
  ASSERT_EQ(grid.GetRaster()->Anzahl(), 1);
  // The blob was unpacked before, so the emptied list replaces it on storing. If the old blob were
  // kept, loading would bring the entry back.
  grid.GetRaster()->RemoveAll();
  ASSERT_TRUE(Loads(loaded, Stored(grid)));
  EXPECT_EQ(loaded.GetRaster()->Anzahl(), 0);
}

using Raster = Z_Tarv_VstBeschlagRahmen;

/// A map of one cell, for the height 1200 and the width 800.
Bytes OneCell(std::string_view gear_side) {
  // The 17 is the table size, stored after the count of one. The key that follows puts the height
  // before the width.
  Bytes bytes = Bytes().U8(1).I32(1).I32(17).Text("1200|800");
  return bytes.U8(1).I32(1200).I32(800).Text(gear_side).Text("").Text("").Text("").Text("");
}

TEST(VstBeschlagRahmen, DecodesHeightsWidthsAndCells) {
  Raster raster;
  raster.SetDataFromArchive(Bytes().I32(9).I32(2).Text("1200").Text("1400").ToBlob(),
                            Bytes().I32(0).I32(1).Text("800").ToBlob(), OneCell("V1").ToBlob());
  // The first call decodes the heights. The second must return the same two and not add them
  // again.
  raster.GetHoehen();
  EXPECT_EQ(raster.GetHoehen(), (Z_String_Array{L"1200", L"1400"}));
  EXPECT_EQ(raster.GetBreiten(), Z_String_Array{L"800"});
  EXPECT_EQ(raster.GetZuordnung(1200, 800).GetGetriebeseite(), L"V1");
  // With height and width swapped no cell is found, and an empty one is returned. The next check
  // shows that such a lookup adds nothing to the map.
  EXPECT_EQ(Stored(raster.GetZuordnung(800, 1200)), Stored(Z_Tarv_HoeheBreiteZuordnung()));
  EXPECT_EQ(Stored(*raster.GetVSTHoBrZuordnung_Map()), OneCell("V1"));
}

TEST(VstBeschlagRahmen, ReportsDamageOnlyWhenDecoding) {
  Messages messages;
  Raster raster;
  // A null blob, an empty one and a count of zero all mean that there are no heights, and none of
  // them is damage.
  for (const Blob& none : {Blob(), Bytes().ToBlob(), Bytes().I32(1).I32(0).ToBlob()}) {
    raster.SetHoehenArchiv(none);
    EXPECT_EQ(raster.GetHoehen().Anzahl(), 0);
  }
  // The count promises far more texts than follow, and the cells end after 20 bytes, before the
  // one cell is complete. Loading and storing pass both blobs on unread; decoding then reports
  // each once, keeping the height that could be read but no cell.
  raster.SetDataFromArchive(Bytes().I32(1).I32(2'000'000'000).Text("1200").ToBlob(), {},
                            OneCell("V1").First(20).ToBlob());
  ASSERT_TRUE(Loads(raster, Stored(raster)));
  EXPECT_THAT(messages.Take(), IsEmpty());

  EXPECT_EQ(raster.GetHoehen(), Z_String_Array{L"1200"});
  EXPECT_EQ(raster.GetVSTHoBrZuordnung_Map()->Anzahl(), 0);
  EXPECT_THAT(messages.Take(), SizeIs(2));

  raster.SetHoehenArchiv(Bytes().I32(1).I32(-1).Text("1200").ToBlob());
  EXPECT_EQ(raster.GetHoehen().Anzahl(), 0);
  // The count starts at byte 4, after the first number of four bytes.
  EXPECT_THAT(messages.Take(), ElementsAre(HasSubstr("byte 4 of a blob: a count is negative (-1)")));
}

TEST(VstBeschlagRahmen, KeepsEditsOfItsMapUntilTheBlobIsReplaced) {
  Raster source;
  source.SetZuordnungArchiv(OneCell("new").ToBlob());
  // This cell exists in the map of the source and not in its blob. The replacements hand over the
  // blob, so the target ends with one cell.
  source.GetVSTHoBrZuordnung_Map()->SetAt(L"2|2", {});
  const std::function<void(Raster&)> kReplacements[] = {
      [&](Raster& raster) { Loads(raster, Stored(source)); },
      [&](Raster& raster) { raster.FromExchangeItem(Exported(source), nullptr); },
      [&](Raster& raster) { source.CopyDataTo(&raster); },
      [&](Raster& raster) { raster.SetZuordnungArchiv(source.GetZuordnungArchiv()); },
      [&](Raster& raster) { raster.GetZuordnungArchiv() = source.GetZuordnungArchiv(); },
  };
  for (const auto& replace : kReplacements) {
    Raster raster;
    raster.SetZuordnungArchiv(OneCell("old").ToBlob());
    Z_TarvMapVSTHoBrZuordnung* cells = raster.GetVSTHoBrZuordnung_Map();
    cells->SetAt(L"1|1", {});
    Stored(raster);
    EXPECT_EQ(raster.GetZuordnung(1200, 800).GetGetriebeseite(), L"old");
    EXPECT_EQ(cells->Anzahl(), 2);

    replace(raster);
    // This access decodes the new blob and has to come before the count, which is read through the
    // old pointer and would not trigger decoding by itself.
    EXPECT_EQ(raster.GetZuordnung(1200, 800).GetGetriebeseite(), L"new");
    EXPECT_EQ(cells->Anzahl(), 1);
  }
}

TEST(VstBeschlagRahmen, HasNoCellsOnceEmptiedOrWithoutItsBlob) {
  Raster raster;
  raster.GetVSTHoBrZuordnung_Map()->SetAt(L"1|1", {});
  // Without a blob there is nothing to decode, so asking for the map again keeps the cell that was
  // added by hand.
  EXPECT_EQ(raster.GetVSTHoBrZuordnung_Map()->Anzahl(), 1);
  raster.SetEmpty();
  EXPECT_EQ(raster.GetVSTHoBrZuordnung_Map()->Anzahl(), 0);

  raster.SetZuordnungArchiv(OneCell("V1").ToBlob());
  EXPECT_EQ(raster.GetVSTHoBrZuordnung_Map()->Anzahl(), 1);
  raster.SetZuordnungArchiv({});
  EXPECT_EQ(raster.GetVSTHoBrZuordnung_Map()->Anzahl(), 0);
}

}  // namespace
}  // namespace tarv::test
