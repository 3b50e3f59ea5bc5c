/*
 * Registers ten list classes of texts and defaults with the test catalogue, through one constant
 * built during static initialisation, so nothing here has to be called by hand. An entry pairs a
 * list class with its names and adds what sets that class apart: a key, the messages for wrong
 * input, or a function that fills a record. The fill functions are overloads of one name, and the
 * record type that an entry expects selects the right one. They reach into packed lists and slots.
 */
#include "support/Catalogue.h"
#include "tarv/defaults_texts/ZTarvTextDichtFormeln.h"
#include "tarv/defaults_texts/ZTarvTextVerglasungskennung.h"
#include "tarv/defaults_texts/ZTarvTexteDichtRahmenFlg.h"
#include "tarv/defaults_texts/ZTarvTexteEckVb.h"
#include "tarv/defaults_texts/ZTarvVorbelegAllg.h"
#include "tarv/defaults_texts/ZTarvVorbelegAnschl.h"
#include "tarv/defaults_texts/ZTarvVorbelegAusfuehrung.h"
#include "tarv/defaults_texts/ZTarvVorbelegBogen.h"
#include "tarv/defaults_texts/ZTarvVorbelegSonst.h"
#include "tarv/defaults_texts/ZTarvVorbelegVst.h"

namespace tarv::test {
namespace {

void Fill(Z_Tarv_VorbelegAnschl& joints) {
  joints.SetRahmeneckeLU(L"Gehrung");
  // Index 40 lies beyond the 37 named slots (0 to 36), so the array has to carry a value that no
  // named getter reads.
  joints.SetAnschlValues(40, L"Stoß");
}

void Fill(Z_Tarv_VorbelegAusfuehrung& finishes) {
  finishes.SetSprosseTyp5Bez(L"Weiß");
  // The named slots end at index 5 here, so 8 is again past them.
  finishes.SetAusfValues(8, L"Eiche");
}

// Two rows with a different value set in each, so both also carry a value left at its initial
// state.
void Fill(Z_Tarv_VorbelegSonst& defaults) {
  AddRow(*defaults.GetUfKorrekturFaktorenListe()).SetFuellungsDicke(24);
  AddRow(*defaults.GetUfKorrekturFaktorenListe()).SetKorrekturFaktor(0.95);
  defaults.SetUfAuswertungAufdopplungKopplung(true);
}

void Fill(Z_Tarv_VorbelegVst& statics) {
  AddRow(*statics.GetRahmendurchbeigungListe()).SetWindlastKennung(L"B3");
  AddRow(*statics.GetRahmendurchbeigungListe()).SetBemessungswindlast(1200);
  statics.SetFaktorStulp(1.25);
}

// A key is given just where the class has a "langbez" field; the other five have none to name.
const Registration kClasses{{
    Records<Z_Tarv_TextDichtFormelnListe>("Z_Tarv_TextDichtFormeln", "TARV_TEXTDICHTFORMELN", "txtformel")
        .Key("langbez")
        .NullListItem("Tarv_TextDichtFormelListe-ExchangeClass invalid!")
        .BadChild("Tarv_TextDichtFormel-Class invalid!"),
    Records<Z_Tarv_TexteDichtRahmenFlgListe>("Z_Tarv_TexteDichtRahmenFlg", "TARV_TexteDichtRahmenFlg",
                                             "txtrahmen")
        .Key("langbez")
        .BadChild("Tarv_TexteDichtRahmenFlg-Class invalid!"),
    Records<Z_Tarv_TexteEckVbListe>("Z_Tarv_TexteEckVb", "TARV_TEXTEECKVB", "txtecken")
        .Key("langbez")
        .BadChild("Tarv_TexteEckVb-Class invalid!"),
    Records<Z_Tarv_TextVerglasungskennungListe>("Z_Tarv_TextVerglasungskennung",
                                                "TARV_TEXTVERGLASUNGSKENNUNG", "txtvglaskennung")
        .Key("langbez")
        .BadChild("Tarv_TextVerglasungskennung-Class invalid!"),
    Records<Z_Tarv_VorbelegAllgListe>("Z_Tarv_VorbelegAllg", "TARV_VORBELEGALLG", "voralg").Key("langbez"),
    Records<Z_Tarv_VorbelegBogenListe>("Z_Tarv_VorbelegBogen", "TARV_VORBELEGBOGEN", "vorbog"),
    Records<Z_Tarv_VorbelegAnschlListe>("Z_Tarv_VorbelegAnschl", "TARV_VORBELEGANSCHL", "vorans").Fill(Fill),
    Records<Z_Tarv_VorbelegAusfuehrungListe>("Z_Tarv_VorbelegAusfuehrung", "TARV_VORBELEGAUSFUEHRUNG",
                                             "vorausf")
        .Fill(Fill),
    Records<Z_Tarv_VorbelegSonstListe>("Z_Tarv_VorbelegSonst", "TARV_VORBELEGSONST", "vorsonst").Fill(Fill),
    Records<Z_Tarv_VorbelegVstListe>("Z_Tarv_VorbelegVst", "TARV_VORBELEGVST", "vorvst").Fill(Fill),
}};

}  // namespace
}  // namespace tarv::test
