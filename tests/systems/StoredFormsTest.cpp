/*
 * Pins how twelve record classes are stored: which number, accessors and item name belong to a
 * value, and what lies inside the packed blobs. Each test describes one class to a StoredForm,
 * part by part, and ends with Verify, which is given the expected item names; the description has
 * to be complete by then. A value's number is the position of its change bit: SystemsTest shows
 * SetSSKVon, number 13, leaving exactly 1 << 13. Three templates hold the parts that several
 * classes share, so an edit there reaches more than one test.
 */
#include "support/Testing.h"
#include "tarv/systems/ZTarvSysDichtGlas.h"
#include "tarv/systems/ZTarvSysDichtRahmen.h"
#include "tarv/systems/ZTarvSysKoppTab.h"
#include "tarv/systems/ZTarvSysKoppZusatzprof.h"
#include "tarv/systems/ZTarvSysSprossenTyp1.h"
#include "tarv/systems/ZTarvSysSprossenTyp2.h"
#include "tarv/systems/ZTarvSysSprossenTyp3.h"
#include "tarv/systems/ZTarvSysSprossenTyp4.h"
#include "tarv/systems/ZTarvSysSprossenTyp5.h"
#include "tarv/systems/ZTarvSysSprossenTyp6.h"
#include "tarv/systems/ZTarvSysSprossenVarAllg.h"
#include "tarv/systems/ZTarvSystemeAllg.h"

