/*
 * Describes the sash records and row lists to the support catalogue through the single static
 * object kClasses. Each record entry pairs a list class with its class name, an upper-case name
 * and a short name, and some add a key or a Fill function. The Fill overloads put sample data into
 * an object, and nested lists are filled by the overload for their own type. Those overloads have
 * to be declared before the ones that call them.
 */
#include "support/Catalogue.h"
#include "tarv/sashes/ZTarvFlgBeschlagEntry.h"
#include "tarv/sashes/ZTarvSerFlg.h"
#include "tarv/sashes/ZTarvSerFlgRahmenaufbau.h"
#include "tarv/sashes/ZTarvSerFlgStulp.h"
#include "tarv/sashes/ZTarvSerFlgZulBeschlag.h"
#include "tarv/sashes/ZTarvSerFlgZulSprossenVar.h"
#include "tarv/sashes/ZTarvSerFlgZulSysteme.h"
#include "tarv/sashes/ZTarvSerFlgZulVGlasVar.h"
#include "tarv/sashes/ZTarvSerFlgZusProf.h"
#include "tarv/sashes/ZTarvSerVbFlgProfDaten.h"

namespace tarv::test {
namespace {

void Fill(Z_Tarv_SerFlg& sash) {
  sash.SetUFWert(1.25);
  sash.SetGehrungKleinsterWinkel(22.5);
  sash.SetFluegelSonstigeFilter({4, 5});
  Z_TarvReferenceMapZidKey keys;
  keys.SetAt(Z_ID(-1), L"D1\tDrehflügel");
  for (const int kind : {0, 1, 2}) {
    // Id -1 is in each of the three lists and has an entry in `keys`; the second id, -2, -3 or -4,
    // has none. PrepareRefKeys thus meets an id with a key and one without for each kind, and it
    // runs after that kind's list is set.
    sash.GetFluegelGroessenDiagrammList(kind) = {Z_ID(-1), Z_ID(-2 - kind)};
    sash.PrepareRefKeys(kind, keys);
  }
  sash.SetZulProfil(L"P1", true);
  sash.SetZulProfil(L"P2", false);
}

void Fill(Z_Tarv_BeschlagBedingungListe& conditions) {
  // Each row sets a different field and leaves the other at its default, so the two rows cannot be
  // mistaken for one another.
  AddRow(conditions).SetAttribut(L"Höhe");
  AddRow(conditions).SetAttributKennung(3);
}

void Fill(Z_Tarv_BeschlagEntryListe& entries) {
  AddRow(entries).SetVsttabelle(L"Stahl");
  // The second entry has no table name but carries conditions, which adds a list within a list to
  // the sample.
  Fill(*AddRow(entries).GetListeBedingungen());
}

void Fill(Z_Tarv_SerFlgZulBeschlag& fitting) { Fill(*fitting.GetParameterListe()); }

void Fill(Z_Tarv_SerFlgStulp& double_sash) {
  double_sash.SetStulpausfuehrung(3);
  // Indices 11 and 19 lie past the 10 texts and 18 numbers that such a record normally has, so the
  // sample also covers arrays that have grown.
  double_sash.SetStrValues(11, L"stumpf");
  double_sash.SetIntValues(19, 1);
}

void Fill(Z_Tarv_SerFlgZusProf& additional) { additional.SetIntValues(23, 1); }

void Fill(Z_Tarv_SerVbFlgProfDaten& composite) {
  // The Blob takes over the new archive. GetDatenArchiv returns a reference, so the assignment
  // below replaces the blob inside the record itself.
  const Blob data(new Z_Archive);
  data->StoreInt32(7);
  composite.GetDatenArchiv() = data;
}

// The first group holds record lists, the second plain row lists that have just a name and a Fill.
// Passing the bare name Fill works because the expected parameter type selects the overload; a
// record without .Fill has no sample data of its own here.
const Registration kClasses{
    {
        Records<Z_Tarv_SerFlgListe>("Z_Tarv_SerFlg", "TARV_SERFLG", "serflg").Key("kurzbez").Fill(Fill),
        Records<Z_Tarv_SerFlgZulBeschlagListe>("Z_Tarv_SerFlgZulBeschlag", "TARV_SERFLGZULBESCHLAG", "serbes")
            .Fill(Fill),
        Records<Z_Tarv_SerFlgRahmenaufbauListe>("Z_Tarv_SerFlgRahmenaufbau", "TARV_SERFLGRAHMENAUFBAU",
                                                "serfauf"),
        Records<Z_Tarv_SerFlgStulpListe>("Z_Tarv_SerFlgStulp", "TARV_SERFLGSTULP", "serstulp").Fill(Fill),
        Records<Z_Tarv_SerFlgZusProfListe>("Z_Tarv_SerFlgZusProf", "TARV_SERFLGZUSPROF", "serfzup")
            .Fill(Fill),
        Records<Z_Tarv_SerVbFlgProfDatenListe>("Z_Tarv_SerVbFlgProfDaten", "TARV_SERVBFLGPROFDATEN",
                                               "servbpdat")
            .Fill(Fill),
        Records<Z_Tarv_SerFlgZulSystemeListe>("Z_Tarv_SerFlgZulSysteme", "TARV_SERFLGZULSYSTEME", "sersys"),
        Records<Z_Tarv_SerFlgZulSprossenVarListe>("Z_Tarv_SerFlgZulSprossenVar", "TARV_SERFLGZULSPROSSENVAR",
                                                  "serspr"),
        Records<Z_Tarv_SerFlgZulVGlasVarListe>("Z_Tarv_SerFlgZulVGlasVar", "TARV_SERFLGZULVGLASVAR",
                                               "servgvar"),
    },
    {
        Rows<Z_Tarv_BeschlagBedingungListe>("Z_Tarv_BeschlagBedingungListe", Fill),
        Rows<Z_Tarv_BeschlagEntryListe>("Z_Tarv_BeschlagEntryListe", Fill),
    },
};

}  // namespace
}  // namespace tarv::test
