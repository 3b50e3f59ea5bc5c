/*
 * Pins the archive layout and the exchange names of the rebate and glazing classes, one test per
 * class. A test declares the fields in archive order with accessors, change-bit position and
 * exchange name, and closes with Verify, which gets the expected names as one string. Record
 * classes pass a version and a number of bit positions to the form, while row classes pass just a
 * version, since they travel inside a blob. A change to a test here means that data already stored
 * may be read differently.
 */
#include "support/Testing.h"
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

// Version 1 with eight bit positions, 0 to 7. The modification date is archived last and takes no
// position.
TEST(FalzkzAllg, StoredForm) {
  using R = Z_Tarv_FalzkzAllg;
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

TEST(FalzkzAusFalz, StoredForm) {
  using R = Z_Tarv_FalzkzAusFalz;
  StoredForm<R> form(2, 9);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetFalzkz, &R::SetFalzkz, "falzkz_id");
  form.Field(3, &R::GetEinstKopp, &R::SetEinstKopp, "einstand");
  form.Field(4, &R::GetOnline, &R::SetOnline, "online");
  // The four seal references came with version 2 and sit before the modification date. In an
  // archive of version 1 the date therefore follows the online field directly.
  form.Field(5, &R::GetDichtung1Eingez, &R::SetDichtung1Eingez, "prof1_id").Since(2);
  form.Field(6, &R::GetDichtung1Anextr, &R::SetDichtung1Anextr, "prof2_id").Since(2);
  form.Field(7, &R::GetDichtung2Eingez, &R::SetDichtung2Eingez, "prof3_id").Since(2);
  form.Field(8, &R::GetDichtung2Anextr, &R::SetDichtung2Anextr, "prof4_id").Since(2);
  form.ModDate();
  form.Verify("zid profgrp_id falzkz_id einstand online prof1_id prof2_id prof3_id prof4_id moddate");
}

// Shared by the two seal classes, which have the same accessor names, positions and columns. A
// field added to one of them alone would need a separate test, because the template must compile
// for both.
template <class R>
void VerifyRebateSeal() {
  StoredForm<R> form(1, 8);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetFalzkz, &R::SetFalzkz, "falzkz_id");
  form.Field(3, &R::GetKennungDichtung, &R::SetKennungDichtung, "kennung");
  form.Field(4, &R::GetEinstand, &R::SetEinstand, "einstand");
  // The profN_id columns are numbered afresh in each table. Here prof1_id is the profile number,
  // while in Z_Tarv_FalzkzAusFalz it is the first seal of the first pair.
  form.Field(5, &R::GetProfilnr, &R::SetProfilnr, "prof1_id");
  form.Field(6, &R::GetProfilnrEingez, &R::SetProfilnrEingez, "prof2_id");
  form.Field(7, &R::GetProfilnrAnextr, &R::SetProfilnrAnextr, "prof3_id");
  form.ModDate();
  form.Verify("zid profgrp_id falzkz_id kennung einstand prof1_id prof2_id prof3_id moddate");
}

TEST(FalzkzBldFalzDicht, StoredForm) { VerifyRebateSeal<Z_Tarv_FalzkzBldFalzDicht>(); }
TEST(FalzkzFlgFalzDicht, StoredForm) { VerifyRebateSeal<Z_Tarv_FalzkzFlgFalzDicht>(); }

// Five measures are archived between the references and the online field, which has the last
// position, 8.
TEST(FalzkzBldFalzMass, StoredForm) {
  using R = Z_Tarv_FalzkzBldFalzMass;
  StoredForm<R> form(1, 9);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetFalzkz, &R::SetFalzkz, "falzkz_id");
  form.Field(3, &R::GetFalzhoeheBld, &R::SetFalzhoeheBld, "mass1");
  // The column names say nothing about the meaning: mass2 holds the formula height. The link
  // between accessor and column is fixed nowhere in this test but in these lines.
  form.Field(4, &R::GetFalzhoeheFormel, &R::SetFalzhoeheFormel, "mass2");
  form.Field(5, &R::GetFalzhoeheFlg, &R::SetFalzhoeheFlg, "mass3");
  form.Field(6, &R::GetLageFalz, &R::SetLageFalz, "mass4");
  form.Field(7, &R::GetFalztiefe, &R::SetFalztiefe, "mass5");
  form.Field(8, &R::GetOnline, &R::SetOnline, "online");
  form.ModDate();
  form.Verify("zid profgrp_id falzkz_id mass1 mass2 mass3 mass4 mass5 online moddate");
}

