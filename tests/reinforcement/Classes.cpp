/*
 * Registers the record and list classes of this area in a catalogue, together with functions that
 * give them sample contents. The `Fill` overloads build on one another, from nested lists up to
 * whole records, and the static object at the end passes the fitting overload along with the names
 * of a class. An overload has to be declared before those that call it and before that object.
 */
#include "support/Bytes.h"
#include "support/Catalogue.h"
#include "tarv/reinforcement/ZTarvFluegelVstDiagramm.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"
#include "tarv/reinforcement/ZTarvProfFormelVst.h"
#include "tarv/reinforcement/ZTarvProfVstAufbau.h"
#include "tarv/reinforcement/ZTarvVstBeschlagAllg.h"
#include "tarv/reinforcement/ZTarvVstBeschlagRahmen.h"
#include "tarv/reinforcement/ZTarvVstTabelle.h"
#include "tarv/reinforcement/ZTarvVstVarAllg.h"
#include "tarv/reinforcement/ZTarvWindLastBerechnung.h"

namespace tarv::test {
namespace {

// The two rows have different fields set, so a field that moved from one row to the other would
// show. The key contains a character beyond ASCII.
void Fill(Z_Tarv_ProfVstProfilListe& profiles) {
  AddRow(profiles).SetVstProfilKey(L"Stahl 30×20");
  AddRow(profiles).SetBezugKammer(2);
}

// The first entry is left without profiles and the second gets some, so an empty and a filled
// nested list stand side by side.
void Fill(Z_Tarv_ProfVstAufbauEntryListe& entries) {
  AddRow(entries).SetIxWert(2.5);
  Fill(*AddRow(entries).GetProfVstProfilListe());
}

void Fill(Z_Tarv_VstStaffelungListe& graduations) {
  Z_Tarv_VstStaffelung graduation;
  // The larger key goes in first, so the insertion order is not the ascending one.
  for (const int measure : {1200, 800}) {
    graduation.SetMass(measure);
    graduations.SetAt(measure, graduation);
  }
}

void Fill(Z_Tarv_ProfVstTabellenZeileListe& rows) {
  Fill(*AddRow(rows).GetBreitenStaffelungListe());
  Fill(*AddRow(rows).GetHoehenStaffelungListe());
  // The index counts from the start of the list, so the list must be empty when it is passed in.
  // Otherwise this would change some other row.
  rows[1].SetVstVarianteKey(L"Weiß");
}

void Fill(Z_Tarv_ProfVstAufbau& build_up) {
  Fill(*build_up.GetVstTabellenZeileListe());
  Fill(*build_up.GetVstAufbauEntryListe());
}

void Fill(Z_Tarv_WindlastLinienListe& lines) {
  AddRow(lines).SetFilter_MassPunkte_Breite({600, 1250.5});
  AddRow(lines).SetFilter_MassPunkte_Hoehe({2400});
  // As with the table rows, indexes 0 and 1 mean the two lines just added only if the list was
  // empty before.
  lines[0].SetFilter_AusfGruppen({Z_ID(-3)});
  lines[0].SetFilter_TechKennungen({4});
  lines[1].SetFilterStulpleistenProfile({Z_ID(-5)});
}

void Fill(Z_Tarv_GlasdickenBegrenzungListe& limits) {
  AddRow(limits).SetGlasdicke(12);
  AddRow(limits).SetBemerkung(L"nur für Türen");
}

void Fill(Z_Tarv_FluegelVstDiagramm& diagram) {
  Fill(*diagram.GetWindLastLinienListe());
  Fill(*diagram.GetGlasdickenBegrenzungListe());
  diagram.SetStulpprofilVstAufbauNr(2);
  diagram.SetMaxGlasGewicht(80.5);
}

void Fill(Z_Tarv_WindlastBerechnungListe& rows) {
  AddRow(rows).SetWindlastKennung(L"B2");
  AddRow(rows).SetBemessungswindlast(800);
}

void Fill(Z_Tarv_ProfFormelVst& formulas) {
  formulas.SetAusZuskFormel(L"L - 2×F");
  // Index 12 lies beyond the eight slots that a new record has, so this array becomes longer than
  // the others.
  formulas.SetRastValues(12, 50);
}

void Fill(Z_Tarv_VstRasterEintragListe& entries) {
  AddRow(entries).SetMass(6000);
  AddRow(entries).SetBestellcode(L"V-65");
}

void Fill(Z_Tarv_ProfFormelRaster& grid) { Fill(*grid.GetRaster()); }

void Fill(Z_TarvMapVSTHoBrZuordnung& cells) {
  Z_Tarv_HoeheBreiteZuordnung cell;
  cell.SetBandseite(L"V2");
  // The key is the height and then the width, joined by a bar. The second cell keeps its default
  // fields, which therefore do not repeat its key.
  cells.SetAt(L"1200|800", cell);
  cells.SetAt(L"1400|800", {});
}

void Fill(Z_Tarv_VstBeschlagRahmen& raster) {
  raster.SetHoehenArchiv(Bytes().I32(1).I32(2).Text("1200").Text("1400").ToBlob());
  raster.SetBreitenArchiv(Bytes().I32(1).I32(1).Text("800").ToBlob());
  Z_TarvMapVSTHoBrZuordnung cells;
  Fill(cells);
  // The archive is handed over empty and written afterwards through the getter. Decoding the cells
  // between these two steps would find nothing.
  raster.SetZuordnungArchiv(new Z_Archive);
  cells.StoreToArchive(*raster.GetZuordnungArchiv(), nullptr);
}

// The getters are called for their effect, and the results are dropped: the blobs are decoded on
// access and not when they are set.
void Decode(Z_Tarv_VstBeschlagRahmen& raster) {
  raster.GetHoehen();
  raster.GetBreiten();
  raster.GetZuordnung(1200, 800);
}

// The first group holds records and the second the lists and maps on their own, although several
// of them also sit inside the records above. `Fill` is passed as an overloaded name, so the class
// given in angle brackets decides which overload is meant. Three records have none, because no
// overload takes them.
const Registration kClasses{
    {
        Records<Z_Tarv_ProfVstAufbauListe>("Z_Tarv_ProfVstAufbau", "TARV_PROFVSTAUFBAU", "prfvstaufbau")
            .Fill(Fill),
        Records<Z_Tarv_FluegelVstDiagrammListe>("Z_Tarv_FluegelVstDiagramm", "TARV_FLUEGELVSTDIAGRAMM",
                                                "sysglas")
            .Key("kurzbez")
            .Fill(Fill),
        Records<Z_Tarv_ProfFormelVstListe>("Z_Tarv_ProfFormelVst", "TARV_PROFFORMELVST", "prfvst").Fill(Fill),
        Records<Z_Tarv_ProfFormelRasterListe>("Z_Tarv_ProfFormelRaster", "TARV_PROFFORMELRASTER", "prfrast")
            .Fill(Fill),
        Records<Z_Tarv_VstTabelleListe>("Z_Tarv_VstTabelle", "TARV_VSTTABELLE", "vsttab").Key("nr"),
        Records<Z_Tarv_VstVarAllgListe>("Z_Tarv_VstVarAllg", "TARV_VSTVARALLG", "vstvar").Key("kurzbez"),
        Records<Z_Tarv_VstBeschlagAllgListe>("Z_Tarv_VstBeschlagAllg", "TARV_VSTBESCHLAGALLG", "vstbes")
            .Key("kurzbez"),
        Records<Z_Tarv_VstBeschlagRahmenListe>("Z_Tarv_VstBeschlagRahmen", "TARV_VSTBESCHLAGRAHMEN", "vstbra")
            .Fill(Fill)
            .Decode(Decode),
    },
    {
        Rows<Z_Tarv_ProfVstProfilListe>("Z_Tarv_ProfVstProfilListe", Fill),
        Rows<Z_Tarv_ProfVstAufbauEntryListe>("Z_Tarv_ProfVstAufbauEntryListe", Fill),
        Rows<Z_Tarv_VstStaffelungListe>("Z_Tarv_VstStaffelungListe", Fill),
        Rows<Z_Tarv_ProfVstTabellenZeileListe>("Z_Tarv_ProfVstTabellenZeileListe", Fill),
        Rows<Z_Tarv_WindlastLinienListe>("Z_Tarv_WindlastLinienListe", Fill),
        Rows<Z_Tarv_GlasdickenBegrenzungListe>("Z_Tarv_GlasdickenBegrenzungListe", Fill),
        Rows<Z_Tarv_WindlastBerechnungListe>("Z_Tarv_WindlastBerechnungListe", Fill),
        Rows<Z_Tarv_VstRasterEintragListe>("Z_Tarv_VstRasterEintragListe", Fill),
        Rows<Z_TarvMapVSTHoBrZuordnung>("Z_TarvMapVSTHoBrZuordnung", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
