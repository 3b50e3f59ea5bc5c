/*
 * Pins the byte form and the named columns of the reinforcement records, so that a change to
 * either is noticed. Each test but the last builds a StoredForm for one record type, describes its
 * members by getter and setter or by expected bytes, and calls Verify once the description is
 * complete. Small records have only a byte form, while the larger ones add positions, column names
 * and a modification date. Nested records are tested ahead of their owners, and several owners
 * embed Stored() of a default nested record in their expected bytes. The last test loads and
 * stores its bytes directly.
 */
#include "support/Testing.h"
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

TEST(ProfVstProfil, StoredForm) {
  using R = Z_Tarv_ProfVstProfil;
  // The number is the record's current version. Since(3) on the last field marks it as part of the
  // bytes from that version on, so versions 1 and 2 lack it.
  StoredForm<R> form(3);
  // The form has to be told what counts as empty for an identifier, which is a default Z_ID.
  form.Field(&R::GetIdVstProfil, &R::SetIdVstProfil).EmptyIs(Z_ID());
  form.Field(&R::GetLageImProfil, &R::SetLageImProfil);
  form.Field(&R::GetBezugKammer, &R::SetBezugKammer);
  form.Field(&R::GetVstProfilKey, &R::SetVstProfilKey).Since(3);
  form.Verify();
}

TEST(ProfVstAufbauEntry, StoredForm) {
  using R = Z_Tarv_ProfVstAufbauEntry;
  StoredForm<R> form(2);
  form.Field(&R::GetAufbauNr, &R::SetAufbauNr);
  form.Field(&R::GetBezeichnung, &R::SetBezeichnung);
  form.Field(&R::GetAktiv, &R::SetAktiv);
  form.Field(&R::GetIxWert, &R::SetIxWert);
  form.Field(&R::GetIyWert, &R::SetIyWert);
  // Bytes of version 1 carry no Gewicht, and loading them is expected to leave the member empty.
  form.Field(&R::GetGewicht, &R::SetGewicht).Since(2).ElseEmpty();
  // A list has no setter to pair with its getter, so the test gives the bytes for one row and a
  // step that produces that row. Taking the row's bytes from Stored() keeps this test valid when
  // the profile's own form changes.
  form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_ProfVstProfil())),
             [](R& r) { AddRow(*r.GetProfVstProfilListe()); });
  form.Verify();
}

TEST(VstStaffelung, StoredForm) {
  using R = Z_Tarv_VstStaffelung;
  StoredForm<R> form(2);
  form.Field(&R::GetMass, &R::SetMass);
  form.Field(&R::GetVstAufbauNr, &R::SetVstAufbauNr);
  form.Verify();
}

TEST(ProfVstTabellenZeile, StoredForm) {
  using R = Z_Tarv_ProfVstTabellenZeile;
  StoredForm<R> form(2);
  form.Field(&R::GetIdVstTabelle, &R::SetIdVstTabelle).EmptyIs(Z_ID());
  form.Field(&R::GetIdVstVariante, &R::SetIdVstVariante).EmptyIs(Z_ID());
  form.Field(&R::GetLangbezeichnung, &R::SetLangbezeichnung);
  // A list of one entry holds the key 7 and then the entry: version byte 2 and two zero numbers.
  // The entry is spelled out by hand, so a new version of Z_Tarv_VstStaffelung means changing
  // these bytes too.
  form.Other(Bytes().List(1).I32(7).U8(2).I32(0).I32(0),
             [](R& r) { r.GetBreitenStaffelungListe()->SetAt(7, {}); });
  // The key is 8 instead of 7 because the bytes of the two lists are otherwise alike, and an
  // exchange of the lists would go unnoticed.
  form.Other(Bytes().List(1).I32(8).U8(2).I32(0).I32(0),
             [](R& r) { r.GetHoehenStaffelungListe()->SetAt(8, {}); });
  form.Field(&R::GetVstTabelleKey, &R::SetVstTabelleKey).Since(2);
  form.Field(&R::GetVstVarianteKey, &R::SetVstVarianteKey).Since(2);
  form.Verify();
}