// Fourteen positions, 0 to 13: three identifiers, eight measures, the online field and two seal
// references.
TEST(FalzkzGlasFalz, StoredForm) {
  using R = Z_Tarv_FalzkzGlasFalz;
  StoredForm<R> form(1, 14);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetFalzkz, &R::SetFalzkz, "falzkz_id");
  form.Field(3, &R::GetFalzhoeheGlas, &R::SetFalzhoeheGlas, "mass1");
  form.Field(4, &R::GetFalzhoeheFormel, &R::SetFalzhoeheFormel, "mass2");
  form.Field(5, &R::GetEinstGlas, &R::SetEinstGlas, "mass3");
  form.Field(6, &R::GetEinstGlasRed, &R::SetEinstGlasRed, "mass4");
  form.Field(7, &R::GetEinstGlasDicht, &R::SetEinstGlasDicht, "mass5");
  form.Field(8, &R::GetEinstGlasleisteInn, &R::SetEinstGlasleisteInn, "mass6");
  form.Field(9, &R::GetEinstGlasleisteAus, &R::SetEinstGlasleisteAus, "mass7");
  // The rebate depth is mass8 here but mass5 in Z_Tarv_FalzkzBldFalzMass, so a column cannot be
  // carried over from one table to the other by name.
  form.Field(10, &R::GetFalztiefe, &R::SetFalztiefe, "mass8");
  form.Field(11, &R::GetOnline, &R::SetOnline, "online");
  form.Field(12, &R::GetDichtungEingez, &R::SetDichtungEingez, "prof1_id");
  form.Field(13, &R::GetDichtungAnextr, &R::SetDichtungAnextr, "prof2_id");
  form.ModDate();
  form.Verify(
      "zid profgrp_id falzkz_id mass1 mass2 mass3 mass4 mass5 mass6 mass7 mass8 online prof1_id prof2_id "
      "moddate");
}

// Rows have neither bit positions nor exchange names, because they are exchanged only as part of
// the blob of their owner. With its version byte a row takes 1 + 8 + 8 = 17 bytes.
TEST(FalzkzFluegelEinstandKorrekturen, StoredForm) {
  using R = Z_Tarv_FalzkzFluegelEinstandKorrekturen;
  StoredForm<R> form(1);
  // Both fields are doubles, so swapping these two lines would still read without an error and
  // silently exchange size and correction.
  form.Field(&R::GetBisFeldMass, &R::SetBisFeldMass);
  form.Field(&R::GetKorrekturMass, &R::SetKorrekturMass);
  form.Verify();
}

// The thirteen positions cover the plain fields, 0 to 12. The blob has none, so a change to the
// corrections list has no bit to mark it.
TEST(FalzkzFlgFalzMass, StoredForm) {
  using R = Z_Tarv_FalzkzFlgFalzMass;
  StoredForm<R> form(2, 13);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetFalzkz, &R::SetFalzkz, "falzkz_id");
  form.Field(3, &R::GetEinstandBeschlag, &R::SetEinstandBeschlag, "mass1");
  form.Field(4, &R::GetEinstandFlg, &R::SetEinstandFlg, "mass2");
  form.Field(5, &R::GetUebschlFlg, &R::SetUebschlFlg, "mass3");
  form.Field(6, &R::GetRedFlgEinstand, &R::SetRedFlgEinstand, "mass4");
  form.Field(7, &R::GetRedabFeldmass, &R::SetRedabFeldmass, "mass5");
  form.Field(8, &R::GetLageFalz, &R::SetLageFalz, "mass6");
  form.Field(9, &R::GetFalztiefe, &R::SetFalztiefe, "mass7");
  form.Field(10, &R::GetFluegelfalzhoehe, &R::SetFluegelfalzhoehe, "mass8");
  form.Field(11, &R::GetOnline, &R::SetOnline, "online");
  form.Field(12, &R::GetBerechnungUeber, &R::SetBerechnungUeber, "kennung");
  form.ModDate();
  // The blob starts with a one-byte version, 1, and holds the list of corrections. It exists from
  // archive version 2 on and comes after the modification date, although the exchange names put
  // moddate last.
  form.Packed("arcblob", 1, 1,
              [&] {
                // Pairs the bytes of a blob with the edit that must produce them: one row of
                // version 1 with size 900 and correction 0.
                form.Other(Bytes().List(1).U8(1).F64(900).F64(0), [](R& r) {
                  AddRow(*r.GetFalzkzFluegelEinstandKorrekturenListe()).SetBisFeldMass(900);
                });
              })
      .Since(2);
  form.Verify(
      "zid profgrp_id falzkz_id mass1 mass2 mass3 mass4 mass5 mass6 mass7 mass8 online kennung arcblob "
      "moddate");
}

