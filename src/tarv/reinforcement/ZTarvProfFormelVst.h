#pragma once

#include "tarv/foundation/Record.h"

/// The formulas for the reinforcement of a profile, under one variant and kind of connection.
///
/// It has eight slots, one for each side and chamber. Each holds a formula (`Formel`), a second text whose
/// meaning is the host's (`AS`), a correction (`Korr`), a grid value (`Rast`) and a cut value (`Zuschn`).
class TARV_API Z_Tarv_ProfFormelVst : public tarv::Record<Z_Tarv_ProfFormelVst, 46> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// The reinforcement variant.
  Z_ID GetVstVariante() const { return vst_variante_; }
  void SetVstVariante(const Z_ID& value) { Set(3, vst_variante_, value); }

  /// Kind of connection (code).
  int GetVerbindungsart() const { return verbindungsart_; }
  void SetVerbindungsart(const int& value) { Set(4, verbindungsart_, value); }

  /// The number of named slots.
  static int GetAnzahlValues() { return kSlots; }

  /// Access by slot number grows the array, even for reading, and marks nothing as changed.
  Z_LStringW GetASValues(const int& slot) const { return as_values_.Get(slot); }
  void SetASValues(const int& slot, const Z_LStringW& value) { as_values_.Set(slot, value); }
  Z_LStringW GetFormelValues(const int& slot) const { return formel_values_.Get(slot); }
  void SetFormelValues(const int& slot, const Z_LStringW& value) { formel_values_.Set(slot, value); }
  int GetRastValues(const int& slot) const { return rast_values_.Get(slot); }
  void SetRastValues(const int& slot, const int& value) { rast_values_.Set(slot, value); }
  int GetZuschnValues(const int& slot) const { return zuschn_values_.Get(slot); }
  void SetZuschnValues(const int& slot, const int& value) { zuschn_values_.Set(slot, value); }

  /// Inner side, main chamber: slot 0.
  Z_LStringW GetInnHauptkAS() const { return as_values_.Get(0); }
  void SetInnHauptkAS(const Z_LStringW& value) { SetSlot(5, as_values_, 0, value); }
  Z_LStringW GetInnHauptkFormel() const { return formel_values_.Get(0); }
  void SetInnHauptkFormel(const Z_LStringW& value) { SetSlot(6, formel_values_, 0, value); }
  double GetInnHauptkKorr() const { return inn_hauptk_korr_; }
  void SetInnHauptkKorr(const double& value) { Set(7, inn_hauptk_korr_, value); }
  int GetInnHauptkRast() const { return rast_values_.Get(0); }
  void SetInnHauptkRast(const int& value) { SetSlot(8, rast_values_, 0, value); }
  int GetInnHauptkZuschn() const { return zuschn_values_.Get(0); }
  void SetInnHauptkZuschn(const int& value) { SetSlot(37, zuschn_values_, 0, value); }

  /// Inner side, outer chamber: slot 1.
  Z_LStringW GetInnAuskAS() const { return as_values_.Get(1); }
  void SetInnAuskAS(const Z_LStringW& value) { SetSlot(9, as_values_, 1, value); }
  Z_LStringW GetInnAuskFormel() const { return formel_values_.Get(1); }
  void SetInnAuskFormel(const Z_LStringW& value) { SetSlot(10, formel_values_, 1, value); }
  double GetInnAuskKorr() const { return inn_ausk_korr_; }
  void SetInnAuskKorr(const double& value) { Set(11, inn_ausk_korr_, value); }
  int GetInnAuskRast() const { return rast_values_.Get(1); }
  void SetInnAuskRast(const int& value) { SetSlot(12, rast_values_, 1, value); }
  int GetInnAuskZuschn() const { return zuschn_values_.Get(1); }
  void SetInnAuskZuschn(const int& value) { SetSlot(38, zuschn_values_, 1, value); }

  /// Inner side, inner chamber: slot 2.
  Z_LStringW GetInnInnkAS() const { return as_values_.Get(2); }
  void SetInnInnkAS(const Z_LStringW& value) { SetSlot(13, as_values_, 2, value); }
  Z_LStringW GetInnInnkFormel() const { return formel_values_.Get(2); }
  void SetInnInnkFormel(const Z_LStringW& value) { SetSlot(14, formel_values_, 2, value); }
  double GetInnInnkKorr() const { return inn_innk_korr_; }
  void SetInnInnkKorr(const double& value) { Set(15, inn_innk_korr_, value); }
  int GetInnInnkRast() const { return rast_values_.Get(2); }
  void SetInnInnkRast(const int& value) { SetSlot(16, rast_values_, 2, value); }
  int GetInnInnkZuschn() const { return zuschn_values_.Get(2); }
  void SetInnInnkZuschn(const int& value) { SetSlot(39, zuschn_values_, 2, value); }

  /// Inner side, additional chamber: slot 3.
  Z_LStringW GetInnZuskAS() const { return as_values_.Get(3); }
  void SetInnZuskAS(const Z_LStringW& value) { SetSlot(17, as_values_, 3, value); }
  Z_LStringW GetInnZuskFormel() const { return formel_values_.Get(3); }
  void SetInnZuskFormel(const Z_LStringW& value) { SetSlot(18, formel_values_, 3, value); }
  double GetInnZuskKorr() const { return inn_zusk_korr_; }
  void SetInnZuskKorr(const double& value) { Set(19, inn_zusk_korr_, value); }
  int GetInnZuskRast() const { return rast_values_.Get(3); }
  void SetInnZuskRast(const int& value) { SetSlot(20, rast_values_, 3, value); }
  int GetInnZuskZuschn() const { return zuschn_values_.Get(3); }
  void SetInnZuskZuschn(const int& value) { SetSlot(40, zuschn_values_, 3, value); }

  /// Outer side, main chamber: slot 4.
  Z_LStringW GetAusHauptkAS() const { return as_values_.Get(4); }
  void SetAusHauptkAS(const Z_LStringW& value) { SetSlot(21, as_values_, 4, value); }
  Z_LStringW GetAusHauptkFormel() const { return formel_values_.Get(4); }
  void SetAusHauptkFormel(const Z_LStringW& value) { SetSlot(22, formel_values_, 4, value); }
  double GetAusHauptkKorr() const { return aus_hauptk_korr_; }
  void SetAusHauptkKorr(const double& value) { Set(23, aus_hauptk_korr_, value); }
  int GetAusHauptkRast() const { return rast_values_.Get(4); }
  void SetAusHauptkRast(const int& value) { SetSlot(24, rast_values_, 4, value); }
  int GetAusHauptkZuschn() const { return zuschn_values_.Get(4); }
  void SetAusHauptkZuschn(const int& value) { SetSlot(41, zuschn_values_, 4, value); }

  /// Outer side, outer chamber: slot 5.
  Z_LStringW GetAusAuskAS() const { return as_values_.Get(5); }
  void SetAusAuskAS(const Z_LStringW& value) { SetSlot(25, as_values_, 5, value); }
  Z_LStringW GetAusAuskFormel() const { return formel_values_.Get(5); }
  void SetAusAuskFormel(const Z_LStringW& value) { SetSlot(26, formel_values_, 5, value); }
  double GetAusAuskKorr() const { return aus_ausk_korr_; }
  void SetAusAuskKorr(const double& value) { Set(27, aus_ausk_korr_, value); }
  int GetAusAuskRast() const { return rast_values_.Get(5); }
  void SetAusAuskRast(const int& value) { SetSlot(28, rast_values_, 5, value); }
  int GetAusAuskZuschn() const { return zuschn_values_.Get(5); }
  void SetAusAuskZuschn(const int& value) { SetSlot(42, zuschn_values_, 5, value); }

  /// Outer side, inner chamber: slot 6.
  Z_LStringW GetAusInnkAS() const { return as_values_.Get(6); }
  void SetAusInnkAS(const Z_LStringW& value) { SetSlot(29, as_values_, 6, value); }
  Z_LStringW GetAusInnkFormel() const { return formel_values_.Get(6); }
  void SetAusInnkFormel(const Z_LStringW& value) { SetSlot(30, formel_values_, 6, value); }
  double GetAusInnkKorr() const { return aus_innk_korr_; }
  void SetAusInnkKorr(const double& value) { Set(31, aus_innk_korr_, value); }
  int GetAusInnkRast() const { return rast_values_.Get(6); }
  void SetAusInnkRast(const int& value) { SetSlot(32, rast_values_, 6, value); }
  int GetAusInnkZuschn() const { return zuschn_values_.Get(6); }
  void SetAusInnkZuschn(const int& value) { SetSlot(43, zuschn_values_, 6, value); }

  /// Outer side, additional chamber: slot 7.
  Z_LStringW GetAusZuskAS() const { return as_values_.Get(7); }
  void SetAusZuskAS(const Z_LStringW& value) { SetSlot(33, as_values_, 7, value); }
  Z_LStringW GetAusZuskFormel() const { return formel_values_.Get(7); }
  void SetAusZuskFormel(const Z_LStringW& value) { SetSlot(34, formel_values_, 7, value); }
  double GetAusZuskKorr() const { return aus_zusk_korr_; }
  void SetAusZuskKorr(const double& value) { Set(35, aus_zusk_korr_, value); }
  int GetAusZuskRast() const { return rast_values_.Get(7); }
  void SetAusZuskRast(const int& value) { SetSlot(36, rast_values_, 7, value); }
  int GetAusZuskZuschn() const { return zuschn_values_.Get(7); }
  void SetAusZuskZuschn(const int& value) { SetSlot(44, zuschn_values_, 7, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  static constexpr int kSlots = 8;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  Z_ID vst_variante_ = tarv::kNoEntry;
  int verbindungsart_ = 0;
  double inn_hauptk_korr_ = 0;
  double inn_ausk_korr_ = 0;
  double inn_innk_korr_ = 0;
  double inn_zusk_korr_ = 0;
  double aus_hauptk_korr_ = 0;
  double aus_ausk_korr_ = 0;
  double aus_innk_korr_ = 0;
  double aus_zusk_korr_ = 0;
  tarv::Slots<Z_LStringW, kSlots> as_values_;
  tarv::Slots<Z_LStringW, kSlots> formel_values_;
  tarv::Slots<int, kSlots> rast_values_;
  tarv::Slots<int, kSlots> zuschn_values_;
};

/// An owning list of `Z_Tarv_ProfFormelVst`. They have no key.
class TARV_API Z_Tarv_ProfFormelVstListe
    : public tarv::RecordList<Z_Tarv_ProfFormelVstListe, Z_Tarv_ProfFormelVst> {};
