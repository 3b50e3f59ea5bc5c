/*
 * Pins the stored form of finish and price records, one class per test. Each test builds its own
 * StoredForm, describes the class's properties by getter and setter, and closes with Verify. The
 * calls stand in the order of the archive's bytes, while the string given to Verify lists the
 * exchange names in an order of their own, so a field can stand at different places in the two.
 * The leading number is the property's index and follows neither order by necessity. A field
 * declared without a name does not appear in the string.
 */
#include "support/Testing.h"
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

// Indexes 0 to 6 stay below the 7 given to the constructor, and calls, indexes and names all run
// alike. A field moved here has to move in the calls and in the string.
TEST(AusfGruppen, StoredForm) {
  using R = Z_Tarv_AusfGruppen;
  StoredForm<R> form(1, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  // Try fixes the value that is tried for this field, where its neighbours leave the choice to the
  // form.
  form.Field(4, &R::GetTechnKennung, &R::SetTechnKennung, "kennung").Try(14);
  form.Field(5, &R::GetTrennzeichenFarbe, &R::SetTrennzeichenFarbe, "trennz");
  form.Field(6, &R::GetBestellcode, &R::SetBestellcode, "bestcode");
  form.ModDate();
  form.Verify("zid herst_id kurzbez langbez kennung trennz bestcode moddate");
}

// The orders part here: index 9 is declared after the modification date, yet its name txtarchiv
// stands ahead of moddate in the string.
TEST(AusfPalTech, StoredForm) {
  using R = Z_Tarv_AusfPalTech;
  StoredForm<R> form(1, 14);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetAttribut, &R::SetAttribut, "kurzbez");
  form.Field(3, &R::GetAusftext, &R::SetAusftext, "langbez");
  form.Field(4, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(5, &R::GetFarbeRot, &R::SetFarbeRot, "rgbr");
  form.Field(6, &R::GetFarbeGruen, &R::SetFarbeGruen, "rgbg");
  form.Field(7, &R::GetFarbeBlau, &R::SetFarbeBlau, "rgbb");
  form.Field(8, &R::GetRalTon, &R::SetRalTon, "ral");
  form.Field(11, &R::GetBestellCode, &R::SetBestellCode, "bestcode");
  form.Field(12, &R::GetFarbgruppe, &R::SetFarbgruppe, "fg");
  // These three have neither index nor name, so the string passes them over. AusfuehrungTab gives
  // the same three the indexes 12 to 14.
  form.Field(&R::GetFreeDate, &R::SetFreeDate);
  // The id may be null, and EmptyIs states the value that counts as empty for it, a default-built
  // id.
  form.Field(&R::GetFreeZid, &R::SetFreeZid).Nullable().EmptyIs(Z_ID());
  form.Field(&R::GetFreeStatus, &R::SetFreeStatus);
  form.ModDate();
  // Stays behind the date, because that is its place in the archive. Moving the call up beside
  // index 8 would describe other bytes.
  form.Field(9, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  // What is declared in this function lies inside the blob, so the string carries only the name
  // arcblob for it. 3 sides of 15 codes give 45 flags, with the codes of side 0 first: side 1,
  // code 2 is the 18th flag.
  form.Packed("arcblob", 1, 1, [&] {
    for (int side = 0; side < 3; ++side) {
      for (int code = 0; code < 15; ++code) {
        // Captured by value, so that each accessor keeps its own side and code once the loops have
        // moved on. References would point at variables that are gone.
        const auto get = [=](R& r) { return r.GetTechnKennung(side, code); };
        const auto set = [=](R& r, bool flag) { r.SetTechnKennung(side, code, flag); };
        // All 45 flags share index 10. A flag is true while empty, so false is tried: true would
        // look the same as a flag that was never stored.
        form.Field(10, get, set).EmptyIs(true).Try(false);
      }
    }
  });
  form.Verify("zid herst_id kurzbez langbez aktiv rgbr rgbg rgbb ral bestcode fg txtarchiv arcblob moddate");
}

// The price groups, indexes 8 and 9, follow the three ausftab ids in the archive but precede them
// in the string, and ausfsteu moves from before the FreeDate to behind isofarb. Neither list may
// be sorted to match the other.
TEST(AusfuehrungTab, StoredForm) {
  using R = Z_Tarv_AusfuehrungTab;
  StoredForm<R> form(1, 17);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetKennung, &R::SetKennung, "kennung").Try(5);
  form.Field(3, &R::GetAusfTabNr, &R::SetAusfTabNr, "nr");
  form.Field(4, &R::GetAusfGrp, &R::SetAusfGrp, "ausfgrp_id");
  form.Field(5, &R::GetAusfAussen, &R::SetAusfAussen, "ausftab1_id");
  form.Field(6, &R::GetAusfInnen, &R::SetAusfInnen, "ausftab2_id");
  form.Field(7, &R::GetGrundkoerper, &R::SetGrundkoerper, "ausftab3_id");
  form.Field(8, &R::GetPreisgruppe, &R::SetPreisgruppe, "preisgrp_id");
  form.Field(9, &R::GetPreisgruppePF, &R::SetPreisgruppePF, "preisgpf_id");
  // Getter and setter differ in one capital letter, Bestellcode and BestellCode.
  form.Field(10, &R::GetBestellcode, &R::SetBestellCode, "bestcode");
  form.Field(11, &R::GetAusfSteuerung, &R::SetAusfSteuerung, "ausfsteu");
  form.Field(12, &R::GetFreeDate, &R::SetFreeDate);
  form.Field(13, &R::GetFreeZid, &R::SetFreeZid).Nullable().EmptyIs(Z_ID());
  form.Field(14, &R::GetFreeStatus, &R::SetFreeStatus);
  form.Field(15, &R::GetVorlageBezug, &R::SetVorlageBezug, "ivbezug");
  form.Field(16, &R::GetIstSonderfarbe, &R::SetIstSonderfarbe, "isofarb");
  form.ModDate();
  form.Verify(
      "zid herst_id kennung nr ausfgrp_id preisgrp_id preisgpf_id ausftab1_id ausftab2_id ausftab3_id "
      "bestcode ivbezug isofarb ausfsteu moddate");
}

// The kennung comes last of the indexed fields in the archive, but third in the string.
TEST(Preisgruppen, StoredForm) {
  using R = Z_Tarv_Preisgruppen;
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetKennung, &R::SetKennung, "kennung").Try(5);
  form.ModDate();
  form.Verify("zid herst_id kennung kurzbez langbez moddate");
}