TEST(ProfVstAufbau, StoredForm) {
  using R = Z_Tarv_ProfVstAufbau;
  // The second number counts the columns without moddate: positions 0 to 2 plus archiv1 and
  // archiv2 make 5. The other records with columns count the same way, so a new column changes
  // this number as well as the list given to Verify.
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.ModDate();
  // The rows get no columns of their own. They are packed into one archive column, and only its
  // name appears in the list given to Verify.
  form.Packed("archiv1", 1, 1, [&] {
    form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_ProfVstTabellenZeile())),
               [](R& r) { AddRow(*r.GetVstTabellenZeileListe()); });
  });
  form.Packed("archiv2", 1, 1, [&] {
    form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_ProfVstAufbauEntry())),
               [](R& r) { AddRow(*r.GetVstAufbauEntryListe()); });
  });
  form.Verify("zid profgrp_id prof_id archiv1 archiv2 moddate");
}

TEST(GlasdickenBegrenzung, StoredForm) {
  using R = Z_Tarv_GlasdickenBegrenzung;
  StoredForm<R> form(1);
  form.Field(&R::GetGlasdicke, &R::SetGlasdicke);
  form.Field(&R::GetBemerkung, &R::SetBemerkung);
  form.Verify();
}

TEST(WindlastLinien, StoredForm) {
  using R = Z_Tarv_WindlastLinien;
  // The fields of versions 2 and 3 stand ahead of FilterArt, which has no Since. Older bytes are
  // therefore not just a shorter start of the present ones: loading has to pass over single fields
  // in the middle.
  StoredForm<R> form(6);
  form.Field(&R::GetKategorie, &R::SetKategorie);
  form.Field(&R::GetMaxGlasDicke, &R::SetMaxGlasDicke);
  form.Field(&R::GetFarbe, &R::SetFarbe);
  form.Field(&R::GetOhneVerstaerkung, &R::SetOhneVerstaerkung).Since(2).ElseEmpty();
  form.Field(&R::GetOhneVerstaerkungStulp, &R::SetOhneVerstaerkungStulp).Since(3).ElseEmpty();
  form.Field(&R::GetFilterArt, &R::SetFilterArt);
  // Each filter list is a 32-bit count followed by its elements: 64 bits for an identifier, 32 for
  // a code and a double for a measure.
  form.Other(Bytes().I32(1).I64(-4), [](R& r) { r.SetFilter_AusfGruppen({Z_ID(-4)}); });
  form.Other(Bytes().I32(1).I32(9), [](R& r) { r.SetFilter_TechKennungen({9}); });
  // The fraction shows that measures stay floating-point, since an integer would lose the .5.
  // Different values for width and height keep the two lists from being mixed up.
  form.Other(Bytes().I32(1).F64(800.5), [](R& r) { r.SetFilter_MassPunkte_Breite({800.5}); });
  form.Other(Bytes().I32(1).F64(2100.5), [](R& r) { r.SetFilter_MassPunkte_Hoehe({2100.5}); });
  form.Field(&R::GetVerstaerkung, &R::SetVerstaerkung);
  form.Field(&R::GetVerstaerkungStufe, &R::SetVerstaerkungStufe).Since(4).ElseEmpty().Try(5);
  // The empty value of this factor is 1.0 and not 0, so a row loaded from version 4 has to end up
  // with 1.0.
  form.Field(&R::GetAbminderungFaktor, &R::SetAbminderungFaktor).Since(5).ElseEmpty().EmptyIs(1.0);
  // Since applies to bytes given by hand as well: version 5 has neither the count nor the
  // elements. The identifier -6 differs from the -4 above, which tells the two identifier lists
  // apart.
  form.Other(Bytes().I32(1).I64(-6), [](R& r) { r.SetFilterStulpleistenProfile({Z_ID(-6)}); }).Since(6);
  form.Verify();
}

