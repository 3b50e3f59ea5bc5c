/*
 * Pins down, record class by record class, the layout in which the fields are stored and the names
 * under which they are exchanged. Each test describes its form first, field by field with getter
 * and setter, and calls Verify last with the full list of names. The field numbers are also the
 * positions of the change bits, and values that travel inside a blob are described in a nested
 * block. A failing test here means that data already stored may no longer be read as it was
 * written, so a layout is extended under a higher form number, not rearranged.
 */
#include "support/Testing.h"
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

TEST(TextDichtFormeln, StoredForm) {
  using R = Z_Tarv_TextDichtFormeln;
  // Form number 1, with four numbered fields, 0 to 3; the modification date has no number of its
  // own.
  StoredForm<R> form(1, 4);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetBezug, &R::SetBezug, "kennung");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.ModDate();
  form.Verify("zid profgrp_id kennung langbez moddate");
}

TEST(TexteDichtRahmenFlg, StoredForm) {
  using R = Z_Tarv_TexteDichtRahmenFlg;
  StoredForm<R> form(1, 6);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  // Here "kennz" stands before "kennung"; in TexteEckVb it is the other way round, so the lines of
  // one test cannot be copied to the other.
  form.Field(2, &R::GetKennungRahmenFlg, &R::SetKennungRahmenFlg, "kennz");
  form.Field(3, &R::GetBezug, &R::SetBezug, "kennung");
  form.Field(4, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  // The setter turns all but 1 and 2 into 0, so an arbitrary trial value might not read back; 2
  // does.
  form.Field(5, &R::GetZuordnung, &R::SetZuordnung, "zuord").Try(2);
  form.ModDate();
  form.Verify("zid profgrp_id kennz kennung langbez zuord moddate");
}

TEST(TexteEckVb, StoredForm) {
  using R = Z_Tarv_TexteEckVb;
  StoredForm<R> form(1, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetBezug, &R::SetBezug, "kennung");
  form.Field(3, &R::GetBezugkennung, &R::SetBezugkennung, "kennz");
  form.Field(4, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(5, &R::GetRedGlasEinstand, &R::SetRedGlasEinstand, "glaseinst");
  form.Field(6, &R::GetSkizzennr, &R::SetSkizzennr, "skizze");
  form.ModDate();
  form.Verify("zid profgrp_id kennung kennz langbez glaseinst skizze moddate");
}

TEST(TextVerglasungskennung, StoredForm) {
  using R = Z_Tarv_TextVerglasungskennung;
  StoredForm<R> form(1, 4);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetBezug, &R::SetBezug, "kennung");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.ModDate();
  form.Verify("zid profgrp_id kennung langbez moddate");
}

TEST(VorbelegAllg, StoredForm) {
  using R = Z_Tarv_VorbelegAllg;
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(3, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  // A null date is exported as a null value, and an import of it leaves the date of the target
  // alone.
  form.Field(4, &R::GetDatum, &R::SetDatum, "datum");
  form.ModDate();
  form.Verify("zid profgrp_id langbez bearb datum moddate");
}

// Names such as "flag1" and "mass1" mean something only within their class: "flag1" is
// RundBogenALSU here, KlinkschnittZuschnitt in VorbelegSonst and BldVerstaerken in VorbelegVst.
TEST(VorbelegBogen, StoredForm) {
  using R = Z_Tarv_VorbelegBogen;
  StoredForm<R> form(1, 6);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetRundBogenALSU, &R::SetRundBogenALSU, "flag1");
  form.Field(3, &R::GetZulToleranzWinkel, &R::SetZulToleranzWinkel, "mass1");
  form.Field(4, &R::GetZugbiegeteilGeBogen, &R::SetZugbiegeteilGeBogen, "mass2");
  form.Field(5, &R::GetZugbiegeteilGerade, &R::SetZugbiegeteilGerade, "mass3");
  form.ModDate();
  form.Verify("zid profgrp_id flag1 mass1 mass2 mass3 moddate");
}

TEST(VorbelegAnschl, StoredForm) {
  using R = Z_Tarv_VorbelegAnschl;
  StoredForm<R> form(1, 40);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  // The 37 slots have no exchange names, as they travel together in "archiv1". A slot's index in
  // the array is its field number less 2, so RahmeneckeLU, number 12, is slot 10. Inserting a
  // field in the middle would shift the meaning of all texts stored after it.
  form.Slots([&] {
    form.Field(2, &R::GetBockWaagerecht, &R::SetBockWaagerecht);
    form.Field(3, &R::GetBockSenkrecht, &R::SetBockSenkrecht);
    form.Field(4, &R::GetKoppelungsProfil, &R::SetKoppelungsProfil);
    form.Field(5, &R::GetEinleger, &R::SetEinleger);
    form.Field(6, &R::GetEinlegerGeteilt, &R::SetEinlegerGeteilt);
    form.Field(7, &R::GetAufdoppelung, &R::SetAufdoppelung);
    form.Field(8, &R::GetAufdoppLaengsStoss, &R::SetAufdoppLaengsStoss);
    form.Field(9, &R::GetAufdoppGeteilt, &R::SetAufdoppGeteilt);
    form.Field(10, &R::GetAnRundGerade, &R::SetAnRundGerade);
    form.Field(11, &R::GetAnstossBogen, &R::SetAnstossBogen);
    form.Field(12, &R::GetRahmeneckeLU, &R::SetRahmeneckeLU);
    form.Field(13, &R::GetRahmeneckeRO, &R::SetRahmeneckeRO);
    form.Field(14, &R::GetFluegeleckeLU, &R::SetFluegeleckeLU);
    form.Field(15, &R::GetFluegeleckeRO, &R::SetFluegeleckeRO);
    form.Field(16, &R::GetStulpprofil, &R::SetStulpprofil);
    form.Field(17, &R::GetKaempferLU90, &R::SetKaempferLU90);
    form.Field(18, &R::GetKaempferRO90, &R::SetKaempferRO90);
    form.Field(19, &R::GetKaempferLU, &R::SetKaempferLU);
    form.Field(20, &R::GetKaempferRO, &R::SetKaempferRO);
    // From here the types follow in groups of four: at the frame and at the bar with 90, then both
    // without.
    form.Field(21, &R::GetTyp1AnRahmen90, &R::SetTyp1AnRahmen90);
    form.Field(22, &R::GetTyp1AnSprosse90, &R::SetTyp1AnSprosse90);
    form.Field(23, &R::GetTyp1AnRahmen, &R::SetTyp1AnRahmen);
    form.Field(24, &R::GetTyp1AnSprosse, &R::SetTyp1AnSprosse);
    form.Field(25, &R::GetTyp2AnRahmen90, &R::SetTyp2AnRahmen90);
    form.Field(26, &R::GetTyp2AnSprosse90, &R::SetTyp2AnSprosse90);
    form.Field(27, &R::GetTyp2AnRahmen, &R::SetTyp2AnRahmen);
    form.Field(28, &R::GetTyp2AnSprosse, &R::SetTyp2AnSprosse);
    form.Field(29, &R::GetTyp3AnRahmen90, &R::SetTyp3AnRahmen90);
    form.Field(30, &R::GetTyp3AnSprosse90, &R::SetTyp3AnSprosse90);
    form.Field(31, &R::GetTyp3AnRahmen, &R::SetTyp3AnRahmen);
    form.Field(32, &R::GetTyp3AnSprosse, &R::SetTyp3AnSprosse);
    // These two break the groups of four, so Typ4 starts at 35 and not at 33.
    form.Field(33, &R::GetSpr3AnWaag, &R::SetSpr3AnWaag);
    form.Field(34, &R::GetSpr3AnSenk, &R::SetSpr3AnSenk);
    form.Field(35, &R::GetTyp4AnRahmen90, &R::SetTyp4AnRahmen90);
    form.Field(36, &R::GetTyp4AnSprosse90, &R::SetTyp4AnSprosse90);
    form.Field(37, &R::GetTyp4AnRahmen, &R::SetTyp4AnRahmen);
    form.Field(38, &R::GetTyp4AnSprosse, &R::SetTyp4AnSprosse);
  });
  form.ModDate();
  // Only the two ids, the date and the blob appear by name, whatever the number of slots.
  form.Verify("zid profgrp_id moddate archiv1");
}

TEST(VorbelegAusfuehrung, StoredForm) {
  using R = Z_Tarv_VorbelegAusfuehrung;
  StoredForm<R> form(1, 11);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  // These three ids have names of their own and stay outside the slot array, although their
  // numbers come directly before it.
  form.Field(2, &R::GetAusfDichtung, &R::SetAusfDichtung, "ausftab1_id");
  form.Field(3, &R::GetAusfSonderteil, &R::SetAusfSonderteil, "ausftab2_id");
  form.Field(4, &R::GetAusfSchiene, &R::SetAusfSchiene, "ausftab3_id");
  // Three pairs of a value and its Bez text, numbers 5 to 10, make up slots 0 to 5.
  form.Slots([&] {
    form.Field(5, &R::GetSprosseTyp5, &R::SetSprosseTyp5);
    form.Field(6, &R::GetSprosseTyp5Bez, &R::SetSprosseTyp5Bez);
    form.Field(7, &R::GetSprosseTyp6, &R::SetSprosseTyp6);
    form.Field(8, &R::GetSprosseTyp6Bez, &R::SetSprosseTyp6Bez);
    form.Field(9, &R::GetRolladenleiste, &R::SetRolladenleiste);
    form.Field(10, &R::GetRolladenleisteBez, &R::SetRolladenleisteBez);
  });
  form.ModDate();
  form.Verify("zid profgrp_id ausftab1_id ausftab2_id ausftab3_id moddate archiv1");
}

TEST(VorbelegSonst, StoredForm) {
  using R = Z_Tarv_VorbelegSonst;
  StoredForm<R> form(2, 10);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetGrenzWinkel, &R::SetGrenzWinkel, "winkel");
  form.Field(3, &R::GetKlinkschnittZuschnitt, &R::SetKlinkschnittZuschnitt, "flag1");
  form.Field(4, &R::GetMinRestbreite, &R::SetMinRestbreite, "mass1");
  form.Field(5, &R::GetSchweisszugabe, &R::SetSchweisszugabe, "mass2");
  form.Field(6, &R::GetStangenlaenge, &R::SetStangenlaenge, "imass1");
  // "flag3" comes before "flag2", so the order of the fields does not follow the digits in the
  // names. Both joined with form 2, and a record stored in form 1 ends its fields before them.
  form.Field(7, &R::GetFlgEinstKorrEbene, &R::SetFlgEinstKorrEbene, "flag3").Since(2);
  form.Field(8, &R::GetFlgEinstKorrBeschlag, &R::SetFlgEinstKorrBeschlag, "flag2").Since(2);
  form.ModDate();
  // The blob has a form number of its own, apart from the record's 2: one byte wide, currently 5.
  form.Packed("arcblob", 1, 5, [&] {
    form.Field(&R::GetBeschlagFalzBerechnung, &R::SetBeschlagFalzBerechnung);
    // A blob older than form 2 lacks this switch, and unpacking it clears the switch instead of
    // keeping the value held.
    form.Field(&R::GetMeldungDichtungsvariante, &R::SetMeldungDichtungsvariante).Since(2).ElseEmpty();
    form.Field(&R::GetProfilstarkecheck, &R::SetProfilstarkecheck).Since(3).ElseEmpty();
    // The bytes are one row: its form number 1, the thickness 24 and the factor 0.95. They must
    // match what the function below puts into the record, so the two change together. Unlike the
    // switches around it, the list is not marked as emptied by older blobs: one of form 3 leaves
    // the factors in place.
    form.Other(Bytes().List(1).U8(1).I32(24).F64(0.95),
               [](R& r) {
                 auto& factor = AddRow(*r.GetUfKorrekturFaktorenListe());
                 factor.SetFuellungsDicke(24);
                 factor.SetKorrekturFaktor(0.95);
               })
        .Since(4);
    // The fourth switch sits behind the list and apart from the other three because it joined
    // later, with form 5; placed next to them, it would shift the list in older blobs.
    form.Field(&R::GetUfAuswertungAufdopplungKopplung, &R::SetUfAuswertungAufdopplungKopplung)
        .Since(5)
        .ElseEmpty();
  });
  form.Verify("zid profgrp_id winkel flag1 mass1 mass2 imass1 flag3 flag2 arcblob moddate");
}

