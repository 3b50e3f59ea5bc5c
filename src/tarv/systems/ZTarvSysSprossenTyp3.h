#pragma once

#include "tarv/systems/BarWithEndTexts.h"

/// The bars of a glazing-bar variant of type 3: a bar profile and a frame profile, each with its end texts.
/// The inherited ones are the bar's.
class TARV_API Z_Tarv_SysSprossenTyp3 : public tarv::BarWithEndTexts<Z_Tarv_SysSprossenTyp3, 38> {
 public:
  using BarWithEndTexts::BarWithEndTexts;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The glazing-bar variant that the row belongs to.
  Z_ID GetVariante() const { return variante_; }
  void SetVariante(const Z_ID& value) { Set(2, variante_, value); }

  /// The bar's profile.
  Z_ID GetSprossenProfile() const { return sprossen_profile_; }
  void SetSprossenProfile(const Z_ID& value) { Set(3, sprossen_profile_, value); }

  /// The frame profile.
  Z_ID GetRahmenProfile() const { return rahmen_profile_; }
  void SetRahmenProfile(const Z_ID& value) { Set(28, rahmen_profile_, value); }

  /// The bar's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValues(const int& slot) const { return as_values_.Get(slot); }
  void SetASValues(const int& slot, const Z_LStringW& value) { as_values_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesAnzahl() const { return EndTexts::NamedCount(); }

  /// The frame profile's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValuesRahmen(const int& slot) const { return as_values_rahmen_.Get(slot); }
  void SetASValuesRahmen(const int& slot, const Z_LStringW& value) { as_values_rahmen_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesRahmenAnzahl() const { return FrameEndTexts::NamedCount(); }

  /// Frame profile, left or bottom end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenLU1RahProf() const { return as_values_rahmen_.Get(0); }
  void SetAn90RahmenLU1RahProf(const Z_LStringW& value) { SetSlot(29, as_values_rahmen_, 0, value); }

  /// Frame profile, left or bottom end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenLU2RahProf() const { return as_values_rahmen_.Get(1); }
  void SetAn90RahmenLU2RahProf(const Z_LStringW& value) { SetSlot(30, as_values_rahmen_, 1, value); }

  /// Frame profile, right or top end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenRO1RahProf() const { return as_values_rahmen_.Get(2); }
  void SetAn90RahmenRO1RahProf(const Z_LStringW& value) { SetSlot(31, as_values_rahmen_, 2, value); }

  /// Frame profile, right or top end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenRO2RahProf() const { return as_values_rahmen_.Get(3); }
  void SetAn90RahmenRO2RahProf(const Z_LStringW& value) { SetSlot(32, as_values_rahmen_, 3, value); }

  /// Frame profile, left or bottom end, at the frame: text 1.
  Z_LStringW GetAnRahmenLU1RahProf() const { return as_values_rahmen_.Get(4); }
  void SetAnRahmenLU1RahProf(const Z_LStringW& value) { SetSlot(33, as_values_rahmen_, 4, value); }

  /// Frame profile, left or bottom end, at the frame: text 2.
  Z_LStringW GetAnRahmenLU2RahProf() const { return as_values_rahmen_.Get(5); }
  void SetAnRahmenLU2RahProf(const Z_LStringW& value) { SetSlot(34, as_values_rahmen_, 5, value); }

  /// Frame profile, right or top end, at the frame: text 1.
  Z_LStringW GetAnRahmenRO1RahProf() const { return as_values_rahmen_.Get(6); }
  void SetAnRahmenRO1RahProf(const Z_LStringW& value) { SetSlot(35, as_values_rahmen_, 6, value); }

  /// Frame profile, right or top end, at the frame: text 2.
  Z_LStringW GetAnRahmenRO2RahProf() const { return as_values_rahmen_.Get(7); }
  void SetAnRahmenRO2RahProf(const Z_LStringW& value) { SetSlot(36, as_values_rahmen_, 7, value); }

  /// How deep the bar sits in the frame. It lives in memory only: it is not archived, exchanged, copied or
  /// emptied.
  double GetEinstandRahmen() const { return einstand_rahmen_; }
  void SetEinstandRahmen(const double& value) { Set(37, einstand_rahmen_, value); }

  /// Takes copies of the slot arrays as they are, and marks nothing as changed.
  void SetDataFromArchive(const Z_String_Array& as_values, const Z_String_Array& as_values_rahmen) {
    as_values_ = as_values;
    as_values_rahmen_ = as_values_rahmen;
  }

  static const tarv::Schema kSchema;

 private:
  struct Form;
  using FrameEndTexts = tarv::Slots<Z_LStringW, 8>;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID variante_ = tarv::kNoEntry;
  Z_ID sprossen_profile_ = tarv::kNoEntry;
  Z_ID rahmen_profile_ = tarv::kNoEntry;
  FrameEndTexts as_values_rahmen_;
  double einstand_rahmen_ = 0;
};

/// An owning list of `Z_Tarv_SysSprossenTyp3`. They have no key.
class TARV_API Z_Tarv_SysSprossenTyp3Liste
    : public tarv::RecordList<Z_Tarv_SysSprossenTyp3Liste, Z_Tarv_SysSprossenTyp3> {};