TEST(FluegelVstDiagramm, StoredForm) {
  using R = Z_Tarv_FluegelVstDiagramm;
  StoredForm<R> form(1, 16);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetFluegelProfil, &R::SetFluegelProfil, "prof_id");
  // Column names are generic and do not identify the member: nr holds VstAufbau here, LfdNr in
  // Z_Tarv_VstTabelle and Vststufe in Z_Tarv_VstVarAllg. Only the binding of position, member and
  // name tells them apart.
  form.Field(5, &R::GetVstAufbau, &R::SetVstAufbau, "nr");
  // The columns mass1 to mass9 take positions 6 to 14, so the position is the column's number plus
  // 5; mass4, for example, is at 9.
  form.Field(6, &R::GetMaxFlgBreite, &R::SetMaxFlgBreite, "mass1");
  form.Field(7, &R::GetMaxFlgHoehe, &R::SetMaxFlgHoehe, "mass2");
  form.Field(8, &R::GetMaxHoehenUeberschreitung, &R::SetMaxHoehenUeberschreitung, "mass3");
  form.Field(9, &R::GetMinRasterBreite, &R::SetMinRasterBreite, "mass4");
  form.Field(10, &R::GetMaxRasterBreite, &R::SetMaxRasterBreite, "mass5");
  form.Field(11, &R::GetSchrittweiteBreite, &R::SetSchrittweiteBreite, "mass6");
  form.Field(12, &R::GetMinRasterHoehe, &R::SetMinRasterHoehe, "mass7");
  form.Field(13, &R::GetMaxRasterHoehe, &R::SetMaxRasterHoehe, "mass8");
  form.Field(14, &R::GetSchrittweiteHoehe, &R::SetSchrittweiteHoehe, "mass9");
  form.ModDate();
  // Versions inside this block belong to the packed archive and not to the record, whose own
  // number is 1 while Since goes up to 3 here.
  form.Packed("arcblob", 4, 3, [&] {
    form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_WindlastLinien())),
               [](R& r) { AddRow(*r.GetWindLastLinienListe()); });
    form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_GlasdickenBegrenzung())),
               [](R& r) { AddRow(*r.GetGlasdickenBegrenzungListe()); });
    // The fields of versions 2 and 3 follow the two lists in ascending order, so older bytes are a
    // shorter start of the present ones. A later field keeps it that way only at the end.
    form.Field(&R::GetStulpprofilVstAufbau, &R::SetStulpprofilVstAufbau).Since(2);
    form.Field(&R::GetStulpprofilVstAufbauNr, &R::SetStulpprofilVstAufbauNr).Since(2);
    form.Field(&R::GetGlaslinienBerechnung, &R::SetGlaslinienBerechnung).Since(3).ElseEmpty();
    form.Field(&R::GetMaxGlasGewicht, &R::SetMaxGlasGewicht).Since(3).ElseEmpty();
  });
  form.Verify(
      "zid profgrp_id kurzbez langbez prof_id nr mass1 mass2 mass3 mass4 mass5 mass6 mass7 mass8 mass9 "
      "arcblob moddate");
}