// Stored as version 2, with 25 indexes. The calls name 0 to 23; the blob's content is given
// through Other, which takes no index, so 24 is not mentioned.
TEST(MaterialPreise, StoredForm) {
  using R = Z_Tarv_MaterialPreise;
  StoredForm<R> form(2, 25);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(3, &R::GetIdentKey01, &R::SetIdentKey01, "key01");
  form.Field(4, &R::GetIdentKey02, &R::SetIdentKey02, "key02");
  form.Field(5, &R::GetIdentKey03, &R::SetIdentKey03, "key03");
  form.Field(6, &R::GetIdentKey04, &R::SetIdentKey04, "key04");
  form.Field(7, &R::GetIdentKey05, &R::SetIdentKey05, "key05");
  form.Field(8, &R::GetIdentKey06, &R::SetIdentKey06, "key06");
  form.Field(9, &R::GetIdentKey07, &R::SetIdentKey07, "key07");
  form.Field(10, &R::GetIdentKey08, &R::SetIdentKey08, "key08");
  form.Field(11, &R::GetIdentKey09, &R::SetIdentKey09, "key09");
  form.Field(12, &R::GetIdentKey10, &R::SetIdentKey10, "key10");
  form.Field(13, &R::GetIdentKey11, &R::SetIdentKey11, "key11");
  form.Field(14, &R::GetIdentKey12, &R::SetIdentKey12, "key12");
  form.Field(15, &R::GetIdentKey13, &R::SetIdentKey13, "key13");
  // This field and key14 exist from version 2 on. A version 1 archive goes straight from key13 to
  // the default field, and both are then empty. That is why index 2 is declared so late, though
  // preiskey is the third name in the string.
  form.Field(2, &R::GetPreisgeber, &R::SetPreisgeber, "preiskey").Since(2).ElseEmpty();
  form.Field(16, &R::GetIdentKey14, &R::SetIdentKey14, "key14").Since(2).ElseEmpty();
  form.Field(17, &R::GetDefaultMat, &R::SetDefaultMat, "default");
  form.Field(18, &R::GetConfigMode, &R::SetConfigMode, "config").Try(4);
  form.Field(19, &R::GetMaterialNr, &R::SetMaterialNr, "matnr");
  form.Field(20, &R::GetBezeichnung, &R::SetBezeichnung, "matbez");
  form.Field(21, &R::GetLieferzeit, &R::SetLieferzeit, "dzeit");
  form.Field(22, &R::GetMatPreis, &R::SetMatPreis, "price");
  form.Field(23, &R::GetWaehrung, &R::SetWaehrung, "curiso");
  form.ModDate();
  form.Packed("arcblob", 1, 1, [&] {
    // One graduated price, byte by byte: a list header that counts 1, the entry's version 1, then
    // the default flag, the quantity 10 and the price. Z_Currency(1995, 2) is 19.95, and the
    // archive keeps four decimals, so 19.95 times 10,000 gives 199,500.
    form.Other(Bytes().List(1).U8(1).Bool(true).F64(10).I64(199'500),
               [](R& r) { r.GetStaffelPreise().AddStaffelPreis(true, 10, Z_Currency(1995, 2)); });
  });
  form.Verify(
      "zid herst_id preiskey key01 key02 key03 key04 key05 key06 key07 key08 key09 key10 key11 key12 key13 "
      "key14 default config matnr matbez dzeit price curiso arcblob moddate");
}

// An entry of the list that MaterialPreise packs. It has no indexes, so the constructor takes the
// version alone. A change to these three fields also changes the bytes spelled out in that test.
TEST(MaterialStaffelPreis, StoredForm) {
  using R = Z_Tarv_MaterialStaffelPreis;
  StoredForm<R> form(1);
  form.Field(&R::IsDefault, &R::SetDefault, "default");
  form.Field(&R::GetMindestMenge, &R::SetMindestMenge, "mass");
  form.Field(&R::GetStaffelPreis, &R::SetStaffelPreis, "price");
  form.Verify("default mass price");
}

// Five indexes but six names, since moddate is named without having an index.
TEST(Rabattgruppe, StoredForm) {
  using R = Z_Tarv_Rabattgruppe;
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetProzentsatz, &R::SetProzentsatz, "prozent");
  form.ModDate();
  form.Verify("zid profgrp_id kurzbez langbez prozent moddate");
}

