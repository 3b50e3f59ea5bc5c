#pragma once

#include "tarv/foundation/Record.h"

namespace tarv {

/// Base of the glazing-bar types 1, 3, 4 and 5: the named end texts (AS) of their first profile.
///
/// A profile has two texts for each way in which a bar can end. The library only keeps them. Their names
/// consist of:
/// - `An90` for an end at a right angle, or plain `An`;
/// - what the end meets: `Rahmen` (the frame), `Spross` (another bar) or `Kreuz` (a crossing);
/// - which end it is: `LU` (left or bottom) or `RO` (right or top);
/// - the number of the text, 1 or 2.
template <class Derived, std::size_t kBits>
class BarWithEndTexts : public Record<Derived, kBits> {
 public:
  using Record<Derived, kBits>::Record;

  /// Left or bottom end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenLU1() const { return as_values_.Get(0); }
  void SetAn90RahmenLU1(const Z_LStringW& value) { this->SetSlot(4, as_values_, 0, value); }

  /// Left or bottom end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenLU2() const { return as_values_.Get(1); }
  void SetAn90RahmenLU2(const Z_LStringW& value) { this->SetSlot(5, as_values_, 1, value); }

  /// Right or top end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenRO1() const { return as_values_.Get(2); }
  void SetAn90RahmenRO1(const Z_LStringW& value) { this->SetSlot(6, as_values_, 2, value); }

  /// Right or top end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenRO2() const { return as_values_.Get(3); }
  void SetAn90RahmenRO2(const Z_LStringW& value) { this->SetSlot(7, as_values_, 3, value); }

  /// Left or bottom end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossLU1() const { return as_values_.Get(4); }
  void SetAn90SprossLU1(const Z_LStringW& value) { this->SetSlot(8, as_values_, 4, value); }

  /// Left or bottom end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossLU2() const { return as_values_.Get(5); }
  void SetAn90SprossLU2(const Z_LStringW& value) { this->SetSlot(9, as_values_, 5, value); }

  /// Right or top end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossRO1() const { return as_values_.Get(6); }
  void SetAn90SprossRO1(const Z_LStringW& value) { this->SetSlot(10, as_values_, 6, value); }

  /// Right or top end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossRO2() const { return as_values_.Get(7); }
  void SetAn90SprossRO2(const Z_LStringW& value) { this->SetSlot(11, as_values_, 7, value); }

  /// Left or bottom end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzLU1() const { return as_values_.Get(8); }
  void SetAn90KreuzLU1(const Z_LStringW& value) { this->SetSlot(12, as_values_, 8, value); }

  /// Left or bottom end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzLU2() const { return as_values_.Get(9); }
  void SetAn90KreuzLU2(const Z_LStringW& value) { this->SetSlot(13, as_values_, 9, value); }

  /// Right or top end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzRO1() const { return as_values_.Get(10); }
  void SetAn90KreuzRO1(const Z_LStringW& value) { this->SetSlot(14, as_values_, 10, value); }

  /// Right or top end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzRO2() const { return as_values_.Get(11); }
  void SetAn90KreuzRO2(const Z_LStringW& value) { this->SetSlot(15, as_values_, 11, value); }

  /// Left or bottom end, at the frame: text 1.
  Z_LStringW GetAnRahmenLU1() const { return as_values_.Get(12); }
  void SetAnRahmenLU1(const Z_LStringW& value) { this->SetSlot(16, as_values_, 12, value); }

  /// Left or bottom end, at the frame: text 2.
  Z_LStringW GetAnRahmenLU2() const { return as_values_.Get(13); }
  void SetAnRahmenLU2(const Z_LStringW& value) { this->SetSlot(17, as_values_, 13, value); }

  /// Right or top end, at the frame: text 1.
  Z_LStringW GetAnRahmenRO1() const { return as_values_.Get(14); }
  void SetAnRahmenRO1(const Z_LStringW& value) { this->SetSlot(18, as_values_, 14, value); }

  /// Right or top end, at the frame: text 2.
  Z_LStringW GetAnRahmenRO2() const { return as_values_.Get(15); }
  void SetAnRahmenRO2(const Z_LStringW& value) { this->SetSlot(19, as_values_, 15, value); }

  /// Left or bottom end, at another bar: text 1.
  Z_LStringW GetAnSprossLU1() const { return as_values_.Get(16); }
  void SetAnSprossLU1(const Z_LStringW& value) { this->SetSlot(20, as_values_, 16, value); }

  /// Left or bottom end, at another bar: text 2.
  Z_LStringW GetAnSprossLU2() const { return as_values_.Get(17); }
  void SetAnSprossLU2(const Z_LStringW& value) { this->SetSlot(21, as_values_, 17, value); }

  /// Right or top end, at another bar: text 1.
  Z_LStringW GetAnSprossRO1() const { return as_values_.Get(18); }
  void SetAnSprossRO1(const Z_LStringW& value) { this->SetSlot(22, as_values_, 18, value); }

  /// Right or top end, at another bar: text 2.
  Z_LStringW GetAnSprossRO2() const { return as_values_.Get(19); }
  void SetAnSprossRO2(const Z_LStringW& value) { this->SetSlot(23, as_values_, 19, value); }

  /// Left or bottom end, at a crossing: text 1.
  Z_LStringW GetAnKreuzLU1() const { return as_values_.Get(20); }
  void SetAnKreuzLU1(const Z_LStringW& value) { this->SetSlot(24, as_values_, 20, value); }

  /// Left or bottom end, at a crossing: text 2.
  Z_LStringW GetAnKreuzLU2() const { return as_values_.Get(21); }
  void SetAnKreuzLU2(const Z_LStringW& value) { this->SetSlot(25, as_values_, 21, value); }

  /// Right or top end, at a crossing: text 1.
  Z_LStringW GetAnKreuzRO1() const { return as_values_.Get(22); }
  void SetAnKreuzRO1(const Z_LStringW& value) { this->SetSlot(26, as_values_, 22, value); }

  /// Right or top end, at a crossing: text 2.
  Z_LStringW GetAnKreuzRO2() const { return as_values_.Get(23); }
  void SetAnKreuzRO2(const Z_LStringW& value) { this->SetSlot(27, as_values_, 23, value); }

 protected:
  using EndTexts = Slots<Z_LStringW, 24>;

  EndTexts as_values_;
};

}  // namespace tarv
