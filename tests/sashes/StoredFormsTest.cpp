/*
 * Lays down, class by class, the form in which sash records are archived and exchanged. A test
 * gives StoredForm the fields in archive order, with accessors and, where they exist, change
 * numbers, exchange names and the version that introduced them, and ends with Verify, to which
 * record classes pass their exchange names. Classes that exist just inside a blob have neither
 * numbers nor names. When a stored class gains a field, its test here has to gain it at the same
 * place, with the version from which it is written.
 */
#include "support/Testing.h"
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

TEST(SerFlg, StoredForm) {
  using R = Z_Tarv_SerFlg;
  // The newest archive version is 3. The second argument counts the change numbers, which run on
  // beyond the 0 to 22 given below: setting the profile blob marks bit 23.
  StoredForm<R> form(3, 25);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerieID, &R::SetSerieID, "serie_id");
  form.Field(3, &R::GetKennungVerbund, &R::SetKennungVerbund, "kennung");
  form.Field(4, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(5, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(6, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(7, &R::GetOnline, &R::SetOnline, "online");
  form.Field(8, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(9, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(10, &R::GetBildresource, &R::SetBildresource, "bild");
  form.Field(11, &R::GetStandardverwendung, &R::SetStandardverwendung, "flag1");
  // The names mass1 to mass8 are handed out per class and say nothing about the content. Here
  // mass1 is MinRahmenBreite, in Z_Tarv_SerFlgStulp it is VersStulp.
  form.Field(12, &R::GetMinRahmenBreite, &R::SetMinRahmenBreite, "mass1");
  form.Field(13, &R::GetMinRahmenHoehe, &R::SetMinRahmenHoehe, "mass2");
  form.Field(14, &R::GetFluegelart, &R::SetFluegelart, "flag2");
  form.Field(15, &R::GetMaxFlaecheweiss, &R::SetMaxFlaecheweiss, "mass3");
  form.Field(16, &R::GetMaxFlaechefarbig, &R::SetMaxFlaechefarbig, "mass4");
  form.Field(17, &R::GetMaxBreiteweiss, &R::SetMaxBreiteweiss, "mass5");
  form.Field(18, &R::GetMaxBreitefarbig, &R::SetMaxBreitefarbig, "mass6");
  form.Field(19, &R::GetMaxHoeheweiss, &R::SetMaxHoeheweiss, "mass7");
  form.Field(20, &R::GetMaxHoehefarbig, &R::SetMaxHoehefarbig, "mass8");
  form.Field(21, &R::GetVorlageBezug, &R::SetVorlageBezug, "vbezug");
  // The date takes no change number. In the archive it stands between the fields 21 and 22, while
  // the list of names has moddate at its end.
  form.ModDate();
  // The print text is an ordinary field and not a packed blob, because the sash keeps its bytes
  // without unpacking them.
  form.Field(22, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  // The blob counts its own versions from 1 to 4, independently of the archive version 3 above.
  // Each Since inside the braces refers to the blob's version, those outside to the archive's.
  form.Packed("arcblob", 1, 4, [&] {
    form.Field(&R::GetUFWert, &R::SetUFWert);
    // The angle came last but stands second. In blobs of version 2 or 3 the diagram lists follow
    // the U-value directly, so the version decides what the bytes after it mean.
    form.Field(&R::GetGehrungKleinsterWinkel, &R::SetGehrungKleinsterWinkel).Since(4);
    // Each list is a count of 4 bytes followed by ids of 8 bytes: one id, one id, then two.
    // Different ids and a different length make an exchange of the lists visible.
    form.Other(Bytes().I32(1).I64(-1).I32(1).I64(-2).I32(2).I64(-3).I64(-4),
               [](R& r) {
                 r.SetFluegelGroessenDiagrammeStandard({Z_ID(-1)});
                 r.SetFluegelGroessenDiagrammeStulp({Z_ID(-2)});
                 r.SetFluegelGroessenDiagrammeSonstige({Z_ID(-3), Z_ID(-4)});
               })
        .Since(2);
    // The filters are written as 4-byte numbers, unlike the 8-byte ids of the lists before them.
    form.Other(Bytes().I32(1).I32(9), [](R& r) { r.SetFluegelSonstigeFilter({9}); }).Since(3);
  });
  form.Packed("archiv1", 1, 1, [&] {
    // The leading 1 is the version of the map itself and comes after the version of the blob. It
    // is followed by one profile, the bucket count 20, the key and its permission.
    form.Other(Bytes().U8(1).I32(1).I32(20).Text("P1").Bool(true), [](R& r) { r.SetZulProfil(L"P1", true); });
  });
  // The key lists lie outside the blobs, directly in the archive, in the order standard, double
  // sash, others. They are therefore written with their current content even when no blob has been
  // packed.
  form.Other(Bytes().I32(1).Text("A").I32(1).Text("B").I32(1).Text("C"),
             [](R& r) {
               r.GetFluegelGroessenDiagramme_StandardKeys() = {L"A"};
               r.GetFluegelGroessenDiagramme_StulpKeys() = {L"B"};
               r.GetFluegelGroessenDiagramme_SonstigeKeys() = {L"C"};
             })
      .Since(2);
  // The first flag is raised by preparing the standard kind. An empty map is enough for that, and
  // the flags of the other two kinds must stay false.
  form.Other(Bytes().Bool(true).Bool(false).Bool(false), [](R& r) { r.PrepareRefKeys(0, {}); }).Since(3);
  form.Verify(
      "zid profgrp_id serie_id kennung kurzbez langbez aktiv online bearb datum bild flag1 mass1 mass2 flag2 "
      "mass3 mass4 mass5 mass6 mass7 mass8 vbezug txtarchiv arcblob archiv1 moddate");
}

TEST(BeschlagBedingung, StoredForm) {
  using R = Z_Tarv_BeschlagBedingung;
  // Conditions are stored as rows of a list inside an entry, so they need a version of their own
  // but no change numbers or names.
  StoredForm<R> form(2);
  form.Field(&R::GetVerknuepfung, &R::SetVerknuepfung);
  form.Field(&R::GetAttribut, &R::SetAttribut);
  // The code was put in the middle, between two texts. A version 1 condition has the operation at
  // this place, and reading it leaves the code at the value it had before.
  form.Field(&R::GetAttributKennung, &R::SetAttributKennung).Since(2);
  form.Field(&R::GetOperation, &R::SetOperation);
  form.Field(&R::GetWert, &R::SetWert);
  form.Verify();
}

TEST(BeschlagEntry, StoredForm) {
  using R = Z_Tarv_BeschlagEntry;
  // Four versions, each later one adding a single field at the end, so an older entry is a shorter
  // one with the same beginning.
  StoredForm<R> form(4);
  form.Field(&R::GetVsttabelle, &R::SetVsttabelle);
  form.Field(&R::GetAktiv, &R::SetAktiv);
  // The row is a condition with its initial values, stored with its own version. Taking the bytes
  // from Stored means that a change to the condition's layout needs no change here.
  form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_BeschlagBedingung())),
             [](R& r) { AddRow(*r.GetListeBedingungen()); });
  // Reading version 1 leaves the variant as it was. This sets it apart from the two codes below,
  // which are emptied when the archive does not have them. An unset variant is written as 0.
  form.Field(&R::GetVstvariante, &R::SetVstvariante).Since(2).EmptyIs(Z_ID());
  // The value tried has to survive loading, which turns codes such as 8 or -1 into 0. The 7 passes
  // unchanged.
  form.Field(&R::GetFlgGroessenDiagramm, &R::SetFlgGroessenDiagramm).Since(3).ElseEmpty().Try(7);
  // Here 2 and 7 would come back as 0 after loading, so 1 is the value to try.
  form.Field(&R::GetPlusVerstaerkenNachBeschlag, &R::SetPlusVerstaerkenNachBeschlag)
      .Since(4)
      .ElseEmpty()
      .Try(1);
  form.Verify();
}

TEST(SerFlgZulBeschlag, StoredForm) {
  using R = Z_Tarv_SerFlgZulBeschlag;
  // Five fields have the numbers 0 to 4, and the sixth number, 5, is the one marked when the blob
  // is set.
  StoredForm<R> form(1, 6);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  form.Field(4, &R::GetBeschlagshersteller, &R::SetBeschlagshersteller, "zuord");
  form.ModDate();
  form.Packed("arcblob", 1, 1, [&] {
    // Three versions are nested here: the blob's, the list's and the entry's. This test pins down
    // the first two, while the entry's bytes come from Stored and follow the test above.
    form.Other(Bytes().List(1).Raw(Stored(Z_Tarv_BeschlagEntry())),
               [](R& r) { AddRow(*r.GetParameterListe()); });
  });
  form.Verify("zid profgrp_id serie_id serflg_id zuord arcblob moddate");
}

TEST(SerFlgRahmenaufbau, StoredForm) {
  using R = Z_Tarv_SerFlgRahmenaufbau;
  // The numbers 0 to 10 are all given below, one for each field. There is no blob, so nothing has
  // to be packed before storing.
  StoredForm<R> form(1, 11);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  form.Field(4, &R::GetLfdnr, &R::SetLfdnr, "nr");
  form.Field(5, &R::GetVerwendung, &R::SetVerwendung, "flag");
  form.Field(6, &R::GetProfile, &R::SetProfile, "prof_id");
  form.Field(7, &R::GetLage, &R::SetLage, "lage");
  // The names anschn and abschn differ in two letters and belong to the lu and ro side in this
  // order. Exchanging them would swap the two connections without any error in type.
  form.Field(8, &R::GetAnschlusslu, &R::SetAnschlusslu, "anschn");
  form.Field(9, &R::GetAnschlussro, &R::SetAnschlussro, "abschn");
  form.Field(10, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serflg_id nr flag prof_id lage anschn abschn aktiv moddate");
}

TEST(SerFlgStulp, StoredForm) {
  using R = Z_Tarv_SerFlgStulp;
  // The 45 numbers are spread over 17 fields with names and two groups of 10 and 18 slots. A
  // field's number says nothing about its place in the archive, which follows the order of the
  // calls.
  StoredForm<R> form(1, 45);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  form.Field(4, &R::GetStulpVariante, &R::SetStulpVariante, "nr");
  form.Field(5, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  // The numbers jump from 5 to 10 because 6 to 9 belong to fields in the slot groups below.
  form.Field(10, &R::GetVersStulp, &R::SetVersStulp, "mass1");
  form.Field(12, &R::GetGriffsitz, &R::SetGriffsitz, "mass2");
  form.Field(13, &R::GetProfile_1, &R::SetProfile_1, "prof1_id");
  form.Field(16, &R::GetProfile_2, &R::SetProfile_2, "prof2_id");
  form.Field(19, &R::GetProfile_P, &R::SetProfile_P, "prof3_id");
  form.Field(25, &R::GetProfile_Z, &R::SetProfile_Z, "prof4_id");
  form.Field(32, &R::GetProfile_1_Innen, &R::SetProfile_1_Innen, "prof5_id");
  form.Field(35, &R::GetProfile_1_Aussen, &R::SetProfile_1_Aussen, "prof6_id");
  form.Field(38, &R::GetProfile_2_Innen, &R::SetProfile_2_Innen, "prof7_id");
  form.Field(41, &R::GetProfile_2_Aussen, &R::SetProfile_2_Aussen, "prof8_id");
  form.Field(44, &R::GetMaxStulpausfuehrung, &R::SetMaxStulpausfuehrung, "mass3");
  // These fields have change numbers of their own but no names, since they travel together in an
  // array. Their order inside the braces is part of the stored form, so a new one must not be put
  // between them.
  form.Slots([&] {
    form.Field(6, &R::GetOnline1, &R::SetOnline1);
    form.Field(7, &R::GetOnline2, &R::SetOnline2);
    form.Field(20, &R::GetVerb90lu_P, &R::SetVerb90lu_P);
    form.Field(21, &R::GetVerb90ro_P, &R::SetVerb90ro_P);
    form.Field(22, &R::GetVerblu_P, &R::SetVerblu_P);
    form.Field(23, &R::GetVerbro_P, &R::SetVerbro_P);
    form.Field(26, &R::GetVerb90lu_Z, &R::SetVerb90lu_Z);
    form.Field(27, &R::GetVerb90ro_Z, &R::SetVerb90ro_Z);
    form.Field(28, &R::GetVerblu_Z, &R::SetVerblu_Z);
    form.Field(29, &R::GetVerbro_Z, &R::SetVerbro_Z);
  });
  // The second group is separate from the first because its values are kept in another array.
  // Online1 above is a text, while Aktiv and the rest of this group are stored among the numbers.
  form.Slots([&] {
    form.Field(8, &R::GetAktiv, &R::SetAktiv);
    form.Field(9, &R::GetStandard, &R::SetStandard);
    form.Field(11, &R::GetGriffteiltStulp, &R::SetGriffteiltStulp);
    form.Field(14, &R::GetUeberweg_1, &R::SetUeberweg_1);
    form.Field(15, &R::GetDichtung_1, &R::SetDichtung_1);
    form.Field(17, &R::GetUeberweg_2, &R::SetUeberweg_2);
    form.Field(18, &R::GetDichtung_2, &R::SetDichtung_2);
    form.Field(24, &R::GetZuordnungaif_P, &R::SetZuordnungaif_P);
    form.Field(30, &R::GetZuordnungaif_Z, &R::SetZuordnungaif_Z);
    form.Field(31, &R::GetBeschlagfalzmass, &R::SetBeschlagfalzmass);
    form.Field(33, &R::GetUeberweg_1_Innen, &R::SetUeberweg_1_Innen);
    form.Field(34, &R::GetDichtung_1_Innen, &R::SetDichtung_1_Innen);
    form.Field(36, &R::GetUeberweg_1_Aussen, &R::SetUeberweg_1_Aussen);
    form.Field(37, &R::GetDichtung_1_Aussen, &R::SetDichtung_1_Aussen);
    form.Field(39, &R::GetUeberweg_2_Innen, &R::SetUeberweg_2_Innen);
    form.Field(40, &R::GetDichtung_2_Innen, &R::SetDichtung_2_Innen);
    form.Field(42, &R::GetUeberweg_2_Aussen, &R::SetUeberweg_2_Aussen);
    form.Field(43, &R::GetDichtung_2_Aussen, &R::SetDichtung_2_Aussen);
  });
  form.ModDate();
  // This one value lives in the blob and has no change number. It is easily confused with
  // MaxStulpausfuehrung, which is a field with the number 44 and the name mass3.
  form.Packed("arcblob", 1, 1, [&] { form.Field(&R::GetStulpausfuehrung, &R::SetStulpausfuehrung); });
  // The closing archiv1 has no Field or Packed call of its own above. It appears in the two
  // classes that use slot groups without a second blob.
  form.Verify(
      "zid profgrp_id serie_id serflg_id nr langbez mass1 mass2 prof1_id prof2_id prof3_id prof4_id prof5_id "
      "prof6_id prof7_id prof8_id mass3 arcblob moddate archiv1");
}

TEST(SerFlgZusProf, StoredForm) {
  using R = Z_Tarv_SerFlgZusProf;
  // Ten fields with names and 22 slots add up to the 32 numbers.
  StoredForm<R> form(2, 32);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  form.Field(4, &R::GetLfdNr, &R::SetLfdNr, "nr");
  form.Field(5, &R::GetProfilart, &R::SetProfilart, "art");
  form.Field(6, &R::GetProfile, &R::SetProfile, "prof1_id");
  form.Field(7, &R::GetFormel, &R::SetFormel, "formel");
  // Number 14 has a name and is therefore written ahead of the group, although its neighbours 13
  // and 15 are slots.
  form.Field(14, &R::GetOnline, &R::SetOnline, "online");
  form.Slots([&] {
    form.Field(8, &R::GetWinkel, &R::SetWinkel);
    form.Field(9, &R::GetLage, &R::SetLage);
    form.Field(10, &R::GetZuordnungaif, &R::SetZuordnungaif);
    form.Field(11, &R::GetLose, &R::SetLose);
    form.Field(12, &R::GetAktiv, &R::SetAktiv);
    form.Field(13, &R::GetBeding, &R::SetBeding);
    form.Field(15, &R::GetSSKVon, &R::SetSSKVon);
    form.Field(16, &R::GetSSKBis, &R::SetSSKBis);
    form.Field(17, &R::GetBeangrpVon, &R::SetBeangrpVon);
    form.Field(18, &R::GetBeangrpBis, &R::SetBeangrpBis);
    form.Field(19, &R::GetWiderstklasseVon, &R::SetWiderstklasseVon);
    form.Field(20, &R::GetWiderstklasseBis, &R::SetWiderstklasseBis);
    form.Field(21, &R::GetFlg1aussen, &R::SetFlg1aussen);
    form.Field(22, &R::GetFlg1innen, &R::SetFlg1innen);
    form.Field(23, &R::GetFlgxaussen, &R::SetFlgxaussen);
    form.Field(24, &R::GetFlgxinnen, &R::SetFlgxinnen);
    form.Field(25, &R::GetFlg1DinR, &R::SetFlg1DinR);
    form.Field(26, &R::GetFlg1DinL, &R::SetFlg1DinL);
    form.Field(27, &R::GetFlg2DinR, &R::SetFlg2DinR);
    form.Field(28, &R::GetFlg2DinL, &R::SetFlg2DinL);
    form.Field(29, &R::GetHaustuer, &R::SetHaustuer);
    form.Field(30, &R::GetStulpVar, &R::SetStulpVar);
  });
  // Version 2 put this field after the slots and before the date. In a version 1 archive the date
  // follows the slots directly.
  form.Field(31, &R::GetMontageart, &R::SetMontageart, "montageart").Since(2);
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serflg_id nr art prof1_id formel online montageart moddate archiv1");
}

TEST(SerVbFlgProfDaten, StoredForm) {
  using R = Z_Tarv_SerVbFlgProfDaten;
  // The checks start at version 2 because the general rule, that older versions merely lack some
  // fields, is not applied to version 1 here.
  StoredForm<R> form(2, 16, /*oldest_version=*/2);  // Version 1 has a test of its own.
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  form.Field(4, &R::GetLfdNr, &R::SetLfdNr, "nr");
  form.Field(5, &R::GetVerwendung, &R::SetVerwendung, "flag");
  form.Field(6, &R::GetLage, &R::SetLage, "lage");
  // The inner and the outer profile each have an id and two connections. Aktiv, number 10, stands
  // between the two sets and must stay there to keep the archive order.
  form.Field(7, &R::GetProfilInnen, &R::SetProfilInnen, "prof1_id");
  form.Field(8, &R::GetVerbluInn, &R::SetVerbluInn, "vbluinn");
  form.Field(9, &R::GetVerbroInn, &R::SetVerbroInn, "vbroinn");
  form.Field(10, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(11, &R::GetProfilAussen, &R::SetProfilAussen, "prof2_id");
  form.Field(12, &R::GetVerbluAus, &R::SetVerbluAus, "vbluaus");
  form.Field(13, &R::GetVerbroAus, &R::SetVerbroAus, "vbroaus");
  form.Field(14, &R::GetVersatzmass, &R::SetVersatzmass, "mass");
  form.ModDate();
  // The blob is assigned through the reference that GetDatenArchiv returns, so a lambda takes the
  // place of the setter and no change number is given. It is kept as plain bytes and not unpacked
  // into fields.
  form.Field(
      &R::GetDatenArchiv, [](R& r, const Blob& blob) { r.GetDatenArchiv() = blob; }, "arcblob");
  // This blob packs no field at all. It has a name in the exchange form, but NotArchived keeps it
  // out of the expected archive.
  form.Packed("archiv1", 1, 1, [] {}).NotArchived();
  form.Verify(
      "zid profgrp_id serie_id serflg_id nr flag lage prof1_id vbluinn vbroinn aktiv prof2_id vbluaus "
      "vbroaus mass arcblob moddate archiv1");
}

TEST(SerFlgZulSysteme, StoredForm) {
  using R = Z_Tarv_SerFlgZulSysteme;
  // Six fields with the numbers 0 to 5 and no blob. The two classes tested after this one have the
  // same shape and differ in the name of the fifth field.
  StoredForm<R> form(1, 6);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  form.Field(4, &R::GetSystem, &R::SetSystem, "system_id");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serflg_id system_id aktiv moddate");
}

TEST(SerFlgZulSprossenVar, StoredForm) {
  using R = Z_Tarv_SerFlgZulSprossenVar;
  StoredForm<R> form(1, 6);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  // The accessors are called GetSystem and SetSystem as in Z_Tarv_SerFlgZulSysteme, but the
  // exchange name is sprvar_id and not system_id. An item of one class therefore does not fit the
  // other.
  form.Field(4, &R::GetSystem, &R::SetSystem, "sprvar_id");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serflg_id sprvar_id aktiv moddate");
}

TEST(SerFlgZulVGlasVar, StoredForm) {
  using R = Z_Tarv_SerFlgZulVGlasVar;
  StoredForm<R> form(1, 6);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienFlg, &R::SetSerienFlg, "serflg_id");
  // Number 4 is again the reference to the permitted item, this time under the name vgvar_id. The
  // numbers 0 to 3 before it carry the same names in each of these three classes.
  form.Field(4, &R::GetVglasvar, &R::SetVglasvar, "vgvar_id");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serflg_id vgvar_id aktiv moddate");
}

}  // namespace
}  // namespace tarv::test