// An exchange name means something only within its class: kennung is the SteuerCode here, but the
// TechnKennung in AusfGruppen and the Kammerbetrachtung in ProfAusfuehrungGruppenTab.
TEST(ProfAusfuehrungTab, StoredForm) {
  using R = Z_Tarv_ProfAusfuehrungTab;
  StoredForm<R> form(1, 16);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetAusfuehrungNr, &R::SetAusfuehrungNr, "ausftab_id");
  form.Field(4, &R::GetAusfArt, &R::SetAusfArt, "farbkz");
  form.Field(5, &R::GetAusfCode, &R::SetAusfCode, "kennz");
  form.Field(6, &R::GetSteuerCode, &R::SetSteuerCode, "kennung");
  form.Field(7, &R::GetSteuerCodeAusf, &R::SetSteuerCodeAusf, "ausftab1_id");
  form.Field(8, &R::GetDTN, &R::SetDTN, "nr");
  form.Field(9, &R::GetBestellnummer, &R::SetBestellnummer, "bestnr");
  form.Field(10, &R::GetPreisGruppe, &R::SetPreisGruppe, "preisgrp_id");
  form.Field(11, &R::GetAnzDichtVarianten, &R::SetAnzDichtVarianten, "anzahl");
  form.Field(12, &R::GetPreisBerechnung, &R::SetPreisBerechnung, "preisber");
  form.Field(13, &R::GetFreeDate, &R::SetFreeDate);
  form.Field(14, &R::GetFreeZid, &R::SetFreeZid).Nullable();
  form.Field(15, &R::GetFarbMerkmale, &R::SetFarbMerkmale, "merkmale");
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id ausftab_id farbkz kennz kennung ausftab1_id nr bestnr preisgrp_id anzahl "
      "preisber merkmale moddate");
}

