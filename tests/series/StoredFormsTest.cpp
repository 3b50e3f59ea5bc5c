/*
 * Pins down how the series records are stored, with one test for each record type. A test gives
 * StoredForm the version and the number of change bits, then declares the fields in the order in
 * which the archive holds them, each with its getter and setter. Verify comes last and lists the
 * exchange names, whose order can differ from that of the archive. So the order of the calls on
 * the form is itself part of what is tested, while the number passed to Field is only the change
 * bit. Fields marked with Since are absent from older versions.
 */
#include "support/Testing.h"
#include "tarv/series/ZTarvSerBld.h"
#include "tarv/series/ZTarvSerBldKaempfer.h"
#include "tarv/series/ZTarvSerBldRahmenaufbau.h"
#include "tarv/series/ZTarvSerBldZulFluegelsys.h"
#include "tarv/series/ZTarvSerBldZulRolladensysteme.h"
#include "tarv/series/ZTarvSerBldZusProf.h"
#include "tarv/series/ZTarvSerVerweisTab.h"
#include "tarv/series/ZTarvSerZulAusf.h"
#include "tarv/series/ZTarvSerZulProf.h"
#include "tarv/series/ZTarvSerienAllg.h"
#include "tarv/series/ZTarvVerweistabelleRollladen.h"

