#pragma once

#include "tarv/foundation/Record.h"

/// An additional profile that goes with a frame, and the conditions under which it does.
class TARV_API Z_Tarv_SerBldZusProf : public tarv::Record<Z_Tarv_SerBldZusProf, 22> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The frame of the series.
  Z_ID GetSerienBld() const { return serien_bld_; }
  void SetSerienBld(const Z_ID& value) { Set(3, serien_bld_, value); }

  /// Running number.
  int GetLfdNr() const { return lfd_nr_; }
  void SetLfdNr(const int& value) { Set(4, lfd_nr_, value); }

  /// Profile kind, as a text.
  Z_LStringW GetProfilart() const { return profilart_; }
  void SetProfilart(const Z_LStringW& value) { Set(5, profilart_, value); }

  /// The additional profile.
  Z_ID GetProfile() const { return profile_; }
  void SetProfile(const Z_ID& value) { Set(6, profile_, value); }

  /// Formula text.
  Z_LStringW GetFormel() const { return formel_; }
  void SetFormel(const Z_LStringW& value) { Set(7, formel_, value); }

  /// Position text. Nothing sets it, so it is always empty.
  Z_LStringW GetLage() const { return {}; }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(14, online_, value); }

  /// Conditions and codes. Access by index grows the array and marks nothing as changed.
  int GetIntValues(const int& slot) const { return int_values_.Get(slot); }
  void SetIntValues(const int& slot, const int& value) { int_values_.Set(slot, value); }
  /// The number of named slots.
  int GetIntValuesAnzahl() const { return int_values_.NamedCount(); }

  /// Angle.
  int GetWinkel() const { return int_values_.Get(0); }
  void SetWinkel(const int& value) { SetSlot(8, int_values_, 0, value); }

  /// Assignment code.
  int GetZuordnungIf() const { return int_values_.Get(1); }
  void SetZuordnungIf(const int& value) { SetSlot(10, int_values_, 1, value); }

  /// Loose.
  int GetLose() const { return int_values_.Get(2); }
  void SetLose(const int& value) { SetSlot(11, int_values_, 2, value); }

  /// Active.
  int GetAktiv() const { return int_values_.Get(3); }
  void SetAktiv(const int& value) { SetSlot(12, int_values_, 3, value); }

  /// Condition.
  int GetBeding() const { return int_values_.Get(4); }
  void SetBeding(const int& value) { SetSlot(13, int_values_, 4, value); }

  /// Sound-insulation class (SSK), lower bound.
  int GetSSKVon() const { return int_values_.Get(5); }
  void SetSSKVon(const int& value) { SetSlot(15, int_values_, 5, value); }

  /// Internal running number. It shares the slot of `SSKVon`, and its setter marks nothing as changed.
  int GetInternLfdNr() const { return int_values_.Get(5); }
  void SetInternLfdNr(const int& value) { int_values_.Set(5, value); }

  /// Sound-insulation class (SSK), upper bound.
  int GetSSKBis() const { return int_values_.Get(6); }
  void SetSSKBis(const int& value) { SetSlot(16, int_values_, 6, value); }

  /// Stress group, lower bound.
  int GetBeangrpVon() const { return int_values_.Get(7); }
  void SetBeangrpVon(const int& value) { SetSlot(17, int_values_, 7, value); }

  /// Stress group, upper bound.
  int GetBeangrpBis() const { return int_values_.Get(8); }
  void SetBeangrpBis(const int& value) { SetSlot(18, int_values_, 8, value); }

  /// Resistance class, lower bound.
  int GetWiderstklasseVon() const { return int_values_.Get(9); }
  void SetWiderstklasseVon(const int& value) { SetSlot(19, int_values_, 9, value); }

  /// Resistance class, upper bound.
  int GetWiderstklasseBis() const { return int_values_.Get(10); }
  void SetWiderstklasseBis(const int& value) { SetSlot(20, int_values_, 10, value); }

  /// Mounting kind.
  int GetMontageart() const { return montageart_; }
  void SetMontageart(const int& value) { Set(21, montageart_, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_Int32_Array& slots) { int_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_bld_ = tarv::kNoEntry;
  int lfd_nr_ = 0;
  Z_LStringW profilart_;
  Z_ID profile_ = tarv::kNoEntry;
  Z_LStringW formel_;
  Z_LStringW online_;
  tarv::Slots<int, 11> int_values_;
  int montageart_ = 0;
};

/// An owning list of `Z_Tarv_SerBldZusProf`. They have no key.
class TARV_API Z_Tarv_SerBldZusProfListe
    : public tarv::RecordList<Z_Tarv_SerBldZusProfListe, Z_Tarv_SerBldZusProf> {};