// The names mass1 to mass5 do not form one run: online stands between mass4 and mass5 in the
// archive and in the string.
TEST(ProfAusfuehrungGruppenTab, StoredForm) {
  using R = Z_Tarv_ProfAusfuehrungGruppenTab;
  StoredForm<R> form(1, 17);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetAusfgruppe, &R::SetAusfgruppe, "ausfgrp_id");
  form.Field(4, &R::GetAusfArt, &R::SetAusfArt, "farbkz");
  form.Field(5, &R::GetDichtOpt, &R::SetDichtOpt, "prof1_id");
  form.Field(6, &R::GetLaenge, &R::SetLaenge, "mass1");
  form.Field(7, &R::GetVerschnitt, &R::SetVerschnitt, "mass2");
  form.Field(8, &R::GetVglasTab, &R::SetVglasTab, "vgtab_id");
  form.Field(9, &R::GetVerstTabID, &R::SetVerstTabID, "vsttab_id");
  form.Field(10, &R::GetPlusMass, &R::SetPlusMass, "mass3");
  form.Field(11, &R::GetLaktor, &R::SetLaktor, "mass4");
  form.Field(12, &R::GetOnlineDaten, &R::SetOnlineDaten, "online");
  form.Field(13, &R::GetLaenge2, &R::SetLaenge2, "mass5");
  form.Field(14, &R::GetKammerbetrachtung, &R::SetKammerbetrachtung, "kennung");
  form.ModDate();
  // The record is at version 1 while its blob is at version 2, so Since(2) below counts the blob's
  // version and not the record's.
  form.Packed("arcblob", 1, 2, [&] {
    // One bar length: a list header that counts 1, the entry's version 1 and the length 6500. The
    // function sets nothing else, so the active flag follows as a four-byte 0 and the order code
    // as an empty text.
    form.Other(Bytes().List(1).U8(1).F64(6500).I32(0).Text(""),
               [](R& r) { AddRow(*r.GetStangenlaengenOptimierungListe()).SetStangenlaenge(6500); });
    // Index 16 is the highest below 17; 15 goes unmentioned because the list is given through
    // Other. The field needs no name, as it travels within arcblob.
    form.Field(16, &R::GetOptimierteKalkulation, &R::SetOptimierteKalkulation).Since(2);
  });
  form.Verify(
      "zid profgrp_id prof_id ausfgrp_id farbkz prof1_id mass1 mass2 vgtab_id vsttab_id mass3 mass4 online "
      "mass5 kennung arcblob moddate");
}

// An entry of the list packed above. Without exchange names Verify takes no string, and the order
// of the calls is what counts.
TEST(StangenlaengenOptimierung, StoredForm) {
  using R = Z_Tarv_Stangenlaengen_Optimierung;
  StoredForm<R> form(1);
  form.Field(&R::GetStangenlaenge, &R::SetStangenlaenge);
  form.Field(&R::GetAktiv, &R::SetAktiv);
  form.Field(&R::GetBestellcode, &R::SetBestellcode);
  form.Verify();
}

