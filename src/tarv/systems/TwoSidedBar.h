#pragma once

#include "tarv/systems/BarWithEndTexts.h"

namespace tarv {

/// Base of the glazing-bar types 4 and 5, whose bars have an outside and an inside profile. The inherited end
/// texts are those of the outside.
template <class Derived, std::size_t kBits>
class TwoSidedBar : public BarWithEndTexts<Derived, kBits> {
 public:
  using BarWithEndTexts<Derived, kBits>::BarWithEndTexts;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { this->Set(1, profilgruppe_, value); }

  /// The glazing-bar variant that the row belongs to.
  Z_ID GetVariante() const { return variante_; }
  void SetVariante(const Z_ID& value) { this->Set(2, variante_, value); }

  /// The outside profile.
  Z_ID GetSprossProfAus() const { return spross_prof_aus_; }
  void SetSprossProfAus(const Z_ID& value) { this->Set(3, spross_prof_aus_, value); }

  /// The inside profile.
  Z_ID GetSprossProfInn() const { return spross_prof_inn_; }
  void SetSprossProfInn(const Z_ID& value) { this->Set(28, spross_prof_inn_, value); }

  /// The outside profile's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValuesAus(const int& slot) const { return this->as_values_.Get(slot); }
  void SetASValuesAus(const int& slot, const Z_LStringW& value) { this->as_values_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesAusAnzahl() const { return EndTexts::NamedCount(); }

  /// The inside profile's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValuesInn(const int& slot) const { return as_values_inn_.Get(slot); }
  void SetASValuesInn(const int& slot, const Z_LStringW& value) { as_values_inn_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesInnAnzahl() const { return EndTexts::NamedCount(); }

  /// Inside, left or bottom end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenLU1InnProf() const { return as_values_inn_.Get(0); }
  void SetAn90RahmenLU1InnProf(const Z_LStringW& value) { this->SetSlot(29, as_values_inn_, 0, value); }

  /// Inside, left or bottom end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenLU2InnProf() const { return as_values_inn_.Get(1); }
  void SetAn90RahmenLU2InnProf(const Z_LStringW& value) { this->SetSlot(30, as_values_inn_, 1, value); }

  /// Inside, right or top end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenRO1InnProf() const { return as_values_inn_.Get(2); }
  void SetAn90RahmenRO1InnProf(const Z_LStringW& value) { this->SetSlot(31, as_values_inn_, 2, value); }

  /// Inside, right or top end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenRO2InnProf() const { return as_values_inn_.Get(3); }
  void SetAn90RahmenRO2InnProf(const Z_LStringW& value) { this->SetSlot(32, as_values_inn_, 3, value); }

  /// Inside, left or bottom end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossLU1InnProf() const { return as_values_inn_.Get(4); }
  void SetAn90SprossLU1InnProf(const Z_LStringW& value) { this->SetSlot(33, as_values_inn_, 4, value); }

  /// Inside, left or bottom end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossLU2InnProf() const { return as_values_inn_.Get(5); }
  void SetAn90SprossLU2InnProf(const Z_LStringW& value) { this->SetSlot(34, as_values_inn_, 5, value); }

  /// Inside, right or top end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossRO1InnProf() const { return as_values_inn_.Get(6); }
  void SetAn90SprossRO1InnProf(const Z_LStringW& value) { this->SetSlot(35, as_values_inn_, 6, value); }

  /// Inside, right or top end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossRO2InnProf() const { return as_values_inn_.Get(7); }
  void SetAn90SprossRO2InnProf(const Z_LStringW& value) { this->SetSlot(36, as_values_inn_, 7, value); }

  /// Inside, left or bottom end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzLU1InnProf() const { return as_values_inn_.Get(8); }
  void SetAn90KreuzLU1InnProf(const Z_LStringW& value) { this->SetSlot(37, as_values_inn_, 8, value); }

  /// Inside, left or bottom end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzLU2InnProf() const { return as_values_inn_.Get(9); }
  void SetAn90KreuzLU2InnProf(const Z_LStringW& value) { this->SetSlot(38, as_values_inn_, 9, value); }

  /// Inside, right or top end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzRO1InnProf() const { return as_values_inn_.Get(10); }
  void SetAn90KreuzRO1InnProf(const Z_LStringW& value) { this->SetSlot(39, as_values_inn_, 10, value); }

  /// Inside, right or top end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzRO2InnProf() const { return as_values_inn_.Get(11); }
  void SetAn90KreuzRO2InnProf(const Z_LStringW& value) { this->SetSlot(40, as_values_inn_, 11, value); }

  /// Inside, left or bottom end, at the frame: text 1.
  Z_LStringW GetAnRahmenLU1InnProf() const { return as_values_inn_.Get(12); }
  void SetAnRahmenLU1InnProf(const Z_LStringW& value) { this->SetSlot(41, as_values_inn_, 12, value); }

  /// Inside, left or bottom end, at the frame: text 2.
  Z_LStringW GetAnRahmenLU2InnProf() const { return as_values_inn_.Get(13); }
  void SetAnRahmenLU2InnProf(const Z_LStringW& value) { this->SetSlot(42, as_values_inn_, 13, value); }

  /// Inside, right or top end, at the frame: text 1.
  Z_LStringW GetAnRahmenRO1InnProf() const { return as_values_inn_.Get(14); }
  void SetAnRahmenRO1InnProf(const Z_LStringW& value) { this->SetSlot(43, as_values_inn_, 14, value); }

  /// Inside, right or top end, at the frame: text 2.
  Z_LStringW GetAnRahmenRO2InnProf() const { return as_values_inn_.Get(15); }
  void SetAnRahmenRO2InnProf(const Z_LStringW& value) { this->SetSlot(44, as_values_inn_, 15, value); }

  /// Inside, left or bottom end, at another bar: text 1.
  Z_LStringW GetAnSprossLU1InnProf() const { return as_values_inn_.Get(16); }
  void SetAnSprossLU1InnProf(const Z_LStringW& value) { this->SetSlot(45, as_values_inn_, 16, value); }

  /// Inside, left or bottom end, at another bar: text 2.
  Z_LStringW GetAnSprossLU2InnProf() const { return as_values_inn_.Get(17); }
  void SetAnSprossLU2InnProf(const Z_LStringW& value) { this->SetSlot(46, as_values_inn_, 17, value); }

  /// Inside, right or top end, at another bar: text 1.
  Z_LStringW GetAnSprossRO1InnProf() const { return as_values_inn_.Get(18); }
  void SetAnSprossRO1InnProf(const Z_LStringW& value) { this->SetSlot(47, as_values_inn_, 18, value); }

  /// Inside, right or top end, at another bar: text 2.
  Z_LStringW GetAnSprossRO2InnProf() const { return as_values_inn_.Get(19); }
  void SetAnSprossRO2InnProf(const Z_LStringW& value) { this->SetSlot(48, as_values_inn_, 19, value); }

  /// Inside, left or bottom end, at a crossing: text 1.
  Z_LStringW GetAnKreuzLU1InnProf() const { return as_values_inn_.Get(20); }
  void SetAnKreuzLU1InnProf(const Z_LStringW& value) { this->SetSlot(49, as_values_inn_, 20, value); }

  /// Inside, left or bottom end, at a crossing: text 2.
  Z_LStringW GetAnKreuzLU2InnProf() const { return as_values_inn_.Get(21); }
  void SetAnKreuzLU2InnProf(const Z_LStringW& value) { this->SetSlot(50, as_values_inn_, 21, value); }

  /// Inside, right or top end, at a crossing: text 1.
  Z_LStringW GetAnKreuzRO1InnProf() const { return as_values_inn_.Get(22); }
  void SetAnKreuzRO1InnProf(const Z_LStringW& value) { this->SetSlot(51, as_values_inn_, 22, value); }

  /// Inside, right or top end, at a crossing: text 2.
  Z_LStringW GetAnKreuzRO2InnProf() const { return as_values_inn_.Get(23); }
  void SetAnKreuzRO2InnProf(const Z_LStringW& value) { this->SetSlot(52, as_values_inn_, 23, value); }

  /// Takes copies of the slot arrays as they are, and marks nothing as changed.
  void SetDataFromArchive(const Z_String_Array& as_values_aus, const Z_String_Array& as_values_inn) {
    this->as_values_ = as_values_aus;
    as_values_inn_ = as_values_inn;
  }

 protected:
  using typename BarWithEndTexts<Derived, kBits>::EndTexts;

  Z_ID profilgruppe_ = kNoEntry;
  Z_ID variante_ = kNoEntry;
  Z_ID spross_prof_aus_ = kNoEntry;
  Z_ID spross_prof_inn_ = kNoEntry;
  EndTexts as_values_inn_;
};

}  // namespace tarv
