#pragma once

#include "tarv/foundation/Record.h"

/// A mullion and a transom profile of a frame, with a text for each way in which they are joined to the frame
/// and to each other.
class TARV_API Z_Tarv_SerBldKaempfer : public tarv::Record<Z_Tarv_SerBldKaempfer, 54> {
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

  /// The mullion profile.
  Z_ID GetPfosten() const { return pfosten_; }
  void SetPfosten(const Z_ID& value) { Set(4, pfosten_, value); }

  /// The transom profile.
  Z_ID GetRiegel() const { return riegel_; }
  void SetRiegel(const Z_ID& value) { Set(5, riegel_, value); }

  /// The joint texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValues(const int& slot) const { return as_values_.Get(slot); }
  void SetASValues(const int& slot, const Z_LStringW& value) { as_values_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesAnzahl() const { return as_values_.NamedCount(); }

  /// Transom to frame: left or lower end, at 90 degrees.
  Z_LStringW GetRiegBldlu90() const { return as_values_.Get(0); }
  void SetRiegBldlu90(const Z_LStringW& value) { SetSlot(6, as_values_, 0, value); }

  /// Transom to frame: left or lower end, at 90 degrees, alternative.
  Z_LStringW GetRiegBldlu90Alt() const { return as_values_.Get(1); }
  void SetRiegBldlu90Alt(const Z_LStringW& value) { SetSlot(7, as_values_, 1, value); }

  /// Transom to frame: right or upper end, at 90 degrees.
  Z_LStringW GetRiegBldro90() const { return as_values_.Get(2); }
  void SetRiegBldro90(const Z_LStringW& value) { SetSlot(8, as_values_, 2, value); }

  /// Transom to frame: right or upper end, at 90 degrees, alternative.
  Z_LStringW GetRiegBldro90Alt() const { return as_values_.Get(3); }
  void SetRiegBldro90Alt(const Z_LStringW& value) { SetSlot(9, as_values_, 3, value); }

  /// Transom to frame: left or lower end.
  Z_LStringW GetRiegBldlu() const { return as_values_.Get(4); }
  void SetRiegBldlu(const Z_LStringW& value) { SetSlot(10, as_values_, 4, value); }

  /// Transom to frame: left or lower end, alternative.
  Z_LStringW GetRiegBldluAlt() const { return as_values_.Get(5); }
  void SetRiegBldluAlt(const Z_LStringW& value) { SetSlot(11, as_values_, 5, value); }

  /// Transom to frame: right or upper end.
  Z_LStringW GetRiegBldro() const { return as_values_.Get(6); }
  void SetRiegBldro(const Z_LStringW& value) { SetSlot(12, as_values_, 6, value); }

  /// Transom to frame: right or upper end, alternative.
  Z_LStringW GetRiegBldroAlt() const { return as_values_.Get(7); }
  void SetRiegBldroAlt(const Z_LStringW& value) { SetSlot(13, as_values_, 7, value); }

  /// Mullion to frame: left or lower end, at 90 degrees.
  Z_LStringW GetPfostBldlu90() const { return as_values_.Get(8); }
  void SetPfostBldlu90(const Z_LStringW& value) { SetSlot(14, as_values_, 8, value); }

  /// Mullion to frame: left or lower end, at 90 degrees, alternative.
  Z_LStringW GetPfostBldlu90Alt() const { return as_values_.Get(9); }
  void SetPfostBldlu90Alt(const Z_LStringW& value) { SetSlot(15, as_values_, 9, value); }

  /// Mullion to frame: right or upper end, at 90 degrees.
  Z_LStringW GetPfostBldro90() const { return as_values_.Get(10); }
  void SetPfostBldro90(const Z_LStringW& value) { SetSlot(16, as_values_, 10, value); }

  /// Mullion to frame: right or upper end, at 90 degrees, alternative.
  Z_LStringW GetPfostBldro90Alt() const { return as_values_.Get(11); }
  void SetPfostBldro90Alt(const Z_LStringW& value) { SetSlot(17, as_values_, 11, value); }

  /// Mullion to frame: left or lower end.
  Z_LStringW GetPfostBldlu() const { return as_values_.Get(12); }
  void SetPfostBldlu(const Z_LStringW& value) { SetSlot(18, as_values_, 12, value); }

  /// Mullion to frame: left or lower end, alternative.
  Z_LStringW GetPfostBldluAlt() const { return as_values_.Get(13); }
  void SetPfostBldluAlt(const Z_LStringW& value) { SetSlot(19, as_values_, 13, value); }

  /// Mullion to frame: right or upper end.
  Z_LStringW GetPfostBldro() const { return as_values_.Get(14); }
  void SetPfostBldro(const Z_LStringW& value) { SetSlot(20, as_values_, 14, value); }

  /// Mullion to frame: right or upper end, alternative.
  Z_LStringW GetPfostBldroAlt() const { return as_values_.Get(15); }
  void SetPfostBldroAlt(const Z_LStringW& value) { SetSlot(21, as_values_, 15, value); }

  /// Transom to mullion: left or lower end, at 90 degrees.
  Z_LStringW GetRiegPfostlu90() const { return as_values_.Get(16); }
  void SetRiegPfostlu90(const Z_LStringW& value) { SetSlot(22, as_values_, 16, value); }

  /// Transom to mullion: left or lower end, at 90 degrees, alternative.
  Z_LStringW GetRiegPfostlu90Alt() const { return as_values_.Get(17); }
  void SetRiegPfostlu90Alt(const Z_LStringW& value) { SetSlot(23, as_values_, 17, value); }

  /// Transom to mullion: right or upper end, at 90 degrees.
  Z_LStringW GetRiegPfostro90() const { return as_values_.Get(18); }
  void SetRiegPfostro90(const Z_LStringW& value) { SetSlot(24, as_values_, 18, value); }

  /// Transom to mullion: right or upper end, at 90 degrees, alternative.
  Z_LStringW GetRiegPfostro90Alt() const { return as_values_.Get(19); }
  void SetRiegPfostro90Alt(const Z_LStringW& value) { SetSlot(25, as_values_, 19, value); }

  /// Transom to mullion: left or lower end.
  Z_LStringW GetRiegPfostlu() const { return as_values_.Get(20); }
  void SetRiegPfostlu(const Z_LStringW& value) { SetSlot(26, as_values_, 20, value); }

  /// Transom to mullion: left or lower end, alternative.
  Z_LStringW GetRiegPfostluAlt() const { return as_values_.Get(21); }
  void SetRiegPfostluAlt(const Z_LStringW& value) { SetSlot(27, as_values_, 21, value); }

  /// Transom to mullion: right or upper end.
  Z_LStringW GetRiegPfostro() const { return as_values_.Get(22); }
  void SetRiegPfostro(const Z_LStringW& value) { SetSlot(28, as_values_, 22, value); }

  /// Transom to mullion: right or upper end, alternative.
  Z_LStringW GetRiegPfostroAlt() const { return as_values_.Get(23); }
  void SetRiegPfostroAlt(const Z_LStringW& value) { SetSlot(29, as_values_, 23, value); }

  /// Mullion to transom: left or lower end, at 90 degrees.
  Z_LStringW GetPfostRieglu90() const { return as_values_.Get(24); }
  void SetPfostRieglu90(const Z_LStringW& value) { SetSlot(30, as_values_, 24, value); }

  /// Mullion to transom: left or lower end, at 90 degrees, alternative.
  Z_LStringW GetPfostRieglu90Alt() const { return as_values_.Get(25); }
  void SetPfostRieglu90Alt(const Z_LStringW& value) { SetSlot(31, as_values_, 25, value); }

  /// Mullion to transom: right or upper end, at 90 degrees.
  Z_LStringW GetPfostRiegro90() const { return as_values_.Get(26); }
  void SetPfostRiegro90(const Z_LStringW& value) { SetSlot(32, as_values_, 26, value); }

  /// Mullion to transom: right or upper end, at 90 degrees, alternative.
  Z_LStringW GetPfostRiegro90Alt() const { return as_values_.Get(27); }
  void SetPfostRiegro90Alt(const Z_LStringW& value) { SetSlot(33, as_values_, 27, value); }

  /// Mullion to transom: left or lower end.
  Z_LStringW GetPfostRieglu() const { return as_values_.Get(28); }
  void SetPfostRieglu(const Z_LStringW& value) { SetSlot(34, as_values_, 28, value); }

  /// Mullion to transom: left or lower end, alternative.
  Z_LStringW GetPfostRiegluAlt() const { return as_values_.Get(29); }
  void SetPfostRiegluAlt(const Z_LStringW& value) { SetSlot(35, as_values_, 29, value); }

  /// Mullion to transom: right or upper end.
  Z_LStringW GetPfostRiegro() const { return as_values_.Get(30); }
  void SetPfostRiegro(const Z_LStringW& value) { SetSlot(36, as_values_, 30, value); }

  /// Mullion to transom: right or upper end, alternative.
  Z_LStringW GetPfostRiegroAlt() const { return as_values_.Get(31); }
  void SetPfostRiegroAlt(const Z_LStringW& value) { SetSlot(37, as_values_, 31, value); }

  /// Transom to mullion, second kind: left or lower end, at 90 degrees.
  Z_LStringW GetRieg2Pfostlu90() const { return as_values_.Get(32); }
  void SetRieg2Pfostlu90(const Z_LStringW& value) { SetSlot(38, as_values_, 32, value); }

  /// Transom to mullion, second kind: left or lower end, at 90 degrees, alternative.
  Z_LStringW GetRieg2Pfostlu90Alt() const { return as_values_.Get(33); }
  void SetRieg2Pfostlu90Alt(const Z_LStringW& value) { SetSlot(39, as_values_, 33, value); }

  /// Transom to mullion, second kind: right or upper end, at 90 degrees.
  Z_LStringW GetRieg2Pfostro90() const { return as_values_.Get(34); }
  void SetRieg2Pfostro90(const Z_LStringW& value) { SetSlot(40, as_values_, 34, value); }

  /// Transom to mullion, second kind: right or upper end, at 90 degrees, alternative.
  Z_LStringW GetRieg2Pfostro90Al() const { return as_values_.Get(35); }
  void SetRieg2Pfostro90Al(const Z_LStringW& value) { SetSlot(41, as_values_, 35, value); }

  /// Transom to mullion, second kind: left or lower end.
  Z_LStringW GetRieg2Pfostlu() const { return as_values_.Get(36); }
  void SetRieg2Pfostlu(const Z_LStringW& value) { SetSlot(42, as_values_, 36, value); }

  /// Transom to mullion, second kind: left or lower end, alternative.
  Z_LStringW GetRieg2PfostluAlt() const { return as_values_.Get(37); }
  void SetRieg2PfostluAlt(const Z_LStringW& value) { SetSlot(43, as_values_, 37, value); }

  /// Transom to mullion, second kind: right or upper end.
  Z_LStringW GetRieg2Pfostro() const { return as_values_.Get(38); }
  void SetRieg2Pfostro(const Z_LStringW& value) { SetSlot(44, as_values_, 38, value); }

  /// Transom to mullion, second kind: right or upper end, alternative.
  Z_LStringW GetRieg2PfostroAlt() const { return as_values_.Get(39); }
  void SetRieg2PfostroAlt(const Z_LStringW& value) { SetSlot(45, as_values_, 39, value); }

  /// Mullion to transom, second kind: left or lower end, at 90 degrees.
  Z_LStringW GetPfost2Rieglu90() const { return as_values_.Get(40); }
  void SetPfost2Rieglu90(const Z_LStringW& value) { SetSlot(46, as_values_, 40, value); }

  /// Mullion to transom, second kind: left or lower end, at 90 degrees, alternative.
  Z_LStringW GetPfost2Rieglu90Alt() const { return as_values_.Get(41); }
  void SetPfost2Rieglu90Alt(const Z_LStringW& value) { SetSlot(47, as_values_, 41, value); }

  /// Mullion to transom, second kind: right or upper end, at 90 degrees.
  Z_LStringW GetPfost2Riegro90() const { return as_values_.Get(42); }
  void SetPfost2Riegro90(const Z_LStringW& value) { SetSlot(48, as_values_, 42, value); }

  /// Mullion to transom, second kind: right or upper end, at 90 degrees, alternative.
  Z_LStringW GetPfost2Riegro90Alt() const { return as_values_.Get(43); }
  void SetPfost2Riegro90Alt(const Z_LStringW& value) { SetSlot(49, as_values_, 43, value); }

  /// Mullion to transom, second kind: left or lower end.
  Z_LStringW GetPfost2Rieglu() const { return as_values_.Get(44); }
  void SetPfost2Rieglu(const Z_LStringW& value) { SetSlot(50, as_values_, 44, value); }

  /// Mullion to transom, second kind: left or lower end, alternative.
  Z_LStringW GetPfost2RiegluAlt() const { return as_values_.Get(45); }
  void SetPfost2RiegluAlt(const Z_LStringW& value) { SetSlot(51, as_values_, 45, value); }

  /// Mullion to transom, second kind: right or upper end.
  Z_LStringW GetPfost2Riegro() const { return as_values_.Get(46); }
  void SetPfost2Riegro(const Z_LStringW& value) { SetSlot(52, as_values_, 46, value); }

  /// Mullion to transom, second kind: right or upper end, alternative.
  Z_LStringW GetPfost2RiegroAlt() const { return as_values_.Get(47); }
  void SetPfost2RiegroAlt(const Z_LStringW& value) { SetSlot(53, as_values_, 47, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_String_Array& slots) { as_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_bld_ = tarv::kNoEntry;
  Z_ID pfosten_ = tarv::kNoEntry;
  Z_ID riegel_ = tarv::kNoEntry;
  tarv::Slots<Z_LStringW, 48> as_values_;
};

/// An owning list of `Z_Tarv_SerBldKaempfer`. They have no key.
class TARV_API Z_Tarv_SerBldKaempferListe
    : public tarv::RecordList<Z_Tarv_SerBldKaempferListe, Z_Tarv_SerBldKaempfer> {};