namespace tarv::test {
namespace {

// Shared by SystemeAllg and SysSprossenVarAllg, whose permitted profiles are a map packed into the
// blob maparchiv. SetZulProfil needs a key as well as a value and so does not fit Field, which
// takes a plain getter and setter. The content is pinned as bytes together with the edit that
// produces them. No number is passed: the map's change bit is the last of the class, 19 in the
// first and 14 in the second.
template <class R>
void PinPermittedProfiles(StoredForm<R>& form) {
  form.Packed("maparchiv", 1, 1, [&] {
    // Behind the leading byte that Packed accounts for come another byte 1, the number of entries,
    // the int 20, and then a key and a flag for an entry. One profile gives 1, 1, 20, "K 70",
    // true; an empty map ends after 0 and 20.
    form.Other(Bytes().U8(1).I32(1).I32(20).Text("K 70").Bool(true),
               [](R& record) { record.SetZulProfil(L"K 70", true); });
  });
}

// Pins the 24 end texts that types 1, 3, 4 and 5 have under the same accessor names. Type 2 spells
// its accessors with Aus, Inn and Steg and lists them itself. The numbers start at 4 because 0 to
// 3 are the identifier, the profile group, the variant and the first profile, so the array index
// of a slot is its number minus 4.
template <class R>
void PinEndTexts(StoredForm<R>& form) {
  // Fields in here get no item name, because their values travel together in archiv1: a leading
  // byte, the count as an int, then the texts by index. The sequence of these lines is thus the
  // sequence of the texts, and exchanging two of them would describe another layout.
  form.Slots([&] {
    form.Field(4, &R::GetAn90RahmenLU1, &R::SetAn90RahmenLU1);
    form.Field(5, &R::GetAn90RahmenLU2, &R::SetAn90RahmenLU2);
    form.Field(6, &R::GetAn90RahmenRO1, &R::SetAn90RahmenRO1);
    form.Field(7, &R::GetAn90RahmenRO2, &R::SetAn90RahmenRO2);
    form.Field(8, &R::GetAn90SprossLU1, &R::SetAn90SprossLU1);
    form.Field(9, &R::GetAn90SprossLU2, &R::SetAn90SprossLU2);
    form.Field(10, &R::GetAn90SprossRO1, &R::SetAn90SprossRO1);
    form.Field(11, &R::GetAn90SprossRO2, &R::SetAn90SprossRO2);
    form.Field(12, &R::GetAn90KreuzLU1, &R::SetAn90KreuzLU1);
    form.Field(13, &R::GetAn90KreuzLU2, &R::SetAn90KreuzLU2);
    form.Field(14, &R::GetAn90KreuzRO1, &R::SetAn90KreuzRO1);
    form.Field(15, &R::GetAn90KreuzRO2, &R::SetAn90KreuzRO2);
    // From here the first twelve names return without the 90, each 12 slots further on:
    // An90RahmenLU1 is index 0 and AnRahmenLU1 is index 12.
    form.Field(16, &R::GetAnRahmenLU1, &R::SetAnRahmenLU1);
    form.Field(17, &R::GetAnRahmenLU2, &R::SetAnRahmenLU2);
    form.Field(18, &R::GetAnRahmenRO1, &R::SetAnRahmenRO1);
    form.Field(19, &R::GetAnRahmenRO2, &R::SetAnRahmenRO2);
    form.Field(20, &R::GetAnSprossLU1, &R::SetAnSprossLU1);
    form.Field(21, &R::GetAnSprossLU2, &R::SetAnSprossLU2);
    form.Field(22, &R::GetAnSprossRO1, &R::SetAnSprossRO1);
    form.Field(23, &R::GetAnSprossRO2, &R::SetAnSprossRO2);
    form.Field(24, &R::GetAnKreuzLU1, &R::SetAnKreuzLU1);
    form.Field(25, &R::GetAnKreuzLU2, &R::SetAnKreuzLU2);
    form.Field(26, &R::GetAnKreuzRO1, &R::SetAnKreuzRO1);
    form.Field(27, &R::GetAnKreuzRO2, &R::SetAnKreuzRO2);
  });
}

// The second array of types 4 and 5. It is pinned after PinEndTexts because both arrays lie in the
// same archiv1, one behind the other and each with its own count. With one text per side the blob
// holds the leading byte, 1, "a", 1, "b".
template <class R>
void PinInsideEndTexts(StoredForm<R>& form) {
  form.Slots([&] {
    // Number 28 is skipped, as it belongs to the second profile. The index is therefore the number
    // minus 29, and AnKreuzRO2InnProf, number 52, is index 23, the last.
    form.Field(29, &R::GetAn90RahmenLU1InnProf, &R::SetAn90RahmenLU1InnProf);
    form.Field(30, &R::GetAn90RahmenLU2InnProf, &R::SetAn90RahmenLU2InnProf);
    form.Field(31, &R::GetAn90RahmenRO1InnProf, &R::SetAn90RahmenRO1InnProf);
    form.Field(32, &R::GetAn90RahmenRO2InnProf, &R::SetAn90RahmenRO2InnProf);
    form.Field(33, &R::GetAn90SprossLU1InnProf, &R::SetAn90SprossLU1InnProf);
    form.Field(34, &R::GetAn90SprossLU2InnProf, &R::SetAn90SprossLU2InnProf);
    form.Field(35, &R::GetAn90SprossRO1InnProf, &R::SetAn90SprossRO1InnProf);
    form.Field(36, &R::GetAn90SprossRO2InnProf, &R::SetAn90SprossRO2InnProf);
    form.Field(37, &R::GetAn90KreuzLU1InnProf, &R::SetAn90KreuzLU1InnProf);
    form.Field(38, &R::GetAn90KreuzLU2InnProf, &R::SetAn90KreuzLU2InnProf);
    form.Field(39, &R::GetAn90KreuzRO1InnProf, &R::SetAn90KreuzRO1InnProf);
    form.Field(40, &R::GetAn90KreuzRO2InnProf, &R::SetAn90KreuzRO2InnProf);
    form.Field(41, &R::GetAnRahmenLU1InnProf, &R::SetAnRahmenLU1InnProf);
    form.Field(42, &R::GetAnRahmenLU2InnProf, &R::SetAnRahmenLU2InnProf);
    form.Field(43, &R::GetAnRahmenRO1InnProf, &R::SetAnRahmenRO1InnProf);
    form.Field(44, &R::GetAnRahmenRO2InnProf, &R::SetAnRahmenRO2InnProf);
    form.Field(45, &R::GetAnSprossLU1InnProf, &R::SetAnSprossLU1InnProf);
    form.Field(46, &R::GetAnSprossLU2InnProf, &R::SetAnSprossLU2InnProf);
    form.Field(47, &R::GetAnSprossRO1InnProf, &R::SetAnSprossRO1InnProf);
    form.Field(48, &R::GetAnSprossRO2InnProf, &R::SetAnSprossRO2InnProf);
    form.Field(49, &R::GetAnKreuzLU1InnProf, &R::SetAnKreuzLU1InnProf);
    form.Field(50, &R::GetAnKreuzLU2InnProf, &R::SetAnKreuzLU2InnProf);
    form.Field(51, &R::GetAnKreuzRO1InnProf, &R::SetAnKreuzRO1InnProf);
    form.Field(52, &R::GetAnKreuzRO2InnProf, &R::SetAnKreuzRO2InnProf);
  });
}

TEST(SystemeAllg, StoredForm) {
  using R = Z_Tarv_SystemeAllg;
  // The arguments are the version and the count of numbered values. Numbers 0 to 18 are the fields
  // below and 19 is the map of permitted profiles, which makes 20. The modification date has no
  // number, so Verify names 21 items.
  StoredForm<R> form(1, 20);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  // An empty record answers 1 and not 0, because the class turns codes outside 1 to 3 into 1. The
  // value to try is chosen for the same reason: 4 would come back as 1 and not as it was set.
  form.Field(2, &R::GetSystemKennung, &R::SetSystemKennung, "kennung").EmptyIs(1).Try(3);
  form.Field(3, &R::GetKurzbezeichnung, &R::SetKurzbezeichnung, "kurzbez");
  form.Field(4, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(5, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(6, &R::GetOnline, &R::SetOnline, "online");
  form.Field(7, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(8, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(9, &R::GetBildresource, &R::SetBildresource, "bild");
  form.Field(10, &R::GetVerwendbarWinkelVon, &R::SetVerwendbarWinkelVon, "mass1");
  form.Field(11, &R::GetVerwendbarWinkelBis, &R::SetVerwendbarWinkelBis, "mass2");
  form.Field(12, &R::GetVorrangigVerwenden, &R::SetVorrangigVerwenden, "flag1");
  form.Field(13, &R::GetVarProfil, &R::SetVarProfil, "flag2");
  form.Field(14, &R::GetAbstandMittelpunkt, &R::SetAbstandMittelpunkt, "mass3");
  form.Field(15, &R::GetVersatzMittelpunkt, &R::SetVersatzMittelpunkt, "mass4");
  form.Field(16, &R::GetLage, &R::SetLage, "flag3");
  form.Field(17, &R::GetVorlageBezug, &R::SetVorlageBezug, "vbezug");
  // The date is pinned ahead of the print texts and the map, while Verify names moddate last. The
  // sequence of calls and the sequence of names are separate, so one should not be rearranged to
  // match the other.
  form.ModDate();
  form.Field(18, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  PinPermittedProfiles(form);
  form.Verify(
      "zid profgrp_id kennung kurzbez langbez aktiv online bearb datum bild mass1 mass2 flag1 flag2 mass3 "
      "mass4 flag3 vbezug txtarchiv maparchiv moddate");
}

TEST(SysSprossenVarAllg, StoredForm) {
  using R = Z_Tarv_SysSprossenVarAllg;
  // Fourteen fields, 0 to 13, and the map as number 14.
  StoredForm<R> form(1, 15);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetNrSprossenVariante, &R::SetNrSprossenVariante, "nr");
  // Codes 1 to 6 are kept here, against 1 to 3 in SystemeAllg, and others become 1. Trying 6 uses
  // the highest code, so a limit set too low would show.
  form.Field(3, &R::GetSprossenTyp, &R::SetSprossenTyp, "art").EmptyIs(1).Try(6);
  form.Field(4, &R::GetBezeichnung, &R::SetBezeichnung, "langbez");
  form.Field(5, &R::GetLage, &R::SetLage, "flag1");
  // Number 11 stands between 5 and 6, here and among the names below. The place of a value does
  // not follow from its number, so these lines must not be sorted by it.
  form.Field(11, &R::GetIdProfil, &R::SetIdProfil, "prof1_id");
  form.Field(6, &R::GetOnline, &R::SetOnline, "online");
  form.Field(7, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(8, &R::GetBearbeiter, &R::SetBearbeiter, "bearb");
  form.Field(9, &R::GetDatum, &R::SetDatum, "datum");
  form.Field(10, &R::GetBildresource, &R::SetBildresource, "bild");
  // The item is ivbezug, where SystemeAllg has vbezug for accessors of the same name. Lage differs
  // too, being flag1 here and flag3 there, so item names cannot be carried over from one class to
  // the other.
  form.Field(12, &R::GetVorlageBezug, &R::SetVorlageBezug, "ivbezug");
  form.ModDate();
  form.Field(13, &R::GetDruckTextArchiv, &R::SetDruckTextArchiv, "txtarchiv");
  PinPermittedProfiles(form);
  form.Verify(
      "zid profgrp_id nr art langbez flag1 prof1_id online aktiv bearb datum bild ivbezug txtarchiv "
      "maparchiv moddate");
}

TEST(SysDichtGlas, StoredForm) {
  using R = Z_Tarv_SysDichtGlas;
  // Three values have items of their own and 24 more share archiv1. That is why 27 numbers lead to
  // only five names, moddate included.
  StoredForm<R> form(1, 27);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSystem, &R::SetSystem, "system_id");
  // The values are ints here, not texts. With three fields in front of them the index is the
  // number minus 3, so 3 is index 0 and 26 is index 23. A blob of a leading byte, the count 1 and
  // the int 5 makes GetBldVglAus answer 5.
  form.Slots([&] {
    form.Field(3, &R::GetBldVglAus, &R::SetBldVglAus);
    form.Field(4, &R::GetBldVglInn, &R::SetBldVglInn);
    form.Field(5, &R::GetFlgVglAus, &R::SetFlgVglAus);
    form.Field(6, &R::GetFlgVglInn, &R::SetFlgVglInn);
    form.Field(7, &R::GetBldVglAusLf, &R::SetBldVglAusLf);
    form.Field(8, &R::GetBldVglInnLf, &R::SetBldVglInnLf);
    form.Field(9, &R::GetFlgVglAusLf, &R::SetFlgVglAusLf);
    // This pair ends in LF, unlike its neighbours in Lf. It is index 7.
    form.Field(10, &R::GetFlgVglInnLF, &R::SetFlgVglInnLF);
    form.Field(11, &R::GetBldEinlVglAus, &R::SetBldEinlVglAus);
    form.Field(12, &R::GetBldEinlVglInn, &R::SetBldEinlVglInn);
    form.Field(13, &R::GetBldSprosseVglAus, &R::SetBldSprosseVglAus);
    form.Field(14, &R::GetBldSprosseVglInn, &R::SetBldSprosseVglInn);
    form.Field(15, &R::GetFlgEinlVglAus, &R::SetFlgEinlVglAus);
    form.Field(16, &R::GetFlgEinlVglInn, &R::SetFlgEinlVglInn);
    form.Field(17, &R::GetFlgSprosseVglAus, &R::SetFlgSprosseVglAus);
    form.Field(18, &R::GetFlgSprosseVglInn, &R::SetFlgSprosseVglInn);
    // The names of 11 to 18 return with Lf, each 8 numbers higher. In the group before them the
    // distance is 4: GetBldVglAus is 3 and GetBldVglAusLf is 7.
    form.Field(19, &R::GetBldEinlVglAusLf, &R::SetBldEinlVglAusLf);
    form.Field(20, &R::GetBldEinlVglInnLf, &R::SetBldEinlVglInnLf);
    form.Field(21, &R::GetBldSprosseVglAusLf, &R::SetBldSprosseVglAusLf);
    form.Field(22, &R::GetBldSprosseVglInnLf, &R::SetBldSprosseVglInnLf);
    form.Field(23, &R::GetFlgEinlVglAusLf, &R::SetFlgEinlVglAusLf);
    form.Field(24, &R::GetFlgEinlVglInnLf, &R::SetFlgEinlVglInnLf);
    form.Field(25, &R::GetFlgSprosseVglAusLf, &R::SetFlgSprosseVglAusLf);
    form.Field(26, &R::GetFlgSprosseVglInnLf, &R::SetFlgSprosseVglInnLf);
  });
  form.ModDate();
  form.Verify("zid profgrp_id system_id moddate archiv1");
}

TEST(SysDichtRahmen, StoredForm) {
  using R = Z_Tarv_SysDichtRahmen;
  // No blob is involved: each of the eight numbered values has its own item, and moddate is the
  // ninth name.
  StoredForm<R> form(1, 8);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSystem, &R::SetSystem, "system_id");
  form.Field(3, &R::GetKennungRahmen, &R::SetKennungRahmen, "kennung");
  form.Field(4, &R::GetDichtungNr, &R::SetDichtungNr, "flag1");
  form.Field(5, &R::GetDichtungFormelNr, &R::SetDichtungFormelNr, "flag2");
  form.Field(6, &R::GetLieferform, &R::SetLieferform, "flag3");
  form.Field(7, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  form.Verify("zid profgrp_id system_id kennung flag1 flag2 flag3 aktiv moddate");
}

TEST(SysKoppTab, StoredForm) {
  using R = Z_Tarv_SysKoppTab;
  // Numbers 0 to 12 are items of their own; 13 lies in the blob arcblob.
  StoredForm<R> form(1, 14);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSystem, &R::SetSystem, "system_id");
  form.Field(3, &R::GetLfdnr, &R::SetLfdnr, "nr");
  form.Field(4, &R::GetVerwendung, &R::SetVerwendung, "kennung");
  form.Field(5, &R::GetProfile, &R::SetProfile, "prof1_id");
  form.Field(6, &R::GetVerbLU, &R::SetVerbLU, "anschn");
  form.Field(7, &R::GetVerbRO, &R::SetVerbRO, "abschn");
  form.Field(8, &R::GetAuswertung, &R::SetAuswertung, "flag1");
  form.Field(9, &R::GetZuordnungAif, &R::SetZuordnungAif, "flag2");
  form.Field(10, &R::GetVerstaerkenab, &R::SetVerstaerkenab, "flag3");
  form.Field(11, &R::GetLose, &R::SetLose, "flag4");
  form.Field(12, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.ModDate();
  // The width has no item name, since it is stored inside arcblob as an int behind a leading byte.
  // It is pinned within the callback to tie it to this blob. Its number still counts like the
  // others, and setting the width alone does not renew the blob: that takes a packing step.
  form.Packed("arcblob", 1, 1, [&] { form.Field(13, &R::GetVariableBreite, &R::SetVariableBreite); });
  form.Verify(
      "zid profgrp_id system_id nr kennung prof1_id anschn abschn flag1 flag2 flag3 flag4 aktiv arcblob "
      "moddate");
}

TEST(SysKoppZusatzprof, StoredForm) {
  using R = Z_Tarv_SysKoppZusatzprof;
  // The only class here at version 2. The count of 20 includes the value that this version added,
  // so numbers 0 to 19 are all in use.
  StoredForm<R> form(2, 20);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetSystem, &R::SetSystem, "system_id");
  form.Field(3, &R::GetLfdnr, &R::SetLfdnr, "nr");
  form.Field(4, &R::GetProfile, &R::SetProfile, "prof1_id");
  form.Field(5, &R::GetFormel, &R::SetFormel, "formel");
  form.Field(6, &R::GetLage, &R::SetLage, "art");
  form.Field(7, &R::GetWinkel, &R::SetWinkel, "imass1");
  form.Field(8, &R::GetZuordnungIf, &R::SetZuordnungIf, "zuord");
  // The item kennung carries Lose here, but Verwendung in SysKoppTab and KennungRahmen in
  // SysDichtRahmen. What an item means depends on its class.
  form.Field(9, &R::GetLose, &R::SetLose, "kennung");
  form.Field(10, &R::GetAktiv, &R::SetAktiv, "aktiv");
  form.Field(11, &R::GetBeding, &R::SetBeding, "flag");
  form.Field(12, &R::GetOnline, &R::SetOnline, "online");
  // SetInternLfdNr and GetInternLfdNr work on this same value, so they have no number of their
  // own, and a call of that setter marks number 13.
  form.Field(13, &R::GetSSKVon, &R::SetSSKVon, "flag1");
  form.Field(14, &R::GetSSKBis, &R::SetSSKBis, "flag2");
  form.Field(15, &R::GetBeangrpVon, &R::SetBeangrpVon, "flag3");
  form.Field(16, &R::GetBeangrpBis, &R::SetBeangrpBis, "flag4");
  form.Field(17, &R::GetWiderstklasseVon, &R::SetWiderstklasseVon, "flag5");
  form.Field(18, &R::GetWiderstklasseBis, &R::SetWiderstklasseBis, "flag6");
  // Since(2) ties the value to version 2, so an archive of version 1 is described without it. It
  // is the last of the numbered values, which leaves the numbers of the older ones unchanged.
  form.Field(19, &R::GetMontageart, &R::SetMontageart, "montageart").Since(2);
  form.ModDate();
  form.Verify(
      "zid profgrp_id system_id nr prof1_id formel art imass1 zuord kennung aktiv flag online flag1 flag2 "
      "flag3 flag4 flag5 flag6 montageart moddate");
}

TEST(SysSprossenTyp1, StoredForm) {
  using R = Z_Tarv_SysSprossenTyp1;
  // Four fields with items and 24 slots, 4 to 27, make 28.
  StoredForm<R> form(1, 28);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVariante, &R::SetVariante, "sprvar_id");
  form.Field(3, &R::GetProfile, &R::SetProfile, "prof1_id");
  PinEndTexts(form);
  form.ModDate();
  form.Verify("zid profgrp_id sprvar_id prof1_id moddate archiv1");
}

TEST(SysSprossenTyp2, StoredForm) {
  using R = Z_Tarv_SysSprossenTyp2;
  // Three blocks, each a profile followed by its 24 texts: 3 with 4 to 27, 28 with 29 to 52, and
  // 53 with 54 to 77. That makes 78 numbers.
  StoredForm<R> form(1, 78);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVariante, &R::SetVariante, "sprvar_id");
  form.Field(3, &R::GetProfilAus, &R::SetProfilAus, "prof1_id");
  // The second and third profiles are pinned right after the first despite their numbers, because
  // they are items of their own, while the texts numbered between them go into archiv1.
  form.Field(28, &R::GetProfilInn, &R::SetProfilInn, "prof2_id");
  form.Field(53, &R::GetProfilSteg, &R::SetProfilSteg, "prof3_id");
  // The outside texts, with the index being the number minus 4. Each call of Slots stands for one
  // array, so the three blocks must stay separate and not become one array of 72.
  form.Slots([&] {
    form.Field(4, &R::GetAn90RahmenLU1Aus, &R::SetAn90RahmenLU1Aus);
    form.Field(5, &R::GetAn90RahmenLU2Aus, &R::SetAn90RahmenLU2Aus);
    form.Field(6, &R::GetAn90RahmenRO1Aus, &R::SetAn90RahmenRO1Aus);
    form.Field(7, &R::GetAn90RahmenRO2Aus, &R::SetAn90RahmenRO2Aus);
    form.Field(8, &R::GetAn90SprossLU1Aus, &R::SetAn90SprossLU1Aus);
    form.Field(9, &R::GetAn90SprossLU2Aus, &R::SetAn90SprossLU2Aus);
    form.Field(10, &R::GetAn90SprossRO1Aus, &R::SetAn90SprossRO1Aus);
    form.Field(11, &R::GetAn90SprossRO2Aus, &R::SetAn90SprossRO2Aus);
    form.Field(12, &R::GetAn90KreuzLU1Aus, &R::SetAn90KreuzLU1Aus);
    form.Field(13, &R::GetAn90KreuzLU2Aus, &R::SetAn90KreuzLU2Aus);
    form.Field(14, &R::GetAn90KreuzRO1Aus, &R::SetAn90KreuzRO1Aus);
    form.Field(15, &R::GetAn90KreuzRO2Aus, &R::SetAn90KreuzRO2Aus);
    form.Field(16, &R::GetAnRahmenLU1Aus, &R::SetAnRahmenLU1Aus);
    form.Field(17, &R::GetAnRahmenLU2Aus, &R::SetAnRahmenLU2Aus);
    form.Field(18, &R::GetAnRahmenRO1Aus, &R::SetAnRahmenRO1Aus);
    form.Field(19, &R::GetAnRahmenRO2Aus, &R::SetAnRahmenRO2Aus);
    form.Field(20, &R::GetAnSprossLU1Aus, &R::SetAnSprossLU1Aus);
    form.Field(21, &R::GetAnSprossLU2Aus, &R::SetAnSprossLU2Aus);
    form.Field(22, &R::GetAnSprossRO1Aus, &R::SetAnSprossRO1Aus);
    form.Field(23, &R::GetAnSprossRO2Aus, &R::SetAnSprossRO2Aus);
    form.Field(24, &R::GetAnKreuzLU1Aus, &R::SetAnKreuzLU1Aus);
    form.Field(25, &R::GetAnKreuzLU2Aus, &R::SetAnKreuzLU2Aus);
    form.Field(26, &R::GetAnKreuzRO1Aus, &R::SetAnKreuzRO1Aus);
    form.Field(27, &R::GetAnKreuzRO2Aus, &R::SetAnKreuzRO2Aus);
  });
  // The inside texts, in the same sequence of names as the outside ones but 25 numbers higher:
  // An90RahmenLU1Aus is 4 and An90RahmenLU1Inn is 29, both index 0.
  form.Slots([&] {
    form.Field(29, &R::GetAn90RahmenLU1Inn, &R::SetAn90RahmenLU1Inn);
    form.Field(30, &R::GetAn90RahmenLU2Inn, &R::SetAn90RahmenLU2Inn);
    form.Field(31, &R::GetAn90RahmenRO1Inn, &R::SetAn90RahmenRO1Inn);
    form.Field(32, &R::GetAn90RahmenRO2Inn, &R::SetAn90RahmenRO2Inn);
    form.Field(33, &R::GetAn90SprossLU1Inn, &R::SetAn90SprossLU1Inn);
    form.Field(34, &R::GetAn90SprossLU2Inn, &R::SetAn90SprossLU2Inn);
    form.Field(35, &R::GetAn90SprossRO1Inn, &R::SetAn90SprossRO1Inn);
    form.Field(36, &R::GetAn90SprossRO2Inn, &R::SetAn90SprossRO2Inn);
    form.Field(37, &R::GetAn90KreuzLU1Inn, &R::SetAn90KreuzLU1Inn);
    form.Field(38, &R::GetAn90KreuzLU2Inn, &R::SetAn90KreuzLU2Inn);
    form.Field(39, &R::GetAn90KreuzRO1Inn, &R::SetAn90KreuzRO1Inn);
    form.Field(40, &R::GetAn90KreuzRO2Inn, &R::SetAn90KreuzRO2Inn);
    form.Field(41, &R::GetAnRahmenLU1Inn, &R::SetAnRahmenLU1Inn);
    form.Field(42, &R::GetAnRahmenLU2Inn, &R::SetAnRahmenLU2Inn);
    form.Field(43, &R::GetAnRahmenRO1Inn, &R::SetAnRahmenRO1Inn);
    form.Field(44, &R::GetAnRahmenRO2Inn, &R::SetAnRahmenRO2Inn);
    form.Field(45, &R::GetAnSprossLU1Inn, &R::SetAnSprossLU1Inn);
    form.Field(46, &R::GetAnSprossLU2Inn, &R::SetAnSprossLU2Inn);
    form.Field(47, &R::GetAnSprossRO1Inn, &R::SetAnSprossRO1Inn);
    form.Field(48, &R::GetAnSprossRO2Inn, &R::SetAnSprossRO2Inn);
    form.Field(49, &R::GetAnKreuzLU1Inn, &R::SetAnKreuzLU1Inn);
    form.Field(50, &R::GetAnKreuzLU2Inn, &R::SetAnKreuzLU2Inn);
    form.Field(51, &R::GetAnKreuzRO1Inn, &R::SetAnKreuzRO1Inn);
    form.Field(52, &R::GetAnKreuzRO2Inn, &R::SetAnKreuzRO2Inn);
  });
  // The texts of the web, 50 numbers above the outside ones; here the index is the number minus
  // 54. The sequence outside, inside, web is also that of the arguments of SetDataFromArchive.
  form.Slots([&] {
    form.Field(54, &R::GetAn90RahmenLU1Steg, &R::SetAn90RahmenLU1Steg);
    form.Field(55, &R::GetAn90RahmenLU2Steg, &R::SetAn90RahmenLU2Steg);
    form.Field(56, &R::GetAn90RahmenRO1Steg, &R::SetAn90RahmenRO1Steg);
    form.Field(57, &R::GetAn90RahmenRO2Steg, &R::SetAn90RahmenRO2Steg);
    form.Field(58, &R::GetAn90SprossLU1Steg, &R::SetAn90SprossLU1Steg);
    form.Field(59, &R::GetAn90SprossLU2Steg, &R::SetAn90SprossLU2Steg);
    form.Field(60, &R::GetAn90SprossRO1Steg, &R::SetAn90SprossRO1Steg);
    form.Field(61, &R::GetAn90SprossRO2Steg, &R::SetAn90SprossRO2Steg);
    form.Field(62, &R::GetAn90KreuzLU1Steg, &R::SetAn90KreuzLU1Steg);
    form.Field(63, &R::GetAn90KreuzLU2Steg, &R::SetAn90KreuzLU2Steg);
    form.Field(64, &R::GetAn90KreuzRO1Steg, &R::SetAn90KreuzRO1Steg);
    form.Field(65, &R::GetAn90KreuzRO2Steg, &R::SetAn90KreuzRO2Steg);
    form.Field(66, &R::GetAnRahmenLU1Steg, &R::SetAnRahmenLU1Steg);
    form.Field(67, &R::GetAnRahmenLU2Steg, &R::SetAnRahmenLU2Steg);
    form.Field(68, &R::GetAnRahmenRO1Steg, &R::SetAnRahmenRO1Steg);
    form.Field(69, &R::GetAnRahmenRO2Steg, &R::SetAnRahmenRO2Steg);
    form.Field(70, &R::GetAnSprossLU1Steg, &R::SetAnSprossLU1Steg);
    form.Field(71, &R::GetAnSprossLU2Steg, &R::SetAnSprossLU2Steg);
    form.Field(72, &R::GetAnSprossRO1Steg, &R::SetAnSprossRO1Steg);
    form.Field(73, &R::GetAnSprossRO2Steg, &R::SetAnSprossRO2Steg);
    form.Field(74, &R::GetAnKreuzLU1Steg, &R::SetAnKreuzLU1Steg);
    form.Field(75, &R::GetAnKreuzLU2Steg, &R::SetAnKreuzLU2Steg);
    form.Field(76, &R::GetAnKreuzRO1Steg, &R::SetAnKreuzRO1Steg);
    form.Field(77, &R::GetAnKreuzRO2Steg, &R::SetAnKreuzRO2Steg);
  });
  form.ModDate();
  form.Verify("zid profgrp_id sprvar_id prof1_id prof2_id prof3_id moddate archiv1");
}

TEST(SysSprossenTyp3, StoredForm) {
  using R = Z_Tarv_SysSprossenTyp3;
  // Only 0 to 36 are pinned below, one fewer than the count. The remaining 37 is the change bit of
  // EinstandRahmen, which is kept in memory only: neither the archive nor the exchange item
  // carries it, so it has no line here.
  StoredForm<R> form(1, 38);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVariante, &R::SetVariante, "sprvar_id");
  form.Field(3, &R::GetSprossenProfile, &R::SetSprossenProfile, "prof1_id");
  form.Field(28, &R::GetRahmenProfile, &R::SetRahmenProfile, "prof2_id");
  PinEndTexts(form);
  // The frame's array has 8 slots and not 24, because only the Rahmen names occur in it.
  // AnRahmenLU1RahProf therefore follows at index 4, whereas AnRahmenLU1 in the bar's own array is
  // index 12. An index cannot be used for both arrays alike.
  form.Slots([&] {
    form.Field(29, &R::GetAn90RahmenLU1RahProf, &R::SetAn90RahmenLU1RahProf);
    form.Field(30, &R::GetAn90RahmenLU2RahProf, &R::SetAn90RahmenLU2RahProf);
    form.Field(31, &R::GetAn90RahmenRO1RahProf, &R::SetAn90RahmenRO1RahProf);
    form.Field(32, &R::GetAn90RahmenRO2RahProf, &R::SetAn90RahmenRO2RahProf);
    form.Field(33, &R::GetAnRahmenLU1RahProf, &R::SetAnRahmenLU1RahProf);
    form.Field(34, &R::GetAnRahmenLU2RahProf, &R::SetAnRahmenLU2RahProf);
    form.Field(35, &R::GetAnRahmenRO1RahProf, &R::SetAnRahmenRO1RahProf);
    form.Field(36, &R::GetAnRahmenRO2RahProf, &R::SetAnRahmenRO2RahProf);
  });
  form.ModDate();
  form.Verify("zid profgrp_id sprvar_id prof1_id prof2_id moddate archiv1");
}

TEST(SysSprossenTyp4, StoredForm) {
  using R = Z_Tarv_SysSprossenTyp4;
  // Two profiles with 24 texts each, 3 with 4 to 27 and 28 with 29 to 52, make 53.
  StoredForm<R> form(1, 53);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVariante, &R::SetVariante, "sprvar_id");
  form.Field(3, &R::GetSprossProfAus, &R::SetSprossProfAus, "prof1_id");
  form.Field(28, &R::GetSprossProfInn, &R::SetSprossProfInn, "prof2_id");
  // The outside array has to come first, since the two counts in archiv1 are told apart by their
  // sequence alone.
  PinEndTexts(form);
  PinInsideEndTexts(form);
  form.ModDate();
  form.Verify("zid profgrp_id sprvar_id prof1_id prof2_id moddate archiv1");
}

TEST(SysSprossenTyp5, StoredForm) {
  using R = Z_Tarv_SysSprossenTyp5;
  // The layout of type 4 and one more value, number 53.
  StoredForm<R> form(1, 54);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVariante, &R::SetVariante, "sprvar_id");
  form.Field(3, &R::GetSprossProfAus, &R::SetSprossProfAus, "prof1_id");
  form.Field(28, &R::GetSprossProfInn, &R::SetSprossProfInn, "prof2_id");
  PinEndTexts(form);
  PinInsideEndTexts(form);
  // Although its number follows those of the slots, this value is not part of archiv1 but an item
  // of its own, named ahead of moddate and archiv1.
  form.Field(53, &R::GetSprosseImGlas, &R::SetSprosseImGlas, "sprosse");
  form.ModDate();
  form.Verify("zid profgrp_id sprvar_id prof1_id prof2_id sprosse moddate archiv1");
}

TEST(SysSprossenTyp6, StoredForm) {
  using R = Z_Tarv_SysSprossenTyp6;
  // The only bar class here without end texts, hence no Slots and no archiv1 among the names.
  StoredForm<R> form(1, 5);
  form.Field(0, &R::GetZid, &R::SetZid, "zid");
  form.Field(1, &R::GetProfilgruppe, &R::SetProfilgruppe, "profgrp_id");
  form.Field(2, &R::GetVariante, &R::SetVariante, "sprvar_id");
  form.Field(3, &R::GetSprossenProfile, &R::SetSprossenProfile, "prof1_id");
  // Accessors and item name are those of type 5, but the number is 4 and not 53, as no slots come
  // before it.
  form.Field(4, &R::GetSprosseImGlas, &R::SetSprosseImGlas, "sprosse");
  form.ModDate();
  form.Verify("zid profgrp_id sprvar_id prof1_id sprosse moddate");
}

}  // namespace
}  // namespace tarv::test
