#pragma once

#include "tarv/foundation/Record.h"

/// An additional profile that goes with a sash, and the conditions under which it does.
class TARV_API Z_Tarv_SerFlgZusProf : public tarv::Record<Z_Tarv_SerFlgZusProf, 32> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The sash (`Z_Tarv_SerFlg`) that the row belongs to.
  Z_ID GetSerienFlg() const { return serien_flg_; }
  void SetSerienFlg(const Z_ID& value) { Set(3, serien_flg_, value); }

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

  /// Position in the sash (code).
  int GetLage() const { return int_values_.Get(1); }
  void SetLage(const int& value) { SetSlot(9, int_values_, 1, value); }

  /// Assignment code.
  int GetZuordnungaif() const { return int_values_.Get(2); }
  void SetZuordnungaif(const int& value) { SetSlot(10, int_values_, 2, value); }

  /// Whether the profile comes loose.
  int GetLose() const { return int_values_.Get(3); }
  void SetLose(const int& value) { SetSlot(11, int_values_, 3, value); }

  /// Active flag.
  int GetAktiv() const { return int_values_.Get(4); }
  void SetAktiv(const int& value) { SetSlot(12, int_values_, 4, value); }

  /// Condition (code).
  int GetBeding() const { return int_values_.Get(5); }
  void SetBeding(const int& value) { SetSlot(13, int_values_, 5, value); }

  /// Sound-insulation class (SSK), lower bound.
  int GetSSKVon() const { return int_values_.Get(6); }
  void SetSSKVon(const int& value) { SetSlot(15, int_values_, 6, value); }

  /// Internal running number. It shares the slot of `SSKVon`, and its setter marks nothing as changed.
  int GetInternLfdNr() const { return int_values_.Get(6); }
  void SetInternLfdNr(const int& value) { int_values_.Set(6, value); }

  /// Sound-insulation class (SSK), upper bound.
  int GetSSKBis() const { return int_values_.Get(7); }
  void SetSSKBis(const int& value) { SetSlot(16, int_values_, 7, value); }

  /// Stress group, lower bound.
  int GetBeangrpVon() const { return int_values_.Get(8); }
  void SetBeangrpVon(const int& value) { SetSlot(17, int_values_, 8, value); }

  /// Stress group, upper bound.
  int GetBeangrpBis() const { return int_values_.Get(9); }
  void SetBeangrpBis(const int& value) { SetSlot(18, int_values_, 9, value); }

  /// Resistance class, lower bound.
  int GetWiderstklasseVon() const { return int_values_.Get(10); }
  void SetWiderstklasseVon(const int& value) { SetSlot(19, int_values_, 10, value); }

  /// Resistance class, upper bound.
  int GetWiderstklasseBis() const { return int_values_.Get(11); }
  void SetWiderstklasseBis(const int& value) { SetSlot(20, int_values_, 11, value); }

  /// Setting for the first sash, outside.
  int GetFlg1aussen() const { return int_values_.Get(12); }
  void SetFlg1aussen(const int& value) { SetSlot(21, int_values_, 12, value); }

  /// Setting for the first sash, inside.
  int GetFlg1innen() const { return int_values_.Get(13); }
  void SetFlg1innen(const int& value) { SetSlot(22, int_values_, 13, value); }

  /// Setting for further sashes, outside.
  int GetFlgxaussen() const { return int_values_.Get(14); }
  void SetFlgxaussen(const int& value) { SetSlot(23, int_values_, 14, value); }

  /// Setting for further sashes, inside.
  int GetFlgxinnen() const { return int_values_.Get(15); }
  void SetFlgxinnen(const int& value) { SetSlot(24, int_values_, 15, value); }

  /// Setting for the first sash, hinged on the right.
  int GetFlg1DinR() const { return int_values_.Get(16); }
  void SetFlg1DinR(const int& value) { SetSlot(25, int_values_, 16, value); }

  /// Setting for the first sash, hinged on the left.
  int GetFlg1DinL() const { return int_values_.Get(17); }
  void SetFlg1DinL(const int& value) { SetSlot(26, int_values_, 17, value); }

  /// Setting for the second sash, hinged on the right.
  int GetFlg2DinR() const { return int_values_.Get(18); }
  void SetFlg2DinR(const int& value) { SetSlot(27, int_values_, 18, value); }

  /// Setting for the second sash, hinged on the left.
  int GetFlg2DinL() const { return int_values_.Get(19); }
  void SetFlg2DinL(const int& value) { SetSlot(28, int_values_, 19, value); }

  /// Front-door flag.
  int GetHaustuer() const { return int_values_.Get(20); }
  void SetHaustuer(const int& value) { SetSlot(29, int_values_, 20, value); }

  /// Double-sash variant.
  int GetStulpVar() const { return int_values_.Get(21); }
  void SetStulpVar(const int& value) { SetSlot(30, int_values_, 21, value); }

  /// Mounting kind.
  int GetMontageart() const { return montageart_; }
  void SetMontageart(const int& value) { Set(31, montageart_, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_Int32_Array& slots) { int_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_flg_ = tarv::kNoEntry;
  int lfd_nr_ = 0;
  Z_LStringW profilart_;
  Z_ID profile_ = tarv::kNoEntry;
  Z_LStringW formel_;
  Z_LStringW online_;
  tarv::Slots<int, 22> int_values_;
  int montageart_ = 0;
};

/// An owning list of `Z_Tarv_SerFlgZusProf`. They have no key.
class TARV_API Z_Tarv_SerFlgZusProfListe
    : public tarv::RecordList<Z_Tarv_SerFlgZusProfListe, Z_Tarv_SerFlgZusProf> {};