// In this record neither the column numbers nor the bit positions follow the archive order, so new
// fields cannot be placed by counting.
TEST(FalzkzSonstiges, StoredForm) {
  using R = Z_Tarv_FalzkzSonstiges;
  StoredForm<R> form(2, 12);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetFalzkz, &R::SetFalzkz, "falzkz_id");
  form.Field(3, &R::GetVstHaupt, &R::SetVstHaupt, "mass1");
  form.Field(4, &R::GetVstAussen, &R::SetVstAussen, "mass2");
  form.Field(5, &R::GetVstInnen, &R::SetVstInnen, "mass3");
  form.Field(6, &R::GetVstZusatz, &R::SetVstZusatz, "mass4");
  form.Field(7, &R::GetEinstAluProf, &R::SetEinstAluProf, "mass5");
  // Added in version 2 in the middle of the record. An archive of version 1 goes from mass5
  // straight to mass6, so a reader that ignored the version would shift the measures behind it by
  // one double.
  form.Field(8, &R::GetEinstAluProfFib, &R::SetEinstAluProfFib, "mass8").Since(2);
  form.Field(9, &R::GetMontagemassRol, &R::SetMontagemassRol, "mass6");
  // Position 11 is archived before position 10. The order of the lines is the archive order, and
  // the first argument is the change bit, so sorting the lines by number would change the layout.
  form.Field(11, &R::GetBlendLichtzugabe, &R::SetBlendLichtzugabe, "mass7");
  form.Field(10, &R::GetDichtOption, &R::SetDichtOption, "prof1_id");
  form.ModDate();
  form.Verify("zid profgrp_id falzkz_id mass1 mass2 mass3 mass4 mass5 mass8 mass6 mass7 prof1_id moddate");
}

