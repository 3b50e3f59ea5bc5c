/*
 * Hands the series record classes and three container classes to the test catalogue, together with
 * sample contents for those that have them. Each Fill overload writes a few values into one kind
 * of object; the overloads for the sash and the reference table reach through the owner's pointer
 * and reuse a container overload, so a container gets the same contents alone and inside its
 * owner. The overloads stand before kClasses because its entries pass Fill by bare name, and the
 * parameter type of each entry picks the overload.
 */
#include "support/Catalogue.h"
#include "tarv/series/ZTarvSerBld.h"
#include "tarv/series/ZTarvSerBldKaempfer.h"
#include "tarv/series/ZTarvSerBldRahmenaufbau.h"
#include "tarv/series/ZTarvSerBldZulFluegelsys.h"
#include "tarv/series/ZTarvSerBldZulRolladensysteme.h"
#include "tarv/series/ZTarvSerBldZusProf.h"
#include "tarv/series/ZTarvSerVerweisTab.h"
#include "tarv/series/ZTarvSerZulAusf.h"
#include "tarv/series/ZTarvSerZulProf.h"
#include "tarv/series/ZTarvSerienAllg.h"
#include "tarv/series/ZTarvVerweistabelleRollladen.h"

namespace tarv::test {
namespace {

// The two keys differ only in the case of one letter, and the second carries an empty text.
void Fill(Z_TarvMapSortAusfTab& ranks) {
  ranks.SetAt(L"weiß", L"2");
  ranks.SetAt(L"Weiß", L"");
}

// Pairs an ordinary key with one that has nothing between its marks and a value of zero.
void Fill(Z_TarvMapUFWert& values) {
  values.SetAt(L"#Stahl#", 1.3);
  values.SetAt(L"##", 0);
}

// The rows set different fields, so each leaves the other's field as AddRow made it.
void Fill(Z_Tarv_VerweistabelleRollladenListe& shutters) {
  AddRow(shutters).SetHersteller(L"Süd");
  AddRow(shutters).SetKastenBlende(L"12");
}

// The ranks go to positions 0 and 5, with nothing set between them.
void Fill(Z_Tarv_SerienAllg& series) {
  series.SetSortierEinstellung(0, L"Farbe", 2);
  series.SetRangfolge(0, L"weiß", L"1");
  series.SetRangfolge(5, L"grün", L"2");
  series.SetDoUfProfilKombi(1);
}

// The profiles cover both flag values; the coupling goes to the frame's other map.
void Fill(Z_Tarv_SerBld& frame) {
  frame.SetUFWert(1.1);
  frame.SetZulProfil(L"P1", true);
  frame.SetZulProfil(L"P2", false);
  frame.SetZulKoppsystem(L"K1", true);
}

void Fill(Z_Tarv_SerBldKaempfer& transom) { transom.SetASValues(50, L"Stoß"); }

void Fill(Z_Tarv_SerBldZusProf& additional) { additional.SetIntValues(12, 1); }

void Fill(Z_Tarv_SerBldZulFluegelsys& sash) { Fill(*sash.GetUfWerte_Map()); }

void Fill(Z_Tarv_SerVerweisTab& table) { Fill(*table.GetVerweistabelleRollladenListe()); }

void Fill(Z_Tarv_SerZulProf& profile) { profile.SetZulVerwendung(20, 1); }

// Three record entries have no Fill call, as no overload above takes their type.
const Registration kClasses{
    {
        Records<Z_Tarv_SerienAllgListe>("Z_Tarv_SerienAllg", "TARV_SERIENALLG", "seralg").Fill(Fill),
        Records<Z_Tarv_SerBldListe>("Z_Tarv_SerBld", "TARV_SERBLD", "serbld").Key("kurzbez").Fill(Fill),
        Records<Z_Tarv_SerZulAusfListe>("Z_Tarv_SerZulAusf", "TARV_SERZULAUSF", "serausf"),
        Records<Z_Tarv_SerBldKaempferListe>("Z_Tarv_SerBldKaempfer", "TARV_SERBLDKAEMPFER", "serkae")
            .Fill(Fill),
        Records<Z_Tarv_SerBldRahmenaufbauListe>("Z_Tarv_SerBldRahmenaufbau", "TARV_SERBLDRAHMENAUFBAU",
                                                "serbauf"),
        Records<Z_Tarv_SerBldZusProfListe>("Z_Tarv_SerBldZusProf", "TARV_SERBLDZUSPROF", "serbzup")
            .Fill(Fill),
        Records<Z_Tarv_SerBldZulRolladensystemeListe>("Z_Tarv_SerBldZulRolladensysteme",
                                                      "TARV_SERBLDZULROLLADENSYSTEME", "serzurol"),
        Records<Z_Tarv_SerBldZulFluegelsysListe>("Z_Tarv_SerBldZulFluegelsys", "TARV_SERBLDZULFLUEGELSYS",
                                                 "serzuflg")
            .Fill(Fill),
        Records<Z_Tarv_SerVerweisTabListe>("Z_Tarv_SerVerweisTab", "TARV_SERVERWEISTAB", "serverw")
            .Fill(Fill),
        Records<Z_Tarv_SerZulProfListe>("Z_Tarv_SerZulProf", "TARV_SERZULPROF", "serprof").Fill(Fill),
    },
    {
        Rows<Z_TarvMapSortAusfTab>("Z_TarvMapSortAusfTab", Fill),
        Rows<Z_TarvMapUFWert>("Z_TarvMapUFWert", Fill),
        Rows<Z_Tarv_VerweistabelleRollladenListe>("Z_Tarv_VerweistabelleRollladenListe", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
