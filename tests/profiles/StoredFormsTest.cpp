/*
 * Checks the stored layout of twelve record types by describing it a second time, by hand, and
 * having a test form compare the two. Each test builds a StoredForm for one type, binds a getter
 * and setter pair per field, and ends with Verify, which has to come last because it works on what
 * was declared before it. Ten of the types name database columns and pass Verify the full column
 * list; the two Baugruppen types have no columns and call it empty. The types nest: ProfMasse
 * holds a list of Baugruppen_Profil rows, which in turn hold Baugruppen_EckVerb rows.
 */
#include "support/Testing.h"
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

// The simplest shape with a later addition: seven indexed fields, one column each, plus the
// modification date. A new field here needs four matching edits: its Field line, the field count,
// the column list, and the first constructor number if its Since is higher.
TEST(Hersteller, StoredForm) {
  using R = Z_Tarv_Hersteller;
  // The first number equals the highest Since used in the test, here 2 from the webexp field. The
  // second is the field count: indices 0 to 6 make 7. The modification date is not part of that
  // count, although its column is in the list given to Verify.
  StoredForm<R> form(2, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(2, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(3, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(4, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(5, &R::GetBildresource, &R::SetBildresource, "bild");
  form.Field(6, &R::GetWebshopExport, &R::SetWebshopExport, "webexp").Since(2);
  form.ModDate();
  // Eight names for seven fields, since ModDate brings the moddate column without an index. A
  // column name therefore appears twice in a test, in its Field call and here, and both have to
  // change together.
  form.Verify("zid kurzbez langbez bearb datum bild webexp moddate");
}

// Indices 0 to 22 give the count of 23, yet the list at the end has only 22 names. Two of the
// fields have no column and moddate adds one: 23 - 2 + 1 = 22.
TEST(ProfileAllg, StoredForm) {
  using R = Z_Tarv_ProfileAllg;
  StoredForm<R> form(2, 23);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  // This field has its own empty value, 1, so it can't be treated like its neighbours, which
  // declare none. The value 11 is given as an additional one to try.
  form.Field(3, &R::GetProfilArt, &R::SetProfilArt, "art").EmptyIs(1).Try(11);
  form.Field(4, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(5, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(6, &R::GetSkizzennr, &R::SetSkizzennr, "skizze");
  form.Field(7, &R::GetBestellcode, &R::SetBestellcode, "bestcode");
  // The column is spelled aencode although the accessor says EANCode. The column string is what
  // counts for the stored form, so keep it as it stands here and in the list below.
  form.Field(8, &R::GetEANCode, &R::SetEANCode, "aencode");
  form.Field(9, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(10, &R::GetOnline, &R::SetOnline, "online");
  form.Field(11, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(12, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(13, &R::GetKennung, &R::SetKennung, "kennung");
  form.Field(14, &R::GetTypnr, &R::SetTypnr, "nr");
  form.Field(15, &R::GetFarbkz, &R::SetFarbkz, "farbkz").Try(5);
  // The only field in this test with a Since, and so the one that sets the first constructor
  // number to 2. It sits at index 16, in the middle of the fields, so a field's index says nothing
  // about when it was added.
  form.Field(16, &R::GetFarbZuordnung, &R::SetFarbZuordnung, "farbzuordnung").Since(2);
  form.Field(17, &R::GetOptKalkulation, &R::SetOptKalkulation, "optikalkulation");
  // This field and the next take up indices 18 and 19 but name no column, so neither shows up in
  // the list passed to Verify. Leaving them out would shift nothing in that list but would leave
  // two of the 23 indices unbound.
  form.Field(18, &R::GetFreeDate, &R::SetFreeDate);
  form.Field(19, &R::GetFreeZid, &R::SetFreeZid).Nullable();
  form.Field(20, &R::GetKeineBestellnummerGenerierung, &R::SetKeineBestellnummerGenerierung,
             "nobestellnrgen");
  form.Field(21, &R::GetVorlageBezug, &R::SetVorlageBezug, "vbezug");
  // Called before the txtarchiv field, yet moddate is the last name in the list below. The order
  // of these calls is therefore not always the column order; take the order from the Verify
  // string.
  form.ModDate();
  form.Field(22, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  form.Verify(
      "zid herst_id profgrp_id art kurzbez langbez skizze bestcode aencode aktiv online bearb datum kennung "
      "nr farbkz farbzuordnung optikalkulation nobestellnrgen vbezug txtarchiv moddate");
}

TEST(Profilgruppen, StoredForm) {
  using R = Z_Tarv_Profilgruppen;
  // The count of 13 is made up of twelve indexed fields, 0 to 11, and the maparchiv field, which
  // has no index but still counts. No field here uses Since, and the first number is 1.
  StoredForm<R> form(1, 13);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetHersteller, &R::SetHersteller, "herst_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(5, &R::GetOnline, &R::SetOnline, "online");
  form.Field(6, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(7, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(8, &R::GetBildresource, &R::SetBildresource, "bild");
  form.Field(9, &R::GetMaterialart, &R::SetMaterialart, "matart");
  form.Field(10, &R::GetVorlageBezug, &R::SetVorlageBezug, "vbezug");
  form.ModDate();
  form.Field(11, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  // There is no setter to bind, so a lambda assigns the blob through what GetMappingdaten returns.
  // That works only as long as the getter hands out a modifiable reference to the record's own
  // data; returning a copy would lose the write.
  form.Field(
      &R::GetMappingdaten, [](R& r, const Blob& blob) { r.GetMappingdaten() = blob; }, "maparchiv");
  form.Verify(
      "zid herst_id kurzbez langbez aktiv online bearb datum bild matart vbezug txtarchiv maparchiv moddate");
}

TEST(ProfMasse, StoredForm) {
  using R = Z_Tarv_ProfMasse;
  // The 27 is 26 indexed fields, 0 to 25, plus the packed arcblob column, which counts once
  // however many values it holds. The 3 comes from the Since(3) on mass17; a field added with
  // Since(4) would need a 4 here.
  StoredForm<R> form(3, 27);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetProfbreite, &R::SetProfbreite, "mass");
  form.Field(4, &R::GetInnbreite, &R::SetInnbreite, "mass1");
  form.Field(5, &R::GetProfstaerke, &R::SetProfstaerke, "mass2");
  form.Field(6, &R::GetTechnAbwickl, &R::SetTechnAbwickl, "mass3");
  form.Field(7, &R::GetMechAbwickl, &R::SetMechAbwickl, "mass4");
  form.Field(8, &R::GetGewicht, &R::SetGewicht, "mass5");
  form.Field(9, &R::GetFalzkzInn, &R::SetFalzkzInn, "falzkz_id");
  form.Field(10, &R::GetFalzkzAus, &R::SetFalzkzAus, "falzkz1_id");
  form.Field(11, &R::GetKorrEinGlasleiste, &R::SetKorrEinGlasleiste, "mass6");
  form.Field(12, &R::GetRedGlaseinstand, &R::SetRedGlaseinstand, "mass7");
  form.Field(13, &R::GetVerwendung, &R::SetVerwendung, "nr");
  form.Field(14, &R::GetDornmass, &R::SetDornmass, "mass8");
  form.Field(15, &R::GetEinbauGetriebe, &R::SetEinbauGetriebe, "mass9");
  form.Field(16, &R::GetVstbearbAb, &R::SetVstbearbAb, "mass10");
  form.Field(17, &R::GetVstteilenAb, &R::SetVstteilenAb, "mass11");
  form.Field(18, &R::GetVstEntfaelltAb, &R::SetVstEntfaelltAb, "mass12");
  form.Field(19, &R::GetVerwendungEinschraenkung, &R::SetVerwendungEinschraenkung, "kennung");
  form.Field(20, &R::GetNippelmass, &R::SetNippelmass, "mass13");
  // The numbers in the mass columns don't follow the indices. Index 21 uses mass17 while 22 to 24
  // use mass14 to mass16, and the Verify list keeps this index order, with mass17 standing between
  // mass13 and mass14.
  form.Field(21, &R::GetEinstandMass, &R::SetEinstandMass, "mass17").Since(3);
  form.Field(22, &R::GetThmomentIx, &R::SetThmomentIx, "mass14");
  form.Field(23, &R::GetThmomentIy, &R::SetThmomentIy, "mass15");
  form.Field(24, &R::GetKWert, &R::SetKWert, "mass16");
  form.Field(25, &R::GetVglasTab, &R::SetVglasTab, "vgtab_id").Since(2);
  form.ModDate();
  // The values declared in this lambda share the single column arcblob, so they have neither an
  // index nor a column name of their own. The 2 matches the highest Since inside the block and is
  // separate from the record's own 3: a new packed field is numbered against this block, not
  // against the record.
  form.Packed("arcblob", 1, 2, [&] {
    // The expected bytes are a list of one row, built from a default-constructed
    // Z_Tarv_Baugruppen_Profil instead of being typed out, so they follow that type when its
    // layout changes. The lambda has to add exactly one row to agree with List(1). The row type's
    // own layout is spelled out in the BaugruppenProfil test.
    form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_Baugruppen_Profil())),
               [](R& r) { AddRow(*r.GetBaugruppenProfileListe()); });
    // These twelve values all carry Since(2), which leaves the list above as the only part of the
    // block without a Since.
    form.Field(&R::GetAbzugFlgLOR_Aus, &R::SetAbzugFlgLOR_Aus).Since(2);
    form.Field(&R::GetAbzugFlgU_Aus, &R::SetAbzugFlgU_Aus).Since(2);
    form.Field(&R::GetAbzugStulp1_Aus, &R::SetAbzugStulp1_Aus).Since(2);
    form.Field(&R::GetAbzugStulp2_Aus, &R::SetAbzugStulp2_Aus).Since(2);
    form.Field(&R::GetAbzugFlgLOR_Inn, &R::SetAbzugFlgLOR_Inn).Since(2);
    form.Field(&R::GetAbzugFlgU_Inn, &R::SetAbzugFlgU_Inn).Since(2);
    form.Field(&R::GetAbzugStulp1_Inn, &R::SetAbzugStulp1_Inn).Since(2);
    form.Field(&R::GetAbzugStulp2_Inn, &R::SetAbzugStulp2_Inn).Since(2);
    form.Field(&R::GetAbzugBld, &R::SetAbzugBld).Since(2);
    form.Field(&R::GetEinsatzfuellung, &R::SetEinsatzfuellung).Since(2);
    form.Field(&R::GetAufsatzfuellung1, &R::SetAufsatzfuellung1).Since(2);
    form.Field(&R::GetAufsatzfuellung2, &R::SetAufsatzfuellung2).Since(2);
  });
  form.Verify(
      "zid profgrp_id prof_id mass mass1 mass2 mass3 mass4 mass5 falzkz_id falzkz1_id mass6 mass7 nr mass8 "
      "mass9 mass10 mass11 mass12 kennung mass13 mass17 mass14 mass15 mass16 vgtab_id arcblob moddate");
}

TEST(ProfZulVw, StoredForm) {
  using R = Z_Tarv_ProfZulVw;
  // The 76 is the highest index plus one, 75 + 1, and not the number of Field calls, which is 75
  // because index 54 is not bound.
  StoredForm<R> form(1, 76);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetMengeneinheit, &R::SetMengeneinheit, "nr");
  // Fields declared in this block keep their index but name no column. All 71 of them are
  // represented in the Verify list by the one name archiv1. Unlike the packed block in ProfMasse,
  // this column adds nothing to the field count, because its fields are already counted by index.
  form.Slots([&] {
    form.Field(4, &R::GetAufdoppl, &R::SetAufdoppl);
    form.Field(5, &R::GetAufdoppo, &R::SetAufdoppo);
    form.Field(6, &R::GetAufdoppr, &R::SetAufdoppr);
    form.Field(7, &R::GetAufdoppu, &R::SetAufdoppu);
    form.Field(8, &R::GetBasisprofil, &R::SetBasisprofil);
    form.Field(9, &R::GetBlendrahmenl, &R::SetBlendrahmenl);
    form.Field(10, &R::GetBlendrahmeno, &R::SetBlendrahmeno);
    form.Field(11, &R::GetBlendrahmenr, &R::SetBlendrahmenr);
    form.Field(12, &R::GetBlendrahmenu, &R::SetBlendrahmenu);
    form.Field(13, &R::GetBldEinlegerl, &R::SetBldEinlegerl);
    form.Field(14, &R::GetBldEinlegerr, &R::SetBldEinlegerr);
    form.Field(15, &R::GetBldEinlegero, &R::SetBldEinlegero);
    form.Field(16, &R::GetBldEinlegeru, &R::SetBldEinlegeru);
    form.Field(17, &R::GetBldKonterl, &R::SetBldKonterl);
    form.Field(18, &R::GetBldKontero, &R::SetBldKontero);
    form.Field(19, &R::GetBldKonterr, &R::SetBldKonterr);
    form.Field(20, &R::GetBldKonteru, &R::SetBldKonteru);
    form.Field(21, &R::GetFluegel1l, &R::SetFluegel1l);
    form.Field(22, &R::GetFluegel1o, &R::SetFluegel1o);
    form.Field(23, &R::GetFluegel1r, &R::SetFluegel1r);
    form.Field(24, &R::GetFluegel1u, &R::SetFluegel1u);
    form.Field(25, &R::GetFluegel2l, &R::SetFluegel2l);
    form.Field(26, &R::GetFluegel2o, &R::SetFluegel2o);
    form.Field(27, &R::GetFluegel2r, &R::SetFluegel2r);
    form.Field(28, &R::GetFluegel2u, &R::SetFluegel2u);
    form.Field(29, &R::GetFlgEinll, &R::SetFlgEinll);
    form.Field(30, &R::GetFlgEinlo, &R::SetFlgEinlo);
    form.Field(31, &R::GetFlgEinlr, &R::SetFlgEinlr);
    form.Field(32, &R::GetFlgEinlu, &R::SetFlgEinlu);
    form.Field(33, &R::GetKoppEckProf, &R::SetKoppEckProf);
    form.Field(34, &R::GetKoppProfsenk, &R::SetKoppProfsenk);
    form.Field(35, &R::GetKoppProfwaag, &R::SetKoppProfwaag);
    form.Field(36, &R::GetPfosten, &R::SetPfosten);
    form.Field(37, &R::GetRiegel, &R::SetRiegel);
    form.Field(38, &R::GetSprosTyp1, &R::SetSprosTyp1);
    form.Field(39, &R::GetSprosTyp2, &R::SetSprosTyp2);
    form.Field(40, &R::GetSprosTyp3, &R::SetSprosTyp3);
    form.Field(41, &R::GetSprosTyp4, &R::SetSprosTyp4);
    form.Field(42, &R::GetSprosTyp5, &R::SetSprosTyp5);
    form.Field(43, &R::GetSprosTyp6, &R::SetSprosTyp6);
    form.Field(44, &R::GetSprosrahmen, &R::SetSprosrahmen);
    form.Field(45, &R::GetStegKombiSpros, &R::SetStegKombiSpros);
    form.Field(46, &R::GetStulpprof, &R::SetStulpprof);
    form.Field(47, &R::GetGlaslinnen, &R::SetGlaslinnen);
    form.Field(48, &R::GetGlaslaussen, &R::SetGlaslaussen);
    form.Field(49, &R::GetGlasfalzpro, &R::SetGlasfalzpro);
    form.Field(50, &R::GetDichtBld, &R::SetDichtBld);
    form.Field(51, &R::GetDichtFlg, &R::SetDichtFlg);
    form.Field(52, &R::GetDichtGlas, &R::SetDichtGlas);
    form.Field(53, &R::GetDichtSonst, &R::SetDichtSonst);
    // The numbering goes from 53 to 55. Closing the gap would renumber the 21 fields from here to
    // index 75 and move each away from the index it is checked under.
    form.Field(55, &R::GetVerstaerkungws, &R::SetVerstaerkungws);
    form.Field(56, &R::GetAbdeckEndkappe, &R::SetAbdeckEndkappe);
    form.Field(57, &R::GetDichtsecke, &R::SetDichtsecke);
    form.Field(58, &R::GetNippelSchraube, &R::SetNippelSchraube);
    form.Field(59, &R::GetStulpleiste, &R::SetStulpleiste);
    form.Field(60, &R::GetTrittsprofil, &R::SetTrittsprofil);
    form.Field(61, &R::GetVerleistung, &R::SetVerleistung);
    form.Field(62, &R::GetWettersprofil, &R::SetWettersprofil);
    form.Field(63, &R::GetZusProfBldrSys, &R::SetZusProfBldrSys);
    form.Field(64, &R::GetZusProfFlgSys, &R::SetZusProfFlgSys);
    form.Field(65, &R::GetZusProfFlgVerb, &R::SetZusProfFlgVerb);
    form.Field(66, &R::GetZusProfFibSys, &R::SetZusProfFibSys);
    form.Field(67, &R::GetZusProfSprSys, &R::SetZusProfSprSys);
    form.Field(68, &R::GetZusProfKoppl, &R::SetZusProfKoppl);
    form.Field(69, &R::GetZusProfTritts, &R::SetZusProfTritts);
    form.Field(70, &R::GetZusProfWetters, &R::SetZusProfWetters);
    form.Field(71, &R::GetZusProfzuProf, &R::SetZusProfzuProf);
    form.Field(72, &R::GetAluVorsatzschale, &R::SetAluVorsatzschale);
    form.Field(73, &R::GetRollladenProfil, &R::SetRollladenProfil);
    form.Field(74, &R::GetPanzerProfil, &R::SetPanzerProfil);
    form.Field(75, &R::GetRollladenKasten, &R::SetRollladenKasten);
  });
  form.ModDate();
  // Only six names for a record this wide: four plain columns, moddate, and archiv1 for the whole
  // slot block. Here archiv1 comes after moddate, whereas arcblob and maparchiv come before it in
  // their tests.
  form.Verify("zid profgrp_id prof_id nr moddate archiv1");
}

TEST(ProfZusatzprof, StoredForm) {
  using R = Z_Tarv_ProfZusatzprof;
  // Indices 0 to 32 are all bound, 16 with a column of their own and 17 inside the slot block,
  // giving 33. The calls are grouped by storage and not by index, so check for a free index across
  // the whole test before adding a field.
  StoredForm<R> form(2, 33);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetLfdNr, &R::SetLfdNr, "nr");
  form.Field(4, &R::GetZusProfil, &R::SetZusProfil, "prof1_id");
  form.Field(5, &R::GetFormel, &R::SetFormel, "formel");
  // Index 11 has its own column, while its neighbours 10 and 12 live in the slot block. It is
  // therefore declared ahead of the block, and online follows formel in the column list.
  form.Field(11, &R::GetOnline, &R::SetOnline, "online");
  form.Slots([&] {
    form.Field(6, &R::GetWinkel, &R::SetWinkel);
    form.Field(7, &R::GetZuordnungAif, &R::SetZuordnungAif);
    form.Field(8, &R::GetLose, &R::SetLose);
    form.Field(9, &R::GetAktiv, &R::SetAktiv);
    form.Field(10, &R::GetBeding, &R::SetBeding);
    form.Field(12, &R::GetSSKVon, &R::SetSSKVon);
    form.Field(13, &R::GetSSKBis, &R::SetSSKBis);
    form.Field(14, &R::GetBeangrpVon, &R::SetBeangrpVon);
    form.Field(15, &R::GetBeangrpBis, &R::SetBeangrpBis);
    form.Field(16, &R::GetWiderstklasseVon, &R::SetWiderstklasseVon);
    form.Field(17, &R::GetWiderstklasseBis, &R::SetWiderstklasseBis);
    form.Field(24, &R::GetFalzkzGegenfalz, &R::SetFalzkzGegenfalz);
    form.Field(25, &R::GetVorhVerst, &R::SetVorhVerst);
    form.Field(26, &R::GetFIBFeld, &R::SetFIBFeld);
    form.Field(27, &R::GetFlgFeld, &R::SetFlgFeld);
    form.Field(28, &R::GetHaustueren, &R::SetHaustueren);
    form.Field(29, &R::GetFalzkzEinbaufalz, &R::SetFalzkzEinbaufalz);
  });
  form.Field(18, &R::GetBreiteGegenVon, &R::SetBreiteGegenVon, "mass1");
  form.Field(19, &R::GetBreiteGegenBis, &R::SetBreiteGegenBis, "mass2");
  form.Field(20, &R::GetZusatzlaengeVon, &R::SetZusatzlaengeVon, "mass3");
  form.Field(21, &R::GetZusatzlaengeBis, &R::SetZusatzlaengeBis, "mass4");
  form.Field(22, &R::GetWinkelEckvbVon, &R::SetWinkelEckvbVon, "mass5");
  form.Field(23, &R::GetWinkelEckvbBis, &R::SetWinkelEckvbBis, "mass6");
  form.Field(30, &R::GetFuellstaerkeVon, &R::SetFuellstaerkeVon, "mass7");
  form.Field(31, &R::GetFuellstaerkeBis, &R::SetFuellstaerkeBis, "mass8");
  // The one field of this record with a Since. ElseEmpty goes with it here; in this file it is
  // used only on fields that also have a Since, but not on all of those.
  form.Field(32, &R::GetMontageart, &R::SetMontageart, "montageart").Since(2).ElseEmpty();
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id nr prof1_id formel online mass1 mass2 mass3 mass4 mass5 mass6 mass7 mass8 "
      "montageart moddate archiv1");
}

TEST(ProfZeiten, StoredForm) {
  using R = Z_Tarv_ProfZeiten;
  // Plain one-to-one case: seven fields, seven columns and moddate, with no Since, no block and no
  // special empty value. It is a good pattern to copy for a new record type.
  StoredForm<R> form(1, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetLfdNr, &R::SetLfdNr, "nr");
  form.Field(4, &R::GetFormel, &R::SetFormel, "formel");
  form.Field(5, &R::GetZeit, &R::SetZeit, "zeit");
  form.Field(6, &R::GetPlatz, &R::SetPlatz, "platz");
  form.ModDate();
  form.Verify("zid profgrp_id prof_id nr formel zeit platz moddate");
}

TEST(ProfFormelDicht, StoredForm) {
  using R = Z_Tarv_ProfFormelDicht;
  // Column names are generic and get their meaning from the record. Here anschn and abschn hold
  // VerbWaag and VerbSenk, in ProfFormelGlas they hold Eckvb1 and Eckvb2, and in ProfFormelHp
  // Ansch and Absch. Don't carry a column's meaning from one table to another.
  StoredForm<R> form(1, 13);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetTypnummer, &R::SetTypnummer, "nr");
  form.Field(4, &R::GetDichtEcke, &R::SetDichtEcke, "prof1_id");
  form.Field(5, &R::GetMassWaag, &R::SetMassWaag, "mass1");
  form.Field(6, &R::GetMassSenk, &R::SetMassSenk, "mass2");
  form.Field(7, &R::GetVerbWaag, &R::SetVerbWaag, "anschn");
  form.Field(8, &R::GetVerbSenk, &R::SetVerbSenk, "abschn");
  form.Field(9, &R::GetDichtwaag, &R::SetDichtwaag, "flag1");
  form.Field(10, &R::GetDichtsenk, &R::SetDichtsenk, "flag2");
  form.Field(11, &R::GetDichtRahm, &R::SetDichtRahm, "flag3");
  form.Field(12, &R::GetOnline, &R::SetOnline, "online");
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id nr prof1_id mass1 mass2 anschn abschn flag1 flag2 flag3 online moddate");
}

TEST(ProfFormelGlas, StoredForm) {
  using R = Z_Tarv_ProfFormelGlas;
  StoredForm<R> form(1, 13);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetEckvb1, &R::SetEckvb1, "anschn");
  form.Field(4, &R::GetEckvb2, &R::SetEckvb2, "abschn");
  form.Field(5, &R::GetZusZugFak, &R::SetZusZugFak, "mass1");
  form.Field(6, &R::GetBisZugFixMass, &R::SetBisZugFixMass, "mass2");
  form.Field(7, &R::GetAbZugFixMass, &R::SetAbZugFixMass, "mass3");
  form.Field(8, &R::GetOnlinewaag, &R::SetOnlinewaag, "online");
  form.Field(9, &R::GetOnlinesenk, &R::SetOnlinesenk, "online1");
  // The three _SZ fields repeat the trio at indices 5 to 7 in the same order, three columns
  // further on: mass1 pairs with mass4, mass2 with mass5, mass3 with mass6. The two online columns
  // lie between the trios.
  form.Field(10, &R::GetZusZugFak_SZ, &R::SetZusZugFak_SZ, "mass4");
  form.Field(11, &R::GetBisZugFixMass_SZ, &R::SetBisZugFixMass_SZ, "mass5");
  form.Field(12, &R::GetAbZugFixMass_SZ, &R::SetAbZugFixMass_SZ, "mass6");
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id anschn abschn mass1 mass2 mass3 online online1 mass4 mass5 mass6 moddate");
}

TEST(ProfFormelHp, StoredForm) {
  using R = Z_Tarv_ProfFormelHp;
  StoredForm<R> form(1, 13);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetVerbsart, &R::SetVerbsart, "kennung");
  form.Field(4, &R::GetFormel, &R::SetFormel, "formel");
  form.Field(5, &R::GetKorrmass, &R::SetKorrmass, "mass");
  form.Field(6, &R::GetSchweisszugabe, &R::SetSchweisszugabe, "zugabe");
  form.Field(7, &R::GetAnsch, &R::SetAnsch, "anschn");
  form.Field(8, &R::GetAbsch, &R::SetAbsch, "abschn");
  form.Field(9, &R::GetAktiv, &R::SetAktiv, "aktiv");
  // The imass columns are numbered apart from the mass columns, so imass1 at index 10 and mass1 at
  // index 11 are two different columns.
  form.Field(10, &R::GetMitProfilstaerkenkontrolle, &R::SetMitProfilstaerkenkontrolle, "imass1");
  form.Field(11, &R::GetProfilstaerkenkontrolleDiffMass, &R::SetProfilstaerkenkontrolleDiffMass, "mass1");
  form.Field(12, &R::GetMitProfilstaerkenkontrolleNurGleicheAnschluesse,
             &R::SetMitProfilstaerkenkontrolleNurGleicheAnschluesse, "imass2");
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id kennung formel mass zugabe anschn abschn aktiv imass1 mass1 imass2 moddate");
}

// These rows have no table columns, so the fields carry no index or name and the order of the
// calls is all that places them. The 33 fields are 13 without a Since, then ten _SG and ten _RD
// fields, all twenty with Since(2).
TEST(BaugruppenEckVerb, StoredForm) {
  using R = Z_Tarv_Baugruppen_EckVerb;
  StoredForm<R> form(2);
  form.Field(&R::GetVerbindungsartGruppenprofil, &R::SetVerbindungsartGruppenprofil);
  // Getter and setter are spelled differently: the getter ends in Profilrofil, the setter in
  // Profil. The same holds for the Senk, _SG and _RD variants.
  form.Field(&R::GetWaagVerbindungsartProfilrofil, &R::SetWaagVerbindungsartProfil);
  form.Field(&R::GetWaagFormel, &R::SetWaagFormel);
  form.Field(&R::GetWaagKorrekturmass, &R::SetWaagKorrekturmass);
  form.Field(&R::GetWaagEinstandsmass, &R::SetWaagEinstandsmass);
  form.Field(&R::GetWaagAnschnitt, &R::SetWaagAnschnitt);
  form.Field(&R::GetWaagAbschnitt, &R::SetWaagAbschnitt);
  form.Field(&R::GetSenkVerbindungsartProfilrofil, &R::SetSenkVerbindungsartProfil);
  form.Field(&R::GetSenkFormel, &R::SetSenkFormel);
  form.Field(&R::GetSenkKorrekturmass, &R::SetSenkKorrekturmass);
  form.Field(&R::GetSenkEinstandsmass, &R::SetSenkEinstandsmass);
  form.Field(&R::GetSenkAnschnitt, &R::SetSenkAnschnitt);
  form.Field(&R::GetSenkAbschnitt, &R::SetSenkAbschnitt);
  // The _SG group mirrors the base fields without VerbindungsartGruppenprofil and without the two
  // Einstandsmass values, which leaves five Waag and five Senk fields. The _RD group below has the
  // same shape.
  form.Field(&R::GetWaagVerbindungsartProfilrofil_SG, &R::SetWaagVerbindungsartProfil_SG)
      .Since(2)
      .ElseEmpty();
  form.Field(&R::GetWaagFormel_SG, &R::SetWaagFormel_SG).Since(2).ElseEmpty();
  form.Field(&R::GetWaagKorrekturmass_SG, &R::SetWaagKorrekturmass_SG).Since(2).ElseEmpty();
  form.Field(&R::GetWaagAnschnitt_SG, &R::SetWaagAnschnitt_SG).Since(2).ElseEmpty();
  form.Field(&R::GetWaagAbschnitt_SG, &R::SetWaagAbschnitt_SG).Since(2).ElseEmpty();
  form.Field(&R::GetSenkVerbindungsartProfilrofil_SG, &R::SetSenkVerbindungsartProfil_SG)
      .Since(2)
      .ElseEmpty();
  form.Field(&R::GetSenkFormel_SG, &R::SetSenkFormel_SG).Since(2).ElseEmpty();
  form.Field(&R::GetSenkKorrekturmass_SG, &R::SetSenkKorrekturmass_SG).Since(2).ElseEmpty();
  form.Field(&R::GetSenkAnschnitt_SG, &R::SetSenkAnschnitt_SG).Since(2).ElseEmpty();
  form.Field(&R::GetSenkAbschnitt_SG, &R::SetSenkAbschnitt_SG).Since(2).ElseEmpty();
  form.Field(&R::GetWaagVerbindungsartProfilrofil_RD, &R::SetWaagVerbindungsartProfil_RD)
      .Since(2)
      .ElseEmpty();
  form.Field(&R::GetWaagFormel_RD, &R::SetWaagFormel_RD).Since(2).ElseEmpty();
  form.Field(&R::GetWaagKorrekturmass_RD, &R::SetWaagKorrekturmass_RD).Since(2).ElseEmpty();
  form.Field(&R::GetWaagAnschnitt_RD, &R::SetWaagAnschnitt_RD).Since(2).ElseEmpty();
  form.Field(&R::GetWaagAbschnitt_RD, &R::SetWaagAbschnitt_RD).Since(2).ElseEmpty();
  form.Field(&R::GetSenkVerbindungsartProfilrofil_RD, &R::SetSenkVerbindungsartProfil_RD)
      .Since(2)
      .ElseEmpty();
  form.Field(&R::GetSenkFormel_RD, &R::SetSenkFormel_RD).Since(2).ElseEmpty();
  form.Field(&R::GetSenkKorrekturmass_RD, &R::SetSenkKorrekturmass_RD).Since(2).ElseEmpty();
  form.Field(&R::GetSenkAnschnitt_RD, &R::SetSenkAnschnitt_RD).Since(2).ElseEmpty();
  form.Field(&R::GetSenkAbschnitt_RD, &R::SetSenkAbschnitt_RD).Since(2).ElseEmpty();
  form.Verify();
}

// The Since numbers are not in rising order: 4, 4, 4, 5, 6, 3, 3, 3, then 2 and 7 after the list.
// A field's place can't be worked out from its Since, so don't sort these lines. Counting Since
// values up to 3 as an example gives the four base fields, ProfilBreite, ProfilArt, Gedreht, the
// list and ProfilKey.
TEST(BaugruppenProfil, StoredForm) {
  using R = Z_Tarv_Baugruppen_Profil;
  StoredForm<R> form(7);
  // The empty value of this id is stated as a default-constructed Z_ID; AnextrudierteDichtung
  // below does the same.
  form.Field(&R::GetProfilnummer, &R::SetProfilnummer).EmptyIs(Z_ID());
  form.Field(&R::GetMassbezug, &R::SetMassbezug);
  form.Field(&R::GetEinstandsmass, &R::SetEinstandsmass);
  form.Field(&R::GetLage, &R::SetLage);
  form.Field(&R::GetProfilKennung, &R::SetProfilKennung).Since(4).ElseEmpty();
  form.Field(&R::GetMasskette_Innen, &R::SetMassKette_Innen).Since(4).ElseEmpty();
  form.Field(&R::GetMasskette_Aussen, &R::SetMassKette_Aussen).Since(4).ElseEmpty();
  form.Field(&R::GetDichtungsRelevant, &R::SetDichtungsRelevant).Since(5).ElseEmpty();
  form.Field(&R::GetAnextrudierteDichtung, &R::SetAnextrudierteDichtung).Since(6).ElseEmpty().EmptyIs(Z_ID());
  form.Field(&R::GetProfilBreite, &R::SetProfilBreite).Since(3).ElseEmpty();
  form.Field(&R::GetProfilArt, &R::SetProfilArt).Since(3).ElseEmpty();
  form.Field(&R::GetGedreht, &R::SetGedreht).Since(3).ElseEmpty();
  // Same pattern as the list in ProfMasse, one level down: one default EckVerb row is expected and
  // one is added. The list has no Since and sits between fields that do.
  form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_Baugruppen_EckVerb())),
             [](R& r) { AddRow(*r.GetEckVerbListe()); });
  // The two key fields come after the list and, unlike the other fields with a Since in this test,
  // have no ElseEmpty. The 7 on the last one is what sets the constructor number.
  form.Field(&R::GetProfilKey, &R::SetProfilKey).Since(2);
  form.Field(&R::GetAnDichtungKey, &R::SetAnDichtungKey).Since(7);
  form.Verify();
}

}  // namespace
}  // namespace tarv::test