namespace tarv::test {
namespace {

// GetSortierEinstellung hands out text and number together, so this drops the text. The -1 would
// show through if the call left the number alone.
int SortNumber(const Z_Tarv_SerienAllg& series, int slot) {
  Z_LStringW text;
  int number = -1;
  series.GetSortierEinstellung(slot, text, number);
  return number;
}

TEST(SerienAllg, StoredForm) {
  using R = Z_Tarv_SerienAllg;
  // Version 1 with 12 change bits: the fields 0 to 10, and bit 11 for the sort blob.
  StoredForm<R> form(1, 12);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(3, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(4, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(5, &R::GetOnline, &R::SetOnline, "online");
  form.Field(6, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(7, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(8, &R::GetBildresource, &R::SetBildresource, "bild");
  form.Field(9, &R::GetVorlageBezug, &R::SetVorlageBezug, "vbezug");
  // The date stands here because the archive holds it before the two blobs, although its exchange
  // name comes last.
  form.ModDate();
  form.Field(10, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  // The blob has versions 1 to 3 and one exchange name for all its content, so the fields inside
  // carry neither a bit nor a name.
  form.Packed("maparchiv", 1, 3, [&] {
    for (int slot = 0; slot < 6; ++slot) {
      // The setter takes text and number at once, so the current number is passed back in;
      // otherwise setting a text would wipe the number. The slot is captured by value, because a
      // reference to the loop variable would dangle if the accessor ran after the loop.
      form.Field(
              [=](R& r) { return r.GetSortstring(slot); },
              [=](R& r, const Z_LStringW& text) { r.SetSortierEinstellung(slot, text, SortNumber(r, slot)); })
          .Since(2);
    }
    // A loop of its own, because the blob holds all six texts before the first number, not pairs
    // of text and number.
    for (int slot = 0; slot < 6; ++slot) {
      // The mirror image of the text accessor: the current text is passed back in. A blob older
      // than version 2 resets the number, while the text, which has no ElseEmpty, stays as it was.
      form.Field([=](R& r) { return SortNumber(r, slot); },
                 [=](R& r, int number) { r.SetSortierEinstellung(slot, r.GetSortstring(slot), number); })
          .Since(2)
          .ElseEmpty();
    }
    // One map per slot, each with a single entry whose rank is the number of the slot, so maps
    // stored in the wrong order would be noticed. The key "weiß" has four characters but takes
    // five bytes in UTF-8, and the length written before it counts bytes.
    Bytes maps;
    for (const char* rank : {"0", "1", "2", "3", "4", "5"}) maps.U8(1).I32(1).I32(10).Text("weiß").Text(rank);
    // The maps are compared as raw bytes, since the ranks can only be asked for one key at a time.
    // The setter has to build exactly the content written by hand above.
    form.Other(maps,
               [](R& r) {
                 for (int slot = 0; slot < 6; ++slot) r.SetRangfolge(slot, L"weiß", MakeString(slot));
               })
        .Since(2);
    // Comes after all the maps and only from version 3 on. Reading version 1 or 2 resets it to 0.
    form.Field(&R::GetDoUfProfilKombi, &R::SetDoUfProfilKombi).Since(3).ElseEmpty();
  });
  form.Verify(
      "zid profgrp_id kurzbez langbez aktiv online bearb datum bild vbezug txtarchiv maparchiv moddate");
}

TEST(SerBld, StoredForm) {
  using R = Z_Tarv_SerBld;
  // The fields 0 to 16 and three blobs make 20 change bits.
  StoredForm<R> form(1, 20);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerieID, &R::SetSerieID, "serie_id");
  form.Field(3, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(4, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(6, &R::GetOnline, &R::SetOnline, "online");
  form.Field(7, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(8, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(9, &R::GetBildresource, &R::SetBildresource, "bild");
  form.Field(10, &R::GetGehrungFalz, &R::SetGehrungFalz, "flag1");
  form.Field(11, &R::GetMinRahmenBreite, &R::SetMinRahmenBreite, "mass1");
  form.Field(12, &R::GetMinRahmenHoehe, &R::SetMinRahmenHoehe, "mass2");
  form.Field(13, &R::GetEingezDichtung, &R::SetEingezDichtung, "flag2");
  form.Field(14, &R::GetAnextrDichtung, &R::SetAnextrDichtung, "flag3");
  form.Field(15, &R::GetVorlageBezug, &R::SetVorlageBezug, "vbezug");
  form.ModDate();
  form.Field(16, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  form.Packed("arcblob", 1, 4, [&] {
    form.Field(&R::GetUFWert, &R::SetUFWert);
    // The field of version 4 sits in second place, not at the end. A version 2 blob holds the U
    // value and the standard use, version 3 adds the additional profile use, and version 4 puts
    // the angle between the first two. A reader therefore has to check the version at this very
    // point, or the later fields shift.
    form.Field(&R::GetGehrungKleinsterWinkel, &R::SetGehrungKleinsterWinkel).Since(4);
    form.Field(&R::GetStandardverwendung, &R::SetStandardverwendung).Since(2);
    form.Field(&R::GetZusatzprofilVerwendungAls, &R::SetZusatzprofilVerwendungAls).Since(3);
  });
  form.Packed("archiv1", 1, 1, [&] {
    // The entry is a key followed by its flag. This blob and the next use different keys and
    // opposite flags, so a mix-up of the two would show.
    form.Other(Bytes().U8(1).I32(1).I32(20).Text("P1").Bool(true), [](R& r) { r.SetZulProfil(L"P1", true); });
  });
  form.Packed("archiv2", 1, 1, [&] {
    // An entry whose flag is false is stored all the same, not left out.
    form.Other(Bytes().U8(1).I32(1).I32(20).Text("K1").Bool(false),
               [](R& r) { r.SetZulKoppsystem(L"K1", false); });
  });
  form.Verify(
      "zid profgrp_id serie_id kurzbez langbez aktiv online bearb datum bild flag1 mass1 mass2 flag2 flag3 "
      "vbezug txtarchiv arcblob archiv1 archiv2 moddate");
}

TEST(SerZulAusf, StoredForm) {
  using R = Z_Tarv_SerZulAusf;
  // Each of the seven change bits belongs to a field with an exchange name of its own; there is no
  // blob.
  StoredForm<R> form(1, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppeID, &R::SetProfilgruppeID, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetAusfuehrung, &R::SetAusfuehrung, "ausftab_id");
  form.Field(4, &R::GetKennungAusf, &R::SetKennungAusf, "kennung");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  // The getter answers only 0 or 1, so a value such as 5 would not come back as it was set. 1
  // does.
  form.Field(6, &R::GetVerweisTabelle, &R::SetVerweisTabelle, "nr").Try(1);
  form.ModDate();
  form.Verify("zid profgrp_id serie_id ausftab_id kennung aktiv nr moddate");
}

TEST(SerBldKaempfer, StoredForm) {
  using R = Z_Tarv_SerBldKaempfer;
  // Six fields with names of their own and 48 slots make 54 change bits.
  StoredForm<R> form(1, 54);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienBld, &R::SetSerienBld, "serbld_id");
  form.Field(4, &R::GetPfosten, &R::SetPfosten, "prof1_id");
  form.Field(5, &R::GetRiegel, &R::SetRiegel, "prof2_id");
  // These fields share the one exchange name archiv1. Their place in the list is their index in
  // the array: field 6 is slot 0 and field 53 is slot 47. Swapping two lines here would describe a
  // different stored form, even with the field numbers unchanged.
  form.Slots([&] {
    form.Field(6, &R::GetRiegBldlu90, &R::SetRiegBldlu90);
    form.Field(7, &R::GetRiegBldlu90Alt, &R::SetRiegBldlu90Alt);
    form.Field(8, &R::GetRiegBldro90, &R::SetRiegBldro90);
    form.Field(9, &R::GetRiegBldro90Alt, &R::SetRiegBldro90Alt);
    form.Field(10, &R::GetRiegBldlu, &R::SetRiegBldlu);
    form.Field(11, &R::GetRiegBldluAlt, &R::SetRiegBldluAlt);
    form.Field(12, &R::GetRiegBldro, &R::SetRiegBldro);
    form.Field(13, &R::GetRiegBldroAlt, &R::SetRiegBldroAlt);
    form.Field(14, &R::GetPfostBldlu90, &R::SetPfostBldlu90);
    form.Field(15, &R::GetPfostBldlu90Alt, &R::SetPfostBldlu90Alt);
    form.Field(16, &R::GetPfostBldro90, &R::SetPfostBldro90);
    form.Field(17, &R::GetPfostBldro90Alt, &R::SetPfostBldro90Alt);
    form.Field(18, &R::GetPfostBldlu, &R::SetPfostBldlu);
    form.Field(19, &R::GetPfostBldluAlt, &R::SetPfostBldluAlt);
    form.Field(20, &R::GetPfostBldro, &R::SetPfostBldro);
    form.Field(21, &R::GetPfostBldroAlt, &R::SetPfostBldroAlt);
    form.Field(22, &R::GetRiegPfostlu90, &R::SetRiegPfostlu90);
    form.Field(23, &R::GetRiegPfostlu90Alt, &R::SetRiegPfostlu90Alt);
    form.Field(24, &R::GetRiegPfostro90, &R::SetRiegPfostro90);
    form.Field(25, &R::GetRiegPfostro90Alt, &R::SetRiegPfostro90Alt);
    form.Field(26, &R::GetRiegPfostlu, &R::SetRiegPfostlu);
    form.Field(27, &R::GetRiegPfostluAlt, &R::SetRiegPfostluAlt);
    form.Field(28, &R::GetRiegPfostro, &R::SetRiegPfostro);
    form.Field(29, &R::GetRiegPfostroAlt, &R::SetRiegPfostroAlt);
    form.Field(30, &R::GetPfostRieglu90, &R::SetPfostRieglu90);
    form.Field(31, &R::GetPfostRieglu90Alt, &R::SetPfostRieglu90Alt);
    form.Field(32, &R::GetPfostRiegro90, &R::SetPfostRiegro90);
    form.Field(33, &R::GetPfostRiegro90Alt, &R::SetPfostRiegro90Alt);
    form.Field(34, &R::GetPfostRieglu, &R::SetPfostRieglu);
    form.Field(35, &R::GetPfostRiegluAlt, &R::SetPfostRiegluAlt);
    form.Field(36, &R::GetPfostRiegro, &R::SetPfostRiegro);
    form.Field(37, &R::GetPfostRiegroAlt, &R::SetPfostRiegroAlt);
    form.Field(38, &R::GetRieg2Pfostlu90, &R::SetRieg2Pfostlu90);
    form.Field(39, &R::GetRieg2Pfostlu90Alt, &R::SetRieg2Pfostlu90Alt);
    form.Field(40, &R::GetRieg2Pfostro90, &R::SetRieg2Pfostro90);
    // Slot 35, as 41 - 6. The name ends in Al, where its neighbours end in Alt.
    form.Field(41, &R::GetRieg2Pfostro90Al, &R::SetRieg2Pfostro90Al);
    form.Field(42, &R::GetRieg2Pfostlu, &R::SetRieg2Pfostlu);
    form.Field(43, &R::GetRieg2PfostluAlt, &R::SetRieg2PfostluAlt);
    form.Field(44, &R::GetRieg2Pfostro, &R::SetRieg2Pfostro);
    form.Field(45, &R::GetRieg2PfostroAlt, &R::SetRieg2PfostroAlt);
    form.Field(46, &R::GetPfost2Rieglu90, &R::SetPfost2Rieglu90);
    form.Field(47, &R::GetPfost2Rieglu90Alt, &R::SetPfost2Rieglu90Alt);
    form.Field(48, &R::GetPfost2Riegro90, &R::SetPfost2Riegro90);
    form.Field(49, &R::GetPfost2Riegro90Alt, &R::SetPfost2Riegro90Alt);
    form.Field(50, &R::GetPfost2Rieglu, &R::SetPfost2Rieglu);
    form.Field(51, &R::GetPfost2RiegluAlt, &R::SetPfost2RiegluAlt);
    form.Field(52, &R::GetPfost2Riegro, &R::SetPfost2Riegro);
    form.Field(53, &R::GetPfost2RiegroAlt, &R::SetPfost2RiegroAlt);
  });
  // In the archive the date follows the slots, while among the exchange names moddate comes before
  // archiv1.
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serbld_id prof1_id prof2_id moddate archiv1");
}

TEST(SerBldRahmenaufbau, StoredForm) {
  using R = Z_Tarv_SerBldRahmenaufbau;
  StoredForm<R> form(2, 12);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienBld, &R::SetSerienBld, "serbld_id");
  form.Field(4, &R::GetLfdnr, &R::SetLfdnr, "nr");
  // This field and the coupling flag share the exchange name "flag". Only their order tells them
  // apart: the first item is the use, the second the coupling.
  form.Field(5, &R::GetVerwendung, &R::SetVerwendung, "flag");
  form.Field(6, &R::GetProfile, &R::SetProfile, "prof_id");
  form.Field(7, &R::GetLage, &R::SetLage, "lage");
  form.Field(8, &R::GetAnschlusslu, &R::SetAnschlusslu, "anschn");
  form.Field(9, &R::GetAnschlussro, &R::SetAnschlussro, "abschn");
  form.Field(10, &R::GetAktiv, &R::SetAktiv, "aktiv");
  // Missing from version 1, where the date follows the active flag directly. Without ElseEmpty,
  // reading such an archive leaves the value that the record already had.
  form.Field(11, &R::GetFlag_Kopplung, &R::SetFlag_Kopplung, "flag").Since(2);
  form.ModDate();
  // The name "flag" stands twice, in sixth place and just before moddate. Exporting the two in the
  // other order would swap their meaning on import.
  form.Verify("zid profgrp_id serie_id serbld_id nr flag prof_id lage anschn abschn aktiv flag moddate");
}

TEST(SerBldZusProf, StoredForm) {
  using R = Z_Tarv_SerBldZusProf;
  // Version 2 with 22 change bits, numbered 0 to 21. Number 9 is not declared below.
  StoredForm<R> form(2, 22);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienBld, &R::SetSerienBld, "serbld_id");
  form.Field(4, &R::GetLfdNr, &R::SetLfdNr, "nr");
  form.Field(5, &R::GetProfilart, &R::SetProfilart, "art");
  form.Field(6, &R::GetProfile, &R::SetProfile, "prof1_id");
  form.Field(7, &R::GetFormel, &R::SetFormel, "formel");
  // Field 14 stands ahead of field 8 because it has a name of its own and the archive holds it
  // before the slots. The number is its change bit, not its place.
  form.Field(14, &R::GetOnline, &R::SetOnline, "online");
  // Here a slot index cannot be worked out from the field number, since 9 and 14 are not in the
  // list. Count the lines instead: 8 is slot 0, 10 is slot 1 and 15 is slot 5, the one that the
  // internal number shares.
  form.Slots([&] {
    form.Field(8, &R::GetWinkel, &R::SetWinkel);
    form.Field(10, &R::GetZuordnungIf, &R::SetZuordnungIf);
    form.Field(11, &R::GetLose, &R::SetLose);
    form.Field(12, &R::GetAktiv, &R::SetAktiv);
    form.Field(13, &R::GetBeding, &R::SetBeding);
    form.Field(15, &R::GetSSKVon, &R::SetSSKVon);
    form.Field(16, &R::GetSSKBis, &R::SetSSKBis);
    form.Field(17, &R::GetBeangrpVon, &R::SetBeangrpVon);
    form.Field(18, &R::GetBeangrpBis, &R::SetBeangrpBis);
    form.Field(19, &R::GetWiderstklasseVon, &R::SetWiderstklasseVon);
    form.Field(20, &R::GetWiderstklasseBis, &R::SetWiderstklasseBis);
  });
  // From version 2 on it lies between the slots and the date. In version 1 the date follows the
  // slots at once.
  form.Field(21, &R::GetMontageart, &R::SetMontageart, "montageart").Since(2);
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serbld_id nr art prof1_id formel online montageart moddate archiv1");
}

TEST(SerBldZulRolladensysteme, StoredForm) {
  using R = Z_Tarv_SerBldZulRolladensysteme;
  StoredForm<R> form(2, 8);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienBld, &R::SetSerienBld, "serbld_id");
  // The manufacturer is the field that version 2 adds, and it lies in the middle. In version 1 the
  // short name follows serbld_id directly, so a reader that ignored the version would take a text
  // for the manufacturer and misplace all fields after it.
  form.Field(4, &R::GetRollladenHersteller, &R::SetRollladenHersteller, "herst").Since(2);
  form.Field(5, &R::GetRolladensystem, &R::SetRolladensystem, "kurzbez");
  form.Field(6, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(7, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  form.Verify("zid profgrp_id serie_id serbld_id herst kurzbez langbez aktiv moddate");
}

TEST(SerBldZulFluegelsys, StoredForm) {
  using R = Z_Tarv_SerBldZulFluegelsys;
  // The fields 0 to 5 take the first six change bits, and the blob takes bit 6.
  StoredForm<R> form(1, 7);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetSerienBld, &R::SetSerienBld, "serbld_id");
  form.Field(4, &R::GetSerFlgSystem, &R::SetSerFlgSystem, "serflg_id");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  // Declared after the date, as in the archive, although arcblob comes before moddate among the
  // exchange names.
  form.Packed("arcblob", 1, 2, [&] {
    // The bytes begin with the count, because Packed accounts for the version byte ahead of them.
    // The setter gets "A" and the blob holds "#A#". A blob of version 1 has no such list.
    form.Other(Bytes().I32(1).Text("#A#").F64(1.25), [](R& r) { r.SetUfWwert_Variante(L"A", 1.25); })
        .Since(2);
  });
  form.Verify("zid profgrp_id serie_id serbld_id serflg_id aktiv arcblob moddate");
}

TEST(SerVerweisTab, StoredForm) {
  using R = Z_Tarv_SerVerweisTab;
  // The 34 fields 0 to 33 and the blob make 35 change bits.
  StoredForm<R> form(1, 35);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  form.Field(3, &R::GetAusf2f, &R::SetAusf2f, "ausftab_id");
  // The names ausftab1_id, ausftab2_id and ausftab3_id return in each group of outside, inside and
  // rebate. A name alone therefore does not identify a field; its place among the items of that
  // name does. The second ausftab1_id, for example, is field 7.
  form.Field(4, &R::Get1Farbig_Aussen, &R::Set1Farbig_Aussen, "ausftab1_id");
  form.Field(5, &R::Get1Farbig_Innen, &R::Set1Farbig_Innen, "ausftab2_id");
  form.Field(6, &R::Get1Farbig_Falz, &R::Set1Farbig_Falz, "ausftab3_id");
  form.Field(7, &R::GetDichtGlas_Aussen, &R::SetDichtGlas_Aussen, "ausftab1_id");
  form.Field(8, &R::GetDichtGlas_Innen, &R::SetDichtGlas_Innen, "ausftab2_id");
  form.Field(9, &R::GetDichtGlas_Falz, &R::SetDichtGlas_Falz, "ausftab3_id");
  form.Field(10, &R::GetDichtRahmen_Aussen, &R::SetDichtRahmen_Aussen, "ausftab1_id");
  form.Field(11, &R::GetDichtRahmen_Innen, &R::SetDichtRahmen_Innen, "ausftab2_id");
  form.Field(12, &R::GetDichtRahmen_Falz, &R::SetDichtRahmen_Falz, "ausftab3_id");
  form.Field(13, &R::GetDichtFlg_Aussen, &R::SetDichtFlg_Aussen, "ausftab1_id");
  form.Field(14, &R::GetDichtFlg_Innen, &R::SetDichtFlg_Innen, "ausftab2_id");
  form.Field(15, &R::GetDichtFlg_Falz, &R::SetDichtFlg_Falz, "ausftab3_id");
  form.Field(16, &R::GetSonder_Aussen, &R::SetSonder_Aussen, "ausftab1_id");
  form.Field(17, &R::GetSonder_Innen, &R::SetSonder_Innen, "ausftab2_id");
  form.Field(18, &R::GetSonder_Falz, &R::SetSonder_Falz, "ausftab3_id");
  form.Field(19, &R::GetSchienen_Aussen, &R::SetSchienen_Aussen, "ausftab1_id");
  form.Field(20, &R::GetSchienen_Innen, &R::SetSchienen_Innen, "ausftab2_id");
  form.Field(21, &R::GetSchienen_Falz, &R::SetSchienen_Falz, "ausftab3_id");
  // The bez names do not rise in order: each type is followed by its description, which gives
  // bez1, bez4, bez2, bez5.
  form.Field(22, &R::GetSprosseTyp5, &R::SetSprosseTyp5, "bez1");
  form.Field(23, &R::GetSprosseTyp5Bez, &R::SetSprosseTyp5Bez, "bez4");
  form.Field(24, &R::GetSprosseTyp6, &R::SetSprosseTyp6, "bez2");
  form.Field(25, &R::GetSprosseTyp6Bez, &R::SetSprosseTyp6Bez, "bez5");
  // Both fields use bez6, the outside first and the inside second.
  form.Field(26, &R::GetSprTyp6_Aussen, &R::SetSprTyp6_Aussen, "bez6");
  form.Field(27, &R::GetSprTyp6_Innen, &R::SetSprTyp6_Innen, "bez6");
  // From here to field 33 all six use ausftab3_id, whether they concern outside, inside or rebate.
  // They follow the six rebate fields above, so field 28 is the seventh item of that name.
  form.Field(28, &R::GetVbFlg_Aussen, &R::SetVbFlg_Aussen, "ausftab3_id");
  form.Field(29, &R::GetVbFlg_Aussen_Glasleiste_Aussen, &R::SetVbFlg_Aussen_Glasleiste_Aussen, "ausftab3_id");
  form.Field(30, &R::GetVbFlg_Aussen_Glasleiste_Falz, &R::SetVbFlg_Aussen_Glasleiste_Falz, "ausftab3_id");
  form.Field(31, &R::GetVbFlg_Innen, &R::SetVbFlg_Innen, "ausftab3_id");
  form.Field(32, &R::GetVbFlg_Innen_Glasleiste_Innen, &R::SetVbFlg_Innen_Glasleiste_Innen, "ausftab3_id");
  form.Field(33, &R::GetVbFlg_Innen_Glasleiste_Falz, &R::SetVbFlg_Innen_Glasleiste_Falz, "ausftab3_id");
  form.ModDate();
  form.Packed("arcblob", 1, 1, [&] {
    // A list of one row. The 4 that opens the row is the version declared in the
    // VerweistabelleRollladen test, and the four texts follow, of which only the manufacturer is
    // filled. A change to the stored row has to be made in both tests.
    form.Other(Bytes().List(1).U8(4).Text("M").Text("").Text("").Text(""),
               [](R& r) { AddRow(*r.GetVerweistabelleRollladenListe()).SetHersteller(L"M"); });
  });
  form.Verify(
      "zid profgrp_id serie_id ausftab_id ausftab1_id ausftab2_id ausftab3_id ausftab1_id ausftab2_id "
      "ausftab3_id ausftab1_id ausftab2_id ausftab3_id ausftab1_id ausftab2_id ausftab3_id ausftab1_id "
      "ausftab2_id ausftab3_id ausftab1_id ausftab2_id ausftab3_id bez1 bez4 bez2 bez5 bez6 bez6 ausftab3_id "
      "ausftab3_id ausftab3_id ausftab3_id ausftab3_id ausftab3_id arcblob moddate");
}

TEST(VerweistabelleRollladen, StoredForm) {
  using R = Z_Tarv_VerweistabelleRollladen;
  // A row has no change bits, hence the 0, and its fields have neither numbers nor exchange names,
  // so Verify gets no list. It is stored inside the blob of Z_Tarv_SerVerweisTab.
  StoredForm<R> form(4, 0, 2);
  form.Field(&R::GetHersteller, &R::SetHersteller);
  form.Field(&R::GetRollladenFuehrung, &R::SetRollladenFuehrung);
  form.Field(&R::GetKasten, &R::SetKasten);
  form.Field(&R::GetKastenBlende, &R::SetKastenBlende);
  form.Verify();
}

TEST(SerZulProf, StoredForm) {
  using R = Z_Tarv_SerZulProf;
  StoredForm<R> form(1, 20);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSerie, &R::SetSerie, "serie_id");
  // Field 4 stands before field 3, since the archive holds the profile ahead of the kind.
  form.Field(4, &R::GetProfil, &R::SetProfil, "prof_id");
  // An empty record answers the kind 1, not 0. The value to try cannot be just any number, because
  // the setter turns kinds such as 6 into 1, and 11 is one that it keeps.
  form.Field(3, &R::GetProfilart, &R::SetProfilArt, "art").EmptyIs(1).Try(11);
  // Fourteen slots that share the name archiv1. The index is the field number less 5, so field 5
  // is slot 0 and field 18 is slot 13.
  form.Slots([&] {
    form.Field(5, &R::GetAktivHP_Aufdopplung, &R::SetAktivHP_Aufdopplung);
    form.Field(6, &R::GetAktivHP_Rahmen, &R::SetAktivHP_Rahmen);
    form.Field(7, &R::GetAktivHP_BldrEinleger, &R::SetAktivHP_BldrEinleger);
    form.Field(8, &R::GetAktivHP_Fluegel, &R::SetAktivHP_Fluegel);
    form.Field(9, &R::GetAktivHP_Verbund, &R::SetAktivHP_Verbund);
    form.Field(10, &R::GetAktivHP_Einleger, &R::SetAktivHP_Einleger);
    form.Field(11, &R::GetAktivHP_Koppel, &R::SetAktivHP_Koppel);
    form.Field(12, &R::GetAktivHP_Kaempfer, &R::SetAktivHP_Kaempfer);
    form.Field(13, &R::GetAktivHP_Sprossen, &R::SetAktivHP_Sprossen);
    form.Field(14, &R::GetAktivHP_Sonstiges, &R::SetAktivHP_Sonstiges);
    form.Field(15, &R::GetAktivGlasleiste, &R::SetAktivGlasleiste);
    form.Field(16, &R::GetAktivDichtung, &R::SetAktivDichtung);
    form.Field(17, &R::GetAktivVerstaerkung, &R::SetAktivVerstaerkung);
    form.Field(18, &R::GetAktivZusatzprofil, &R::SetAktivZusatzprofil);
  });
  // The archive holds the date after the slots, but moddate is exported before archiv1.
  form.ModDate();
  form.Verify("zid profgrp_id serie_id prof_id art moddate archiv1");
}

}  // namespace
}  // namespace tarv::test