TEST(ProfFormelVst, StoredForm) {
  using R = Z_Tarv_ProfFormelVst;
  // Positions 0 to 44 and archiv1 make 46. From 5 on, each prefix has four positions in a row: AS,
  // Formel, Korr and Rast. Zuschn follows for all eight prefixes at 37 to 44. AusInnk, the seventh
  // prefix, thus has AS at 5 + 4 * 6 = 29, Formel at 30, Korr at 31, Rast at 32 and Zuschn at 37 +
  // 6 = 43.
  StoredForm<R> form(1, 46);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetVstVariante, &R::SetVstVariante, "prof1_id");
  form.Field(4, &R::GetVerbindungsart, &R::SetVerbindungsart, "art");
  // Of the five kinds of value, only Korr has columns of its own, mass1 to mass8, which is why the
  // positions advance by four here.
  form.Field(7, &R::GetInnHauptkKorr, &R::SetInnHauptkKorr, "mass1");
  form.Field(11, &R::GetInnAuskKorr, &R::SetInnAuskKorr, "mass2");
  form.Field(15, &R::GetInnInnkKorr, &R::SetInnInnkKorr, "mass3");
  form.Field(19, &R::GetInnZuskKorr, &R::SetInnZuskKorr, "mass4");
  form.Field(23, &R::GetAusHauptkKorr, &R::SetAusHauptkKorr, "mass5");
  form.Field(27, &R::GetAusAuskKorr, &R::SetAusAuskKorr, "mass6");
  form.Field(31, &R::GetAusInnkKorr, &R::SetAusInnkKorr, "mass7");
  form.Field(35, &R::GetAusZuskKorr, &R::SetAusZuskKorr, "mass8");
  // Fields in a Slots block have no column name. The one column listed in Verify that no Field
  // names is archiv1. The blocks run AS, Formel, Rast, Zuschn, each by prefix, and so do not
  // follow the order of the positions.
  form.Slots([&] {
    form.Field(5, &R::GetInnHauptkAS, &R::SetInnHauptkAS);
    form.Field(9, &R::GetInnAuskAS, &R::SetInnAuskAS);
    form.Field(13, &R::GetInnInnkAS, &R::SetInnInnkAS);
    form.Field(17, &R::GetInnZuskAS, &R::SetInnZuskAS);
    form.Field(21, &R::GetAusHauptkAS, &R::SetAusHauptkAS);
    form.Field(25, &R::GetAusAuskAS, &R::SetAusAuskAS);
    form.Field(29, &R::GetAusInnkAS, &R::SetAusInnkAS);
    form.Field(33, &R::GetAusZuskAS, &R::SetAusZuskAS);
  });
  form.Slots([&] {
    form.Field(6, &R::GetInnHauptkFormel, &R::SetInnHauptkFormel);
    form.Field(10, &R::GetInnAuskFormel, &R::SetInnAuskFormel);
    form.Field(14, &R::GetInnInnkFormel, &R::SetInnInnkFormel);
    form.Field(18, &R::GetInnZuskFormel, &R::SetInnZuskFormel);
    form.Field(22, &R::GetAusHauptkFormel, &R::SetAusHauptkFormel);
    form.Field(26, &R::GetAusAuskFormel, &R::SetAusAuskFormel);
    form.Field(30, &R::GetAusInnkFormel, &R::SetAusInnkFormel);
    form.Field(34, &R::GetAusZuskFormel, &R::SetAusZuskFormel);
  });
  form.Slots([&] {
    form.Field(8, &R::GetInnHauptkRast, &R::SetInnHauptkRast);
    form.Field(12, &R::GetInnAuskRast, &R::SetInnAuskRast);
    form.Field(16, &R::GetInnInnkRast, &R::SetInnInnkRast);
    form.Field(20, &R::GetInnZuskRast, &R::SetInnZuskRast);
    form.Field(24, &R::GetAusHauptkRast, &R::SetAusHauptkRast);
    form.Field(28, &R::GetAusAuskRast, &R::SetAusAuskRast);
    form.Field(32, &R::GetAusInnkRast, &R::SetAusInnkRast);
    form.Field(36, &R::GetAusZuskRast, &R::SetAusZuskRast);
  });
  form.Slots([&] {
    form.Field(37, &R::GetInnHauptkZuschn, &R::SetInnHauptkZuschn);
    form.Field(38, &R::GetInnAuskZuschn, &R::SetInnAuskZuschn);
    form.Field(39, &R::GetInnInnkZuschn, &R::SetInnInnkZuschn);
    form.Field(40, &R::GetInnZuskZuschn, &R::SetInnZuskZuschn);
    form.Field(41, &R::GetAusHauptkZuschn, &R::SetAusHauptkZuschn);
    form.Field(42, &R::GetAusAuskZuschn, &R::SetAusAuskZuschn);
    form.Field(43, &R::GetAusInnkZuschn, &R::SetAusInnkZuschn);
    form.Field(44, &R::GetAusZuskZuschn, &R::SetAusZuskZuschn);
  });
  form.ModDate();
  form.Verify(
      "zid profgrp_id prof_id prof1_id art mass1 mass2 mass3 mass4 mass5 mass6 mass7 mass8 moddate archiv1");
}