// Indexes 5 to 12 alternate between a gasket and its finish, from prof1_id and ausftab1_id to
// prof4_id and ausftab4_id. The name ausftab5_id has no prof5_id beside it: it carries
// SteuerCodeAusf, which ProfAusfuehrungTab exports as ausftab1_id.
TEST(ProfAusfDichtVar, StoredForm) {
  using R = Z_Tarv_ProfAusfDichtVar;
  StoredForm<R> form(1, 24);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetAusfuehrungNr, &R::SetAusfuehrungNr, "ausftab_id");
  form.Field(4, &R::GetDichtungsVariante, &R::SetDichtungsVariante, "zuord");
  form.Field(5, &R::GetDichtung1, &R::SetDichtung1, "prof1_id");
  form.Field(6, &R::GetAusfuehrung1, &R::SetAusfuehrung1, "ausftab1_id");
  form.Field(7, &R::GetDichtung2, &R::SetDichtung2, "prof2_id");
  form.Field(8, &R::GetAusfuehrung2, &R::SetAusfuehrung2, "ausftab2_id");
  form.Field(9, &R::GetDichtung3, &R::SetDichtung3, "prof3_id");
  form.Field(10, &R::GetAusfuehrung3, &R::SetAusfuehrung3, "ausftab3_id");
  form.Field(11, &R::GetDichtung4, &R::SetDichtung4, "prof4_id");
  form.Field(12, &R::GetAusfuehrung4, &R::SetAusfuehrung4, "ausftab4_id");
  form.Field(13, &R::GetBestellCode, &R::SetBestellCode, "bestcode");
  form.Field(14, &R::GetSteuerCode, &R::SetSteuerCode, "kennung");
  form.Field(15, &R::GetSteuerCodeAusf, &R::SetSteuerCodeAusf, "ausftab5_id");
  form.Field(16, &R::GetDTN, &R::SetDTN, "nr");
  form.Field(17, &R::GetPreisGruppe, &R::SetPreisGruppe, "preisgrp_id");
  form.Field(18, &R::GetVerglasungsTabelle, &R::SetVerglasungsTabelle, "vgtab_id");
  form.Field(19, &R::GetBestellnummer, &R::SetBestellnummer, "bestnr");
  // Indexed but nameless, although ProfAusfuehrungTab exports its own PreisBerechnung as preisber.
  form.Field(20, &R::GetPreisBerechnung, &R::SetPreisBerechnung);
  form.Field(21, &R::GetFreeDate, &R::SetFreeDate);
  form.Field(22, &R::GetFreeZid, &R::SetFreeZid).Nullable().EmptyIs(Z_ID());
  form.Field(23, &R::GetFreeStatus, &R::SetFreeStatus);
  // These four zero bytes belong to no property, hence the empty function and the lack of an index
  // and a name. Without them the modification date would be expected four bytes too early.
  form.Other(Bytes().I32(0), [](R&) {});  // Reserved.
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id ausftab_id zuord prof1_id ausftab1_id prof2_id ausftab2_id prof3_id "
      "ausftab3_id prof4_id ausftab4_id bestcode kennung ausftab5_id nr preisgrp_id vgtab_id bestnr moddate");
}

// The constructor's 7 covers indexes 0 to 6, and moddate makes the eighth name.
TEST(ProfPreisgruppen, StoredForm) {
  using R = Z_Tarv_ProfPreisgruppen;
  StoredForm<R> form(1, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetPreisgruppe, &R::SetPreisgruppe, "preisgrp_id");
  form.Field(4, &R::GetAusfArt, &R::SetAusfArt, "farbkz");
  form.Field(5, &R::GetRabattgruppe, &R::SetRabattgruppe, "rabgrp_id");
  form.Field(6, &R::GetPreis, &R::SetPreis, "preis");
  form.ModDate();
  form.Verify("zid profgrp_id prof_id preisgrp_id farbkz rabgrp_id preis moddate");
}

// An entry of the list that Bestellnummer packs, again without exchange names.
TEST(BestellSegment, StoredForm) {
  using R = Z_Tarv_BestellSegment;
  StoredForm<R> form(1);
  form.Field(&R::GetSegmentlaenge, &R::SetSegmentlaenge);
  form.Field(&R::GetHintergrundtext, &R::SetHintergrundtext);
  form.Field(&R::GetAusrichtung, &R::SetAusrichtung);
  form.Field(&R::GetMarkenkennung, &R::SetMarkenkennung);
  form.Field(&R::GetVon, &R::SetVon);
  form.Field(&R::GetBis, &R::SetBis);
  form.Verify();
}

// Has no modification date, unlike the other indexed records here, so its string ends with
// arcblob.
TEST(Bestellnummer, StoredForm) {
  using R = Z_Tarv_Bestellnummer;
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(3, &R::GetProfilart, &R::SetProfilart, "kennung").Try(9);
  form.Packed("arcblob", 1, 1, [&] {
    // One segment: a list header that counts 1, the entry's version 1, the length 4 and an empty
    // text. The four zeros are the alignment, the Markenkennung, Von and Bis, in the order of the
    // BestellSegment test.
    form.Other(Bytes().List(1).U8(1).I32(4).Text("").I32(0).I32(0).I32(0).I32(0),
               [](R& r) { AddRow(*r.GetBestellSegmentListe()).SetSegmentlaenge(4); });
  });
  form.Verify("zid herst_id langbez kennung arcblob");
}

}  // namespace
}  // namespace tarv::test