// Shared by the two glazing headers, which have the same fields and columns. Their first eight
// fields also match those of Z_Tarv_FalzkzAllg in name and position.
template <class R>
void VerifyGlazingHeader() {
  StoredForm<R> form(1, 9);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(5, &R::GetOnline, &R::SetOnline, "online");
  form.Field(6, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(7, &R::GetDatum, &R::SetDatum, "datum");
  form.ModDate();
  // The print texts are declared as a plain field with position 8, because the header keeps this
  // blob whole and has no unpacked values beside it. They follow the modification date in the
  // archive but precede it in the list of names.
  form.Field(8, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  form.Verify("zid profgrp_id kurzbez langbez aktiv online bearb datum txtarchiv moddate");
}

TEST(VGlasTabAllg, StoredForm) { VerifyGlazingHeader<Z_Tarv_VGlasTabAllg>(); }
TEST(VGlasVarAllg, StoredForm) { VerifyGlazingHeader<Z_Tarv_VGlasVarAllg>(); }

TEST(VGlasTab, StoredForm) {
  using R = Z_Tarv_VGlasTab;
  // The third argument is the oldest version that this form covers. The sixteen positions are 0 to
  // 14 for the plain fields and 15 for the blob.
  StoredForm<R> form(2, 16, 2);  // Version 1 differs in a type, and has a test of its own.
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVglasTabAllg, &R::SetVglasTabAllg, "vgtab_id");
  form.Field(3, &R::GetVariante, &R::SetVariante, "vgvar_id");
  // A double from version 2 on, although version 1 stored an int. The column kept its name through
  // that change.
  form.Field(4, &R::GetGlasdicke, &R::SetGlasdicke, "idicke");
  form.Field(5, &R::GetGlasleisteInn, &R::SetGlasleisteInn, "prof1_id");
  form.Field(6, &R::GetDichtungInn, &R::SetDichtungInn, "prof2_id");
  form.Field(7, &R::GetDichtungInnEin, &R::SetDichtungInnEin, "prof3_id");
  form.Field(8, &R::GetGlasleisteAus, &R::SetGlasleisteAus, "prof4_id");
  form.Field(9, &R::GetDichtungAus, &R::SetDichtungAus, "prof5_id");
  form.Field(10, &R::GetDichtungAusEin, &R::SetDichtungAusEin, "prof6_id");
  form.Field(11, &R::GetGlasfalzleiste, &R::SetGlasfalzleiste, "prof7_id");
  form.Field(12, &R::GetZuordnungAif, &R::SetZuordnungAif, "kennz");
  form.Field(13, &R::GetEinstandGlas, &R::SetEinstandGlas, "imass1");
  form.Field(14, &R::GetEinstandGlasleiste, &R::SetEinstandGlasleiste, "imass2");
  form.ModDate();
  // The first number is the width of the inner version in bytes, the second its value. A blob with
  // code 5 is thus the int 1 followed by the int 5, eight bytes in total.
  form.Packed("arcblob", 4, 1, [&] { form.Field(&R::GetVerglasungskennung, &R::SetVerglasungskennung); });
  form.Verify(
      "zid profgrp_id vgtab_id vgvar_id idicke prof1_id prof2_id prof3_id prof4_id prof5_id prof6_id "
      "prof7_id kennz imass1 imass2 arcblob moddate");
}

TEST(UfProfilkombination, StoredForm) {
  using R = Z_Tarv_UfProfilkombination;
  // The 22 positions are 0 to 20 for the fields and a last one, 21, that stays unused. The blob
  // has no bit of its own.
  StoredForm<R> form(3, 22, 2);  // Version 1 has a flag without a blob, and a test of its own.
  // Importing this record marks the fields it takes over, whereas an import into a glazing row
  // leaves its bits clear.
  form.ImportSetsBits();
  // The identifier has position 0 but no exchange name, so it is archived yet missing from the
  // names that Verify expects.
  form.Field(0, &R::GetID, &R::SetID);
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "UFP_Profilgruppe_ID");
  form.Field(2, &R::GetSerie, &R::SetSerie, "UFP_Serie_ID");
  form.Field(3, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "UFP_Kurzbezeichnung");
  form.Field(4, &R::GetBezeichnung, &R::SetBezeichnung, "UFP_Bezeichnung");
  form.Field(5, &R::GetKennung, &R::SetKennung, "UFP_Kennung");
  form.Field(6, &R::GetReihenfolge, &R::SetReihenfolge, "UFP_Reihenfolge");
  form.Field(7, &R::GetUfWert, &R::SetUfWert, "UFP_UfWert");
  form.Field(8, &R::GetGlasDickeVon, &R::SetGlasDickeVon, "UFP_GlasdickeVon");
  form.Field(9, &R::GetGlasDickeBis, &R::SetGlasDickeBis, "UFP_GlasdickeBis");
  form.Field(10, &R::GetVerstaerkungsvariante, &R::SetVerstaerkungsvariante, "UFP_Verstaerkungsvariante");
  form.Field(11, &R::GetVerglasungskennungAussen, &R::SetVerglasungskennungAussen,
             "UFP_Verglasungskennung_Aussen");
  form.Field(12, &R::GetVerglasungskennungInnen, &R::SetVerglasungskennungInnen,
             "UFP_Verglasungskennung_Innen");
  // The three left and four right search strings keep the order in which the seven lists are
  // packed into the blob.
  form.Field(13, &R::GetSuchString_Left1, &R::SetSuchString_Left1, "UFP_Suchstring_Left1");
  form.Field(14, &R::GetSuchString_Left2, &R::SetSuchString_Left2, "UFP_Suchstring_Left2");
  form.Field(15, &R::GetSuchString_Left3, &R::SetSuchString_Left3, "UFP_Suchstring_Left3");
  form.Field(16, &R::GetSuchString_Right1, &R::SetSuchString_Right1, "UFP_Suchstring_Right1");
  form.Field(17, &R::GetSuchString_Right2, &R::SetSuchString_Right2, "UFP_Suchstring_Right2");
  form.Field(18, &R::GetSuchString_Right3, &R::SetSuchString_Right3, "UFP_Suchstring_Right3");
  form.Field(19, &R::GetSuchString_Right4, &R::SetSuchString_Right4, "UFP_Suchstring_Right4");
  // Came with version 3, directly in front of the blob. In version 2 the blob follows the last
  // search string. This record has no modification date.
  form.Field(20, &R::GetKennungVstAufbau, &R::SetKennungVstAufbau, "UFP_KennungVstAufbau").Since(3);
  // The blob is a one-byte version and then seven lists in fixed order, left 1 to 3 and right 1 to
  // 4. Nothing in the bytes names a list, so the position alone says which one it is.
  form.Packed("UFP_Arcblob", 1, 1, [&] {
    // An entry that has only its number set is archived as row version 4, kNoEntry as profile, an
    // empty key and the number.
    const auto one_entry = [](int number) {
      return Bytes().List(1).U8(4).I64(kNoEntry.ToInt64()).Text("").I32(number);
    };
    // The lists get the numbers 1 to 7, so an entry that lands in the wrong list carries the wrong
    // number.
    form.Other(one_entry(1),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Left1()).SetVstAufbauNr(1); });
    form.Other(one_entry(2),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Left2()).SetVstAufbauNr(2); });
    form.Other(one_entry(3),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Left3()).SetVstAufbauNr(3); });
    form.Other(one_entry(4),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Right1()).SetVstAufbauNr(4); });
    form.Other(one_entry(5),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Right2()).SetVstAufbauNr(5); });
    form.Other(one_entry(6),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Right3()).SetVstAufbauNr(6); });
    form.Other(one_entry(7),
               [](R& r) { AddRow(*r.GetUfProfilkombinationProfileListe_Right4()).SetVstAufbauNr(7); });
  });
  form.Verify(
      "UFP_Profilgruppe_ID UFP_Serie_ID UFP_Kurzbezeichnung UFP_Bezeichnung UFP_Kennung UFP_Reihenfolge "
      "UFP_UfWert UFP_GlasdickeVon UFP_GlasdickeBis UFP_Verstaerkungsvariante UFP_Verglasungskennung_Aussen "
      "UFP_Verglasungskennung_Innen UFP_Suchstring_Left1 UFP_Suchstring_Left2 UFP_Suchstring_Left3 "
      "UFP_Suchstring_Right1 UFP_Suchstring_Right2 UFP_Suchstring_Right3 UFP_Suchstring_Right4 "
      "UFP_KennungVstAufbau UFP_Arcblob");
}

// Each later field is appended at the end: versions 1 and 2 have the profile identifier alone, 3
// adds the key and 4 the number. A new field belongs after these, with a version of 5.
TEST(UfProfilkombinationProfile, StoredForm) {
  using R = Z_Tarv_UfProfilkombinationProfile;
  StoredForm<R> form(4);
  form.Field(&R::GetIdProfil, &R::SetIdProfil);
  form.Field(&R::GetProfilKey, &R::SetProfilKey).Since(3);
  form.Field(&R::GetVstAufbauNr, &R::SetVstAufbauNr).Since(4);
  form.Verify();
}

// An int and then a double, 13 bytes per row with the version byte. Unlike the corrections of the
// sash, swapping the two would also change the widths.
TEST(UfKorrekturFaktoren, StoredForm) {
  using R = Z_Tarv_UfKorrekturFaktoren;
  StoredForm<R> form(1);
  form.Field(&R::GetFuellungsDicke, &R::SetFuellungsDicke);
  form.Field(&R::GetKorrekturFaktor, &R::SetKorrekturFaktor);
  form.Verify();
}

}  // namespace
}  // namespace tarv::test