TEST(VstRasterEintrag, StoredForm) {
  using R = Z_Tarv_VstRasterEintrag;
  // This record has no version byte: in the row bytes of the next test, the 6000 for Mass is
  // followed directly by the text for Bestellcode.
  StoredForm<R> form(0);
  form.Field(&R::GetMass, &R::SetMass);
  form.Field(&R::GetBestellcode, &R::SetBestellcode);
  form.Verify();
}

TEST(ProfFormelRaster, StoredForm) {
  using R = Z_Tarv_ProfFormelRaster;
  StoredForm<R> form(1, 10);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetProfil, &R::SetProfil, "prof_id");
  form.Field(3, &R::GetZuschnittrunden, &R::SetZuschnittrunden, "art");
  form.Field(4, &R::GetMasszugriff, &R::SetMasszugriff, "zuord");
  form.Field(5, &R::GetMinimal, &R::SetMinimal, "imass1");
  form.Field(6, &R::GetMaximal, &R::SetMaximal, "imass2");
  form.Field(7, &R::GetSchrittweite, &R::SetSchrittweite, "flag1");
  form.Field(8, &R::GetAnzahlRaster, &R::SetAnzahlRaster, "anzahl");
  form.ModDate();
  form.Packed("arcblob", 0, 0, [&] {
    // Mass gets a value that is easy to recognise in the bytes, while Bestellcode stays empty and
    // takes up only its length.
    form.Other(Bytes().I32(1).I32(1).I32(6000).Text(""), [](R& r) { AddRow(*r.GetRaster()).SetMass(6000); });
  });
  form.Verify("zid profgrp_id prof_id art zuord imass1 imass2 flag1 anzahl arcblob moddate");
}

TEST(VstTabelle, StoredForm) {
  using R = Z_Tarv_VstTabelle;
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  // Position 3 is described before position 2 because langbez comes before nr in the column list.
  // Position and column order are independent, so these lines are not to be sorted by number.
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(2, &R::GetLfdNr, &R::SetLfdNr, "nr");
  form.Field(4, &R::GetOnline, &R::SetOnline, "online");
  form.ModDate();
  form.Verify("zid profgrp_id langbez nr online moddate");
}

