#pragma once

#include "tarv/foundation/Record.h"

/// The roles in which a profile may be used. The sides are l (left), o (top), r (right) and u (bottom).
class TARV_API Z_Tarv_ProfZulVw : public tarv::Record<Z_Tarv_ProfZulVw, 76> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Quantity unit (code).
  int GetMengeneinheit() const { return mengeneinheit_; }
  void SetMengeneinheit(const int& value) { Set(3, mengeneinheit_, value); }

  /// Whether the profile may be used in a role, a slot for each. Access by index grows the array and marks
  /// nothing as changed.
  int GetZulVerwendung(const int& slot) const { return zul_verwendung_.Get(slot); }
  void SetZulVerwendung(const int& slot, const int& value) { zul_verwendung_.Set(slot, value); }
  /// The number of named slots.
  static int GetZulVerwAnzahl() { return decltype(zul_verwendung_)::NamedCount(); }

  /// As add-on (doubling) profile, left.
  int GetAufdoppl() const { return zul_verwendung_.Get(0); }
  void SetAufdoppl(const int& value) { SetSlot(4, zul_verwendung_, 0, value); }

  /// As add-on (doubling) profile, top.
  int GetAufdoppo() const { return zul_verwendung_.Get(1); }
  void SetAufdoppo(const int& value) { SetSlot(5, zul_verwendung_, 1, value); }

  /// As add-on (doubling) profile, right.
  int GetAufdoppr() const { return zul_verwendung_.Get(2); }
  void SetAufdoppr(const int& value) { SetSlot(6, zul_verwendung_, 2, value); }

  /// As add-on (doubling) profile, bottom.
  int GetAufdoppu() const { return zul_verwendung_.Get(3); }
  void SetAufdoppu(const int& value) { SetSlot(7, zul_verwendung_, 3, value); }

  /// As base profile.
  int GetBasisprofil() const { return zul_verwendung_.Get(4); }
  void SetBasisprofil(const int& value) { SetSlot(8, zul_verwendung_, 4, value); }

  /// As frame, left.
  int GetBlendrahmenl() const { return zul_verwendung_.Get(5); }
  void SetBlendrahmenl(const int& value) { SetSlot(9, zul_verwendung_, 5, value); }

  /// As frame, top.
  int GetBlendrahmeno() const { return zul_verwendung_.Get(6); }
  void SetBlendrahmeno(const int& value) { SetSlot(10, zul_verwendung_, 6, value); }

  /// As frame, right.
  int GetBlendrahmenr() const { return zul_verwendung_.Get(7); }
  void SetBlendrahmenr(const int& value) { SetSlot(11, zul_verwendung_, 7, value); }

  /// As frame, bottom.
  int GetBlendrahmenu() const { return zul_verwendung_.Get(8); }
  void SetBlendrahmenu(const int& value) { SetSlot(12, zul_verwendung_, 8, value); }

  /// As frame insert, left.
  int GetBldEinlegerl() const { return zul_verwendung_.Get(9); }
  void SetBldEinlegerl(const int& value) { SetSlot(13, zul_verwendung_, 9, value); }

  /// As frame insert, right.
  int GetBldEinlegerr() const { return zul_verwendung_.Get(10); }
  void SetBldEinlegerr(const int& value) { SetSlot(14, zul_verwendung_, 10, value); }

  /// As frame insert, top.
  int GetBldEinlegero() const { return zul_verwendung_.Get(11); }
  void SetBldEinlegero(const int& value) { SetSlot(15, zul_verwendung_, 11, value); }

  /// As frame insert, bottom.
  int GetBldEinlegeru() const { return zul_verwendung_.Get(12); }
  void SetBldEinlegeru(const int& value) { SetSlot(16, zul_verwendung_, 12, value); }

  /// As frame counter profile, left.
  int GetBldKonterl() const { return zul_verwendung_.Get(13); }
  void SetBldKonterl(const int& value) { SetSlot(17, zul_verwendung_, 13, value); }

  /// As frame counter profile, top.
  int GetBldKontero() const { return zul_verwendung_.Get(14); }
  void SetBldKontero(const int& value) { SetSlot(18, zul_verwendung_, 14, value); }

  /// As frame counter profile, right.
  int GetBldKonterr() const { return zul_verwendung_.Get(15); }
  void SetBldKonterr(const int& value) { SetSlot(19, zul_verwendung_, 15, value); }

  /// As frame counter profile, bottom.
  int GetBldKonteru() const { return zul_verwendung_.Get(16); }
  void SetBldKonteru(const int& value) { SetSlot(20, zul_verwendung_, 16, value); }

  /// As sash 1, left.
  int GetFluegel1l() const { return zul_verwendung_.Get(17); }
  void SetFluegel1l(const int& value) { SetSlot(21, zul_verwendung_, 17, value); }

  /// As sash 1, top.
  int GetFluegel1o() const { return zul_verwendung_.Get(18); }
  void SetFluegel1o(const int& value) { SetSlot(22, zul_verwendung_, 18, value); }

  /// As sash 1, right.
  int GetFluegel1r() const { return zul_verwendung_.Get(19); }
  void SetFluegel1r(const int& value) { SetSlot(23, zul_verwendung_, 19, value); }

  /// As sash 1, bottom.
  int GetFluegel1u() const { return zul_verwendung_.Get(20); }
  void SetFluegel1u(const int& value) { SetSlot(24, zul_verwendung_, 20, value); }

  /// As sash 2, left.
  int GetFluegel2l() const { return zul_verwendung_.Get(21); }
  void SetFluegel2l(const int& value) { SetSlot(25, zul_verwendung_, 21, value); }

  /// As sash 2, top.
  int GetFluegel2o() const { return zul_verwendung_.Get(22); }
  void SetFluegel2o(const int& value) { SetSlot(26, zul_verwendung_, 22, value); }

  /// As sash 2, right.
  int GetFluegel2r() const { return zul_verwendung_.Get(23); }
  void SetFluegel2r(const int& value) { SetSlot(27, zul_verwendung_, 23, value); }

  /// As sash 2, bottom.
  int GetFluegel2u() const { return zul_verwendung_.Get(24); }
  void SetFluegel2u(const int& value) { SetSlot(28, zul_verwendung_, 24, value); }

  /// As sash insert, left.
  int GetFlgEinll() const { return zul_verwendung_.Get(25); }
  void SetFlgEinll(const int& value) { SetSlot(29, zul_verwendung_, 25, value); }

  /// As sash insert, top.
  int GetFlgEinlo() const { return zul_verwendung_.Get(26); }
  void SetFlgEinlo(const int& value) { SetSlot(30, zul_verwendung_, 26, value); }

  /// As sash insert, right.
  int GetFlgEinlr() const { return zul_verwendung_.Get(27); }
  void SetFlgEinlr(const int& value) { SetSlot(31, zul_verwendung_, 27, value); }

  /// As sash insert, bottom.
  int GetFlgEinlu() const { return zul_verwendung_.Get(28); }
  void SetFlgEinlu(const int& value) { SetSlot(32, zul_verwendung_, 28, value); }

  /// As corner coupling profile.
  int GetKoppEckProf() const { return zul_verwendung_.Get(29); }
  void SetKoppEckProf(const int& value) { SetSlot(33, zul_verwendung_, 29, value); }

  /// As coupling profile, vertical.
  int GetKoppProfsenk() const { return zul_verwendung_.Get(30); }
  void SetKoppProfsenk(const int& value) { SetSlot(34, zul_verwendung_, 30, value); }

  /// As coupling profile, horizontal.
  int GetKoppProfwaag() const { return zul_verwendung_.Get(31); }
  void SetKoppProfwaag(const int& value) { SetSlot(35, zul_verwendung_, 31, value); }

  /// As mullion.
  int GetPfosten() const { return zul_verwendung_.Get(32); }
  void SetPfosten(const int& value) { SetSlot(36, zul_verwendung_, 32, value); }

  /// As transom.
  int GetRiegel() const { return zul_verwendung_.Get(33); }
  void SetRiegel(const int& value) { SetSlot(37, zul_verwendung_, 33, value); }

  /// As glazing-bar type 1.
  int GetSprosTyp1() const { return zul_verwendung_.Get(34); }
  void SetSprosTyp1(const int& value) { SetSlot(38, zul_verwendung_, 34, value); }

  /// As glazing-bar type 2.
  int GetSprosTyp2() const { return zul_verwendung_.Get(35); }
  void SetSprosTyp2(const int& value) { SetSlot(39, zul_verwendung_, 35, value); }

  /// As glazing-bar type 3.
  int GetSprosTyp3() const { return zul_verwendung_.Get(36); }
  void SetSprosTyp3(const int& value) { SetSlot(40, zul_verwendung_, 36, value); }

  /// As glazing-bar type 4.
  int GetSprosTyp4() const { return zul_verwendung_.Get(37); }
  void SetSprosTyp4(const int& value) { SetSlot(41, zul_verwendung_, 37, value); }

  /// As glazing-bar type 5.
  int GetSprosTyp5() const { return zul_verwendung_.Get(38); }
  void SetSprosTyp5(const int& value) { SetSlot(42, zul_verwendung_, 38, value); }

  /// As glazing-bar type 6.
  int GetSprosTyp6() const { return zul_verwendung_.Get(39); }
  void SetSprosTyp6(const int& value) { SetSlot(43, zul_verwendung_, 39, value); }

  /// As glazing-bar frame.
  int GetSprosrahmen() const { return zul_verwendung_.Get(40); }
  void SetSprosrahmen(const int& value) { SetSlot(44, zul_verwendung_, 40, value); }

  /// As combined web glazing bar.
  int GetStegKombiSpros() const { return zul_verwendung_.Get(41); }
  void SetStegKombiSpros(const int& value) { SetSlot(45, zul_verwendung_, 41, value); }

  /// As meeting-stile profile.
  int GetStulpprof() const { return zul_verwendung_.Get(42); }
  void SetStulpprof(const int& value) { SetSlot(46, zul_verwendung_, 42, value); }

  /// As glazing bead, inside.
  int GetGlaslinnen() const { return zul_verwendung_.Get(43); }
  void SetGlaslinnen(const int& value) { SetSlot(47, zul_verwendung_, 43, value); }

  /// As glazing bead, outside.
  int GetGlaslaussen() const { return zul_verwendung_.Get(44); }
  void SetGlaslaussen(const int& value) { SetSlot(48, zul_verwendung_, 44, value); }

  /// As glass-rebate profile.
  int GetGlasfalzpro() const { return zul_verwendung_.Get(45); }
  void SetGlasfalzpro(const int& value) { SetSlot(49, zul_verwendung_, 45, value); }

  /// As seal, frame.
  int GetDichtBld() const { return zul_verwendung_.Get(46); }
  void SetDichtBld(const int& value) { SetSlot(50, zul_verwendung_, 46, value); }

  /// As seal, sash.
  int GetDichtFlg() const { return zul_verwendung_.Get(47); }
  void SetDichtFlg(const int& value) { SetSlot(51, zul_verwendung_, 47, value); }

  /// As seal, glass.
  int GetDichtGlas() const { return zul_verwendung_.Get(48); }
  void SetDichtGlas(const int& value) { SetSlot(52, zul_verwendung_, 48, value); }

  /// As seal, other.
  int GetDichtSonst() const { return zul_verwendung_.Get(49); }
  void SetDichtSonst(const int& value) { SetSlot(53, zul_verwendung_, 49, value); }

  /// As reinforcement.
  int GetVerstaerkungws() const { return zul_verwendung_.Get(50); }
  void SetVerstaerkungws(const int& value) { SetSlot(55, zul_verwendung_, 50, value); }

  /// As cover or end cap.
  int GetAbdeckEndkappe() const { return zul_verwendung_.Get(51); }
  void SetAbdeckEndkappe(const int& value) { SetSlot(56, zul_verwendung_, 51, value); }

  /// As seal corner.
  int GetDichtsecke() const { return zul_verwendung_.Get(52); }
  void SetDichtsecke(const int& value) { SetSlot(57, zul_verwendung_, 52, value); }

  /// As nipple or screw.
  int GetNippelSchraube() const { return zul_verwendung_.Get(53); }
  void SetNippelSchraube(const int& value) { SetSlot(58, zul_verwendung_, 53, value); }

  /// As meeting-stile strip.
  int GetStulpleiste() const { return zul_verwendung_.Get(54); }
  void SetStulpleiste(const int& value) { SetSlot(59, zul_verwendung_, 54, value); }

  /// As threshold profile.
  int GetTrittsprofil() const { return zul_verwendung_.Get(55); }
  void SetTrittsprofil(const int& value) { SetSlot(60, zul_verwendung_, 55, value); }

  /// As trim strips.
  int GetVerleistung() const { return zul_verwendung_.Get(56); }
  void SetVerleistung(const int& value) { SetSlot(61, zul_verwendung_, 56, value); }

  /// As weather-bar profile.
  int GetWettersprofil() const { return zul_verwendung_.Get(57); }
  void SetWettersprofil(const int& value) { SetSlot(62, zul_verwendung_, 57, value); }

  /// As additional profile of a frame system.
  int GetZusProfBldrSys() const { return zul_verwendung_.Get(58); }
  void SetZusProfBldrSys(const int& value) { SetSlot(63, zul_verwendung_, 58, value); }

  /// As additional profile of a sash system.
  int GetZusProfFlgSys() const { return zul_verwendung_.Get(59); }
  void SetZusProfFlgSys(const int& value) { SetSlot(64, zul_verwendung_, 59, value); }

  /// As additional profile of a sash connection.
  int GetZusProfFlgVerb() const { return zul_verwendung_.Get(60); }
  void SetZusProfFlgVerb(const int& value) { SetSlot(65, zul_verwendung_, 60, value); }

  /// As additional profile of an FIB system.
  int GetZusProfFibSys() const { return zul_verwendung_.Get(61); }
  void SetZusProfFibSys(const int& value) { SetSlot(66, zul_verwendung_, 61, value); }

  /// As additional profile of a glazing-bar system.
  int GetZusProfSprSys() const { return zul_verwendung_.Get(62); }
  void SetZusProfSprSys(const int& value) { SetSlot(67, zul_verwendung_, 62, value); }

  /// As additional profile of a coupling.
  int GetZusProfKoppl() const { return zul_verwendung_.Get(63); }
  void SetZusProfKoppl(const int& value) { SetSlot(68, zul_verwendung_, 63, value); }

  /// As additional profile of a threshold.
  int GetZusProfTritts() const { return zul_verwendung_.Get(64); }
  void SetZusProfTritts(const int& value) { SetSlot(69, zul_verwendung_, 64, value); }

  /// As additional profile of a weather bar.
  int GetZusProfWetters() const { return zul_verwendung_.Get(65); }
  void SetZusProfWetters(const int& value) { SetSlot(70, zul_verwendung_, 65, value); }

  /// As additional profile of a profile.
  int GetZusProfzuProf() const { return zul_verwendung_.Get(66); }
  void SetZusProfzuProf(const int& value) { SetSlot(71, zul_verwendung_, 66, value); }

  /// As aluminium facing shell.
  int GetAluVorsatzschale() const { return zul_verwendung_.Get(67); }
  void SetAluVorsatzschale(const int& value) { SetSlot(72, zul_verwendung_, 67, value); }

  /// As roller-shutter profile.
  int GetRollladenProfil() const { return zul_verwendung_.Get(68); }
  void SetRollladenProfil(const int& value) { SetSlot(73, zul_verwendung_, 68, value); }

  /// As roller-shutter curtain profile.
  int GetPanzerProfil() const { return zul_verwendung_.Get(69); }
  void SetPanzerProfil(const int& value) { SetSlot(74, zul_verwendung_, 69, value); }

  /// As roller-shutter box.
  int GetRollladenKasten() const { return zul_verwendung_.Get(70); }
  void SetRollladenKasten(const int& value) { SetSlot(75, zul_verwendung_, 70, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_Int32_Array& slots) { zul_verwendung_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int mengeneinheit_ = 0;
  tarv::Slots<int, 71> zul_verwendung_;
};

/// An owning list of `Z_Tarv_ProfZulVw`. They have no key.
class TARV_API Z_Tarv_ProfZulVwListe : public tarv::RecordList<Z_Tarv_ProfZulVwListe, Z_Tarv_ProfZulVw> {};