TEST(VorbelegVst, StoredForm) {
  using R = Z_Tarv_VorbelegVst;
  // Fourteen fields take the numbers 0 to 13, and the blob takes 14, which makes fifteen.
  StoredForm<R> form(1, 15);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetBldVerstaerken, &R::SetBldVerstaerken, "flag1");
  form.Field(3, &R::GetBldPfosten, &R::SetBldPfosten, "flag2");
  form.Field(4, &R::GetBldSprosse, &R::SetBldSprosse, "flag3");
  form.Field(5, &R::GetPfostenPfosten, &R::SetPfostenPfosten, "flag4");
  form.Field(6, &R::GetPfostenSprosse, &R::SetPfostenSprosse, "flag5");
  form.Field(7, &R::GetFluegelSprosse, &R::SetFluegelSprosse, "flag6");
  form.Field(8, &R::GetWindGlaslastAktiv, &R::SetWindGlaslastAktiv, "flag7");
  form.Field(9, &R::GetAuflageAbstand, &R::SetAuflageAbstand, "flag8");
  form.Field(10, &R::GetGlaslastDurchbiegung, &R::SetGlaslastDurchbiegung, "flag9");
  form.Field(11, &R::GetMaxGlaslastDurchbiegung, &R::SetMaxGlaslastDurchbiegung, "flag10");
  form.Field(12, &R::GetAnpassungFlgVst, &R::SetAnpassungFlgVst, "flag11");
  form.Field(13, &R::GetAnpassungProfillage, &R::SetAnpassungProfillage, "flag12");
  form.ModDate();
  // The form number of this blob is 4 and happens to be four bytes wide as well; the first 4 is
  // the width, the second the form.
  form.Packed("arcblob", 4, 4, [&] {
    // The row has form number 2, a text and three numbers. Only the text and the middle number,
    // 300, are set; the zeros are the two values left alone. The list is part of the blob from
    // form 1 on, so it has no starting form.
    form.Other(Bytes().List(1).U8(2).Text("B3").I32(0).I32(300).I32(0), [](R& r) {
      auto& load = AddRow(*r.GetRahmendurchbeigungListe());
      load.SetWindlastKennung(L"B3");
      load.SetRahmendurchbiegung(300);
    });
    // A factor that the blob lacks becomes 1, not 0, the same value that a new record has.
    form.Field(&R::GetFaktorPfostenRiegel, &R::SetFaktorPfostenRiegel).Since(2).ElseEmpty().EmptyIs(1.0);
    form.Field(&R::GetFaktorStulp, &R::SetFaktorStulp).Since(2).ElseEmpty().EmptyIs(1.0);
    // The two flags joined one form apart: a blob of form 2 has the factors but neither flag, and
    // one of form 3 has just this one. What is lacking reads as 0.
    form.Field(&R::GetKeineGlaslastBerechnung, &R::SetKeineGlaslastBerechnung).Since(3).ElseEmpty();
    form.Field(&R::GetKeineIyBerechnungFib, &R::SetKeineIyBerechnungFib).Since(4).ElseEmpty();
  });
  // The blob's name stands before the date here, while "archiv1" comes after it in the classes
  // with slots.
  form.Verify(
      "zid profgrp_id flag1 flag2 flag3 flag4 flag5 flag6 flag7 flag8 flag9 flag10 flag11 flag12 arcblob "
      "moddate");
}

}  // namespace
}  // namespace tarv::test
