/*
 * Describes ten record classes with their lists, and two lists of plain rows, to the shared test
 * catalogue. The work is done by one constant at namespace scope, whose constructor runs without
 * being called from here. The Fill overloads supply content and call each other downwards, from
 * the measures to their components to the joints.
 */
#include "support/Catalogue.h"
#include "tarv/profiles/ZTarvHersteller.h"
#include "tarv/profiles/ZTarvProfFormelDicht.h"
#include "tarv/profiles/ZTarvProfFormelGlas.h"
#include "tarv/profiles/ZTarvProfFormelHp.h"
#include "tarv/profiles/ZTarvProfMasse.h"
#include "tarv/profiles/ZTarvProfZeiten.h"
#include "tarv/profiles/ZTarvProfZulVw.h"
#include "tarv/profiles/ZTarvProfZusatzprof.h"
#include "tarv/profiles/ZTarvProfileAllg.h"
#include "tarv/profiles/ZTarvProfilgruppen.h"

namespace tarv::test {
namespace {

void Fill(Z_Tarv_Baugruppen_EckVerbListe& joints) {
  AddRow(joints).SetWaagFormel(L"B - 2×F");
  AddRow(joints).SetSenkKorrekturmass_RD(1.5);
}

// One component has a key and no joints, the other has joints and no key, so both an empty and a
// filled inner list occur.
void Fill(Z_Tarv_Baugruppen_ProfilListe& assembly) {
  AddRow(assembly).SetProfilKey(L"Flügel");
  Fill(*AddRow(assembly).GetEckVerbListe());
}

void Fill(Z_Tarv_ProfMasse& measures) {
  Fill(*measures.GetBaugruppenProfileListe());
  measures.SetAbzugBld(12.5);
}

// Index 80 lies past the 71 slots that a new record has, so the array grows to 81.
void Fill(Z_Tarv_ProfZulVw& uses) { uses.SetZulVerwendung(80, 1); }

// Fill names a set of overloads here. The parameter type that each builder expects picks one: a
// single record for Records, a whole list for Rows.
const Registration kClasses{
    {
        Records<Z_Tarv_HerstellerListe>("Z_Tarv_Hersteller", "TARV_HERSTELLER", "hersteller").Key("kurzbez"),
        Records<Z_Tarv_ProfileAllgListe>("Z_Tarv_ProfileAllg", "TARV_PROFILEALLG", "prfalg").Key("kurzbez"),
        Records<Z_Tarv_ProfilgruppenListe>("Z_Tarv_Profilgruppen", "TARV_PROFILGRUPPEN", "prggrp")
            .Key("kurzbez")
            .NullItem("Tarv_Profilgruppe-ExchangeClass invalid!"),
        Records<Z_Tarv_ProfMasseListe>("Z_Tarv_ProfMasse", "TARV_PROFMASSE", "prfmass").Fill(Fill),
        Records<Z_Tarv_ProfZulVwListe>("Z_Tarv_ProfZulVw", "TARV_PROFZULVW", "prfzulvw").Fill(Fill),
        Records<Z_Tarv_ProfZusatzprofListe>("Z_Tarv_ProfZusatzprof", "TARV_PROFZUSATZPROF", "prfzup"),
        Records<Z_Tarv_ProfZeitenListe>("Z_Tarv_ProfZeiten", "TARV_PROFZEITEN", "prfzeit"),
        Records<Z_Tarv_ProfFormelDichtListe>("Z_Tarv_ProfFormelDicht", "TARV_PROFFORMELDICHT", "prfdicht"),
        Records<Z_Tarv_ProfFormelGlasListe>("Z_Tarv_ProfFormelGlas", "TARV_PROFFORMELGLAS", "prfglas"),
        Records<Z_Tarv_ProfFormelHpListe>("Z_Tarv_ProfFormelHp", "TARV_PROFFORMELHP", "prffmhp"),
    },
    {
        Rows<Z_Tarv_Baugruppen_EckVerbListe>("Z_Tarv_Baugruppen_EckVerbListe", Fill),
        Rows<Z_Tarv_Baugruppen_ProfilListe>("Z_Tarv_Baugruppen_ProfilListe", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
