/*
 * Describes the rebate and glazing classes to the test support through one Registration object at
 * namespace scope, built during static initialisation. The Fill overloads put sample data into
 * records and row lists. Those for the sash measures and the profile combination reach into lists
 * that the record owns, so one list filler serves both the list by itself and the record around
 * it.
 */
#include "support/Catalogue.h"
#include "tarv/rebates_glazing/ZTarvFalzkzAllg.h"
#include "tarv/rebates_glazing/ZTarvFalzkzAusFalz.h"
#include "tarv/rebates_glazing/ZTarvFalzkzBldFalzDicht.h"
#include "tarv/rebates_glazing/ZTarvFalzkzBldFalzMass.h"
#include "tarv/rebates_glazing/ZTarvFalzkzFlgFalzDicht.h"
#include "tarv/rebates_glazing/ZTarvFalzkzFlgFalzMass.h"
#include "tarv/rebates_glazing/ZTarvFalzkzFluegelEinstandKorrekturen.h"
#include "tarv/rebates_glazing/ZTarvFalzkzGlasFalz.h"
#include "tarv/rebates_glazing/ZTarvFalzkzSonstiges.h"
#include "tarv/rebates_glazing/ZTarvUfKorrekturFaktoren.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombination.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombinationProfile.h"
#include "tarv/rebates_glazing/ZTarvVGlasTab.h"
#include "tarv/rebates_glazing/ZTarvVGlasTabAllg.h"
#include "tarv/rebates_glazing/ZTarvVGlasVarAllg.h"

namespace tarv::test {
namespace {

// Each row sets one field and leaves the other at its default, so the rows differ in both columns
// and swapping the two doubles would show.
void Fill(Z_Tarv_FalzkzFluegelEinstandKorrekturenListe& corrections) {
  AddRow(corrections).SetBisFeldMass(900);
  AddRow(corrections).SetKorrekturMass(-1.5);
}

void Fill(Z_Tarv_FalzkzFlgFalzMass& measures) { Fill(*measures.GetFalzkzFluegelEinstandKorrekturenListe()); }

// This value has no column of its own. It travels inside the packed blob of the row, so the sample
// gives that blob something to carry.
void Fill(Z_Tarv_VGlasTab& row) { row.SetVerglasungskennung(7); }

// The key has a letter outside ASCII, so text conversion is exercised too. The second row has a
// number but no key.
void Fill(Z_Tarv_UfProfilkombinationProfileListe& profiles) {
  AddRow(profiles).SetProfilKey(L"Flügel");
  AddRow(profiles).SetVstAufbauNr(2);
}

// Fills the first and the last of the seven lists in packing order and leaves the five between
// them empty.
void Fill(Z_Tarv_UfProfilkombination& combination) {
  Fill(*combination.GetUfProfilkombinationProfileListe_Left1());
  Fill(*combination.GetUfProfilkombinationProfileListe_Right4());
}

void Fill(Z_Tarv_UfKorrekturFaktorenListe& factors) {
  AddRow(factors).SetFuellungsDicke(24);
  AddRow(factors).SetKorrekturFaktor(0.95);
}

// The first group holds the record lists, the second the row lists that live inside a record's
// blob. Fill names an overload set, so the overloads must be declared above, and the parameter
// type at each use picks one: the record for Records, the list for Rows.
const Registration kClasses{
    {
        Records<Z_Tarv_FalzkzAllgListe>("Z_Tarv_FalzkzAllg", "TARV_FALZKZALLG", "falzkz").Key("kurzbez"),
        Records<Z_Tarv_FalzkzAusFalzListe>("Z_Tarv_FalzkzAusFalz", "TARV_FALZKZAUSFALZ", "ausfalz"),
        Records<Z_Tarv_FalzkzBldFalzDichtListe>("Z_Tarv_FalzkzBldFalzDicht", "TARV_FALZKZBLDFALZDICHT",
                                                "bldfalz"),
        Records<Z_Tarv_FalzkzFlgFalzDichtListe>("Z_Tarv_FalzkzFlgFalzDicht", "TARV_FALZKZFLGFALZDICHT",
                                                "flgfalz"),
        Records<Z_Tarv_FalzkzBldFalzMassListe>("Z_Tarv_FalzkzBldFalzMass", "TARV_FALZKZBLDFALZMASS",
                                               "bldfmass"),
        Records<Z_Tarv_FalzkzGlasFalzListe>("Z_Tarv_FalzkzGlasFalz", "TARV_FALZKZGLASFALZ", "glasfalz"),
        Records<Z_Tarv_FalzkzFlgFalzMassListe>("Z_Tarv_FalzkzFlgFalzMass", "TARV_FALZKZFLGFALZMASS",
                                               "flgfmass")
            .Fill(Fill),
        Records<Z_Tarv_FalzkzSonstigesListe>("Z_Tarv_FalzkzSonstiges", "TARV_FALZKZSONSTIGES", "sofalz"),
        Records<Z_Tarv_VGlasTabAllgListe>("Z_Tarv_VGlasTabAllg", "TARV_VGLASTABALLG", "vgtabalg")
            .Key("kurzbez"),
        Records<Z_Tarv_VGlasVarAllgListe>("Z_Tarv_VGlasVarAllg", "TARV_VGLASVARALLG", "vgvaralg")
            .Key("kurzbez"),
        Records<Z_Tarv_VGlasTabListe>("Z_Tarv_VGlasTab", "TARV_VGLASTAB", "vgtab").Fill(Fill),
        Records<Z_Tarv_UfProfilkombinationListe>("Z_Tarv_UfProfilkombination", "TARV_UFPROFILKOMBINATION", "")
            .CopiesOwnId()
            .Fill(Fill),
    },
    {
        Rows<Z_Tarv_FalzkzFluegelEinstandKorrekturenListe>("Z_Tarv_FalzkzFluegelEinstandKorrekturenListe",
                                                           Fill),
        Rows<Z_Tarv_UfProfilkombinationProfileListe>("Z_Tarv_UfProfilkombinationProfileListe", Fill),
        Rows<Z_Tarv_UfKorrekturFaktorenListe>("Z_Tarv_UfKorrekturFaktorenListe", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