TEST(VstVarAllg, StoredForm) {
  using R = Z_Tarv_VstVarAllg;
  StoredForm<R> form(1, 11);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(5, &R::GetOnline, &R::SetOnline, "online");
  form.Field(6, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(7, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(8, &R::GetVststufe, &R::SetVststufe, "nr");
  form.Field(9, &R::GetFolgevariante, &R::SetFolgevariante, "vstvar_id");
  form.ModDate();
  // This field is described after the modification date, although txtarchiv comes before moddate
  // in the column list.
  form.Field(10, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  form.Verify("zid profgrp_id kurzbez langbez aktiv online bearb datum nr vstvar_id txtarchiv moddate");
}

TEST(VstBeschlagAllg, StoredForm) {
  using R = Z_Tarv_VstBeschlagAllg;
  // The eight positions and their column names are the same as the first eight of
  // Z_Tarv_VstVarAllg.
  StoredForm<R> form(1, 8);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(5, &R::GetOnline, &R::SetOnline, "online");
  form.Field(6, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(7, &R::GetDatum, &R::SetDatum, "datum");
  form.ModDate();
  form.Verify("zid profgrp_id kurzbez langbez aktiv online bearb datum moddate");
}

TEST(HoeheBreiteZuordnung, StoredForm) {
  using R = Z_Tarv_HoeheBreiteZuordnung;
  // No field has a Since, so there is a single version. A field added here needs version 2 and
  // Since(2), as in the other records, for older bytes to remain loadable.
  StoredForm<R> form(1);
  form.Field(&R::GetHoeheX, &R::SetHoeheX);
  form.Field(&R::GetBreiteY, &R::SetBreiteY);
  form.Field(&R::GetGetriebeseite, &R::SetGetriebeseite);
  form.Field(&R::GetBandseite, &R::SetBandseite);
  form.Field(&R::GetObenRechts, &R::SetObenRechts);
  form.Field(&R::GetUntenLinks, &R::SetUntenLinks);
  form.Field(&R::GetStulpprofil, &R::SetStulpprofil);
  form.Verify();
}

TEST(VstBeschlagRahmen, StoredForm) {
  using R = Z_Tarv_VstBeschlagRahmen;
  StoredForm<R> form(1, 10);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVstNachBeschTab, &R::SetVstNachBeschTab, "vstbes_id");
  form.Field(3, &R::GetAusfGruppen, &R::SetAusfGruppen, "ausfgrp_id");
  form.Field(4, &R::GetVstVar, &R::SetVstVar, "vstvar_id");
  form.Field(5, &R::GetAnzHoehen, &R::SetAnzHoehen, "imass1");
  form.Field(6, &R::GetAnzBreiten, &R::SetAnzBreiten, "imass2");
  form.ModDate();
  // The three archives are handled as whole members through getter and setter. Unlike a Packed
  // block, this test does not describe what is inside them.
  form.Field(7, &R::GetHoehenArchiv, &R::SetHoehenArchiv, "archiv1");
  form.Field(8, &R::GetBreitenArchiv, &R::SetBreitenArchiv, "archiv2");
  form.Field(9, &R::GetZuordnungArchiv, &R::SetZuordnungArchiv, "arcblob");
  form.Verify("zid profgrp_id vstbes_id ausfgrp_id vstvar_id imass1 imass2 archiv1 archiv2 arcblob moddate");
}

TEST(WindlastBerechnung, StoredForm) {
  // Its index has no setter, so the row is filled by loading.
  const Bytes current = Bytes().U8(2).Text("B2").I32(3).I32(200).I32(800);
  Z_Tarv_WindlastBerechnung row;
  ASSERT_TRUE(Loads(row, current));
  EXPECT_EQ(row.GetWindlastKennung(), L"B2");
  EXPECT_EQ(row.GetWindlastIndex(), 3);
  EXPECT_EQ(row.GetRahmendurchbiegung(), 200);
  EXPECT_EQ(row.GetBemessungswindlast(), 800);
  // The caller owns the copy, so the unique_ptr frees it. Comparing stored bytes covers all four
  // members at once, the index included.
  EXPECT_EQ(Stored(*std::unique_ptr<Z_Tarv_WindlastBerechnung>(row.CreateCopy())), current);

  // Bytes of version 1 have no index. The row still holds 3 from the first load, so the 0 expected
  // below shows that loading clears the old value and does not merely skip it.
  ASSERT_TRUE(Loads(row, Bytes().U8(1).Text("C3").I32(300).I32(1200)));
  // Storing writes the present version whatever was loaded: the version byte turns from 1 to 2,
  // and the index 0 appears between the text and 300.
  EXPECT_EQ(Stored(row), Bytes().U8(2).Text("C3").I32(0).I32(300).I32(1200));
}

}  // namespace
}  // namespace tarv::test
