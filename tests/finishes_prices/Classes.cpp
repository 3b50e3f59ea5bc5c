/*
 * Describes the finish and price classes to the shared test catalogue, with their names, expected
 * messages and sample content. The Fill overloads put that content into a record, and those for
 * records with a nested list hand the work on to the overload for that list. Building kClasses
 * passes the descriptions on, so nothing here has to call it by name.
 */
#include "support/Catalogue.h"
#include "tarv/finishes_prices/ZTarvAusfGruppen.h"
#include "tarv/finishes_prices/ZTarvAusfPalTech.h"
#include "tarv/finishes_prices/ZTarvAusfuehrungTab.h"
#include "tarv/finishes_prices/ZTarvBestellnummer.h"
#include "tarv/finishes_prices/ZTarvMaterialPreise.h"
#include "tarv/finishes_prices/ZTarvPreisgruppen.h"
#include "tarv/finishes_prices/ZTarvProfAusfDichtVar.h"
#include "tarv/finishes_prices/ZTarvProfAusfuehrungGruppenTab.h"
#include "tarv/finishes_prices/ZTarvProfAusfuehrungTab.h"
#include "tarv/finishes_prices/ZTarvProfPreisgruppen.h"
#include "tarv/finishes_prices/ZTarvRabattgruppe.h"

namespace tarv::test {
namespace {

// The two steps differ in flag, minimum quantity and price, so a value that slips from one row
// into the other is noticed.
void Fill(Z_Tarv_MaterialStaffelPreisListe& scale) {
  scale.AddStaffelPreis(true, 1, Z_Currency(1995, 2));
  scale.AddStaffelPreis(false, 100, Z_Currency(1750, 2));
}

// Each row sets a different field and leaves the other at its default. The text has a letter
// outside ASCII, which a careless conversion would damage.
void Fill(Z_Tarv_Stangenlaengen_OptimierungListe& bars) {
  AddRow(bars).SetStangenlaenge(6000);
  AddRow(bars).SetBestellcode(L"weiß 6,5");
}

void Fill(Z_Tarv_BestellSegmentListe& segments) {
  AddRow(segments).SetSegmentlaenge(4);
  AddRow(segments).SetHintergrundtext(L"Tür");
}

// The flags of a new record are set, so clearing one is what makes the sample differ from an empty
// record.
void Fill(Z_Tarv_AusfPalTech& finish) { finish.SetTechnK_Innen(4, false); }

// The list overload must stay above this one: a plain function sees just the overloads declared
// before it.
void Fill(Z_Tarv_MaterialPreise& price) { Fill(price.GetStaffelPreise()); }

// The bars and the calculation flag travel in the same blob, so both are filled.
void Fill(Z_Tarv_ProfAusfuehrungGruppenTab& row) {
  Fill(*row.GetStangenlaengenOptimierungListe());
  row.SetOptimierteKalkulation(1);
}

void Fill(Z_Tarv_Bestellnummer& pattern) { Fill(*pattern.GetBestellSegmentListe()); }

// The first group holds lists of full records, the second the row lists that live inside such
// records. Passing Fill by name works for both because the expected parameter type picks the
// overload. The message texts are not uniform between classes and have to match exactly.
// Bestellnummer needs the extra Decode step: it takes a blob without unpacking it, so its segments
// would still be the old ones if they were compared before GibBlobWerte.
const Registration kClasses{
    {
        Records<Z_Tarv_AusfGruppenListe>("Z_Tarv_AusfGruppen", "TARV_AUSFGRUPPEN", "ausfgrp")
            .Key("kurzbez")
            .BadChild("Tarv_AusfGruppe-Class invalid!"),
        Records<Z_Tarv_AusfPalTechListe>("Z_Tarv_AusfPalTech", "TARV_AUSFTALTECH", "ausfpal")
            .Key("kurzbez")
            .BadChild("Tarv_AusfPalTechListe: Tarv_AusfPalTech-Class invalid!")
            .Fill(Fill),
        Records<Z_Tarv_AusfuehrungTabListe>("Z_Tarv_AusfuehrungTab", "TARV_AUSFUEHRUNGTAB", "ausftab")
            .Key("nr")
            .BadChild("Tarv_AusfuehrungTabListe: Tarv_AusfuehrungTab-Class invalid!"),
        Records<Z_Tarv_PreisgruppenListe>("Z_Tarv_Preisgruppen", "TARV_PREISGRUPPEN", "preisgrp")
            .Key("kurzbez")
            .BadChild("Tarv_Preisgruppe-ExchangeClass invalid!"),
        Records<Z_Tarv_MaterialPreiseListe>("Z_Tarv_MaterialPreise", "TARV_MATERIALPREISE", "matpreis")
            .BadChild("Tarv_MaterialPreiseListe: Tarv_MaterialPreise-Class invalid!")
            .Fill(Fill),
        Records<Z_Tarv_RabattgruppeListe>("Z_Tarv_Rabattgruppe", "TARV_RABATTGRUPPE", "rabattgrp")
            .Key("kurzbez"),
        Records<Z_Tarv_ProfAusfuehrungTabListe>("Z_Tarv_ProfAusfuehrungTab", "TARV_PROFAUSFUEHRUNGTAB",
                                                "prfausf"),
        Records<Z_Tarv_ProfAusfuehrungGruppenTabListe>("Z_Tarv_ProfAusfuehrungGruppenTab",
                                                       "TARV_PROFAUSFUEHRUNGGRUPPENTAB", "prfgrup")
            .Fill(Fill),
        Records<Z_Tarv_ProfAusfDichtVarListe>("Z_Tarv_ProfAusfDichtVar", "TARV_PROFAUSFDICHTVAR", "prfdicht"),
        Records<Z_Tarv_ProfPreisgruppenListe>("Z_Tarv_ProfPreisgruppen", "TARV_PROFPREISGRUPPEN", "prfpreis"),
        Records<Z_Tarv_BestellnummerListe>("Z_Tarv_Bestellnummer", "TARV_BESTELLNUMMER", "bestellnr")
            .Key("langbez")
            .CopiesOwnId()
            .Fill(Fill)
            .Decode([](Z_Tarv_Bestellnummer& pattern) { pattern.GibBlobWerte(); }),
    },
    {
        Rows<Z_Tarv_MaterialStaffelPreisListe>("Z_Tarv_MaterialStaffelPreisListe", Fill),
        Rows<Z_Tarv_Stangenlaengen_OptimierungListe>("Z_Tarv_Stangenlaengen_OptimierungListe", Fill),
        Rows<Z_Tarv_BestellSegmentListe>("Z_Tarv_BestellSegmentListe", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
