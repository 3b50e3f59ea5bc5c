#pragma once

#include "tarv/foundation/Record.h"

/// The default joint types of one profile group: a text for each situation in which profiles meet.
class TARV_API Z_Tarv_VorbelegAnschl : public tarv::Record<Z_Tarv_VorbelegAnschl, 40> {
 public:
  using Record::Record;

  /// The profile group whose defaults these are.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The joint types. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetAnschlValues(const int& slot) const { return anschl_values_.Get(slot); }
  void SetAnschlValues(const int& slot, const Z_LStringW& value) { anschl_values_.Set(slot, value); }
  /// The number of named slots.
  int GetAnschlValuesAnzahl() const { return anschl_values_.NamedCount(); }

  /// Trestle joint, horizontal.
  Z_LStringW GetBockWaagerecht() const { return anschl_values_.Get(0); }
  void SetBockWaagerecht(const Z_LStringW& value) { SetSlot(2, anschl_values_, 0, value); }

  /// Trestle joint, vertical.
  Z_LStringW GetBockSenkrecht() const { return anschl_values_.Get(1); }
  void SetBockSenkrecht(const Z_LStringW& value) { SetSlot(3, anschl_values_, 1, value); }

  /// Coupling profile.
  Z_LStringW GetKoppelungsProfil() const { return anschl_values_.Get(2); }
  void SetKoppelungsProfil(const Z_LStringW& value) { SetSlot(4, anschl_values_, 2, value); }

  /// Insert.
  Z_LStringW GetEinleger() const { return anschl_values_.Get(3); }
  void SetEinleger(const Z_LStringW& value) { SetSlot(5, anschl_values_, 3, value); }

  /// Divided insert.
  Z_LStringW GetEinlegerGeteilt() const { return anschl_values_.Get(4); }
  void SetEinlegerGeteilt(const Z_LStringW& value) { SetSlot(6, anschl_values_, 4, value); }

  /// Doubling.
  Z_LStringW GetAufdoppelung() const { return anschl_values_.Get(5); }
  void SetAufdoppelung(const Z_LStringW& value) { SetSlot(7, anschl_values_, 5, value); }

  /// Lengthwise butt joint of a doubling.
  Z_LStringW GetAufdoppLaengsStoss() const { return anschl_values_.Get(6); }
  void SetAufdoppLaengsStoss(const Z_LStringW& value) { SetSlot(8, anschl_values_, 6, value); }

  /// Divided doubling.
  Z_LStringW GetAufdoppGeteilt() const { return anschl_values_.Get(7); }
  void SetAufdoppGeteilt(const Z_LStringW& value) { SetSlot(9, anschl_values_, 7, value); }

  /// Where a curved piece meets a straight one.
  Z_LStringW GetAnRundGerade() const { return anschl_values_.Get(8); }
  void SetAnRundGerade(const Z_LStringW& value) { SetSlot(10, anschl_values_, 8, value); }

  /// Butt joint against an arch.
  Z_LStringW GetAnstossBogen() const { return anschl_values_.Get(9); }
  void SetAnstossBogen(const Z_LStringW& value) { SetSlot(11, anschl_values_, 9, value); }

  /// Frame corner, left/bottom.
  Z_LStringW GetRahmeneckeLU() const { return anschl_values_.Get(10); }
  void SetRahmeneckeLU(const Z_LStringW& value) { SetSlot(12, anschl_values_, 10, value); }

  /// Frame corner, right/top.
  Z_LStringW GetRahmeneckeRO() const { return anschl_values_.Get(11); }
  void SetRahmeneckeRO(const Z_LStringW& value) { SetSlot(13, anschl_values_, 11, value); }

  /// Sash corner, left/bottom.
  Z_LStringW GetFluegeleckeLU() const { return anschl_values_.Get(12); }
  void SetFluegeleckeLU(const Z_LStringW& value) { SetSlot(14, anschl_values_, 12, value); }

  /// Sash corner, right/top.
  Z_LStringW GetFluegeleckeRO() const { return anschl_values_.Get(13); }
  void SetFluegeleckeRO(const Z_LStringW& value) { SetSlot(15, anschl_values_, 13, value); }

  /// Meeting stile.
  Z_LStringW GetStulpprofil() const { return anschl_values_.Get(14); }
  void SetStulpprofil(const Z_LStringW& value) { SetSlot(16, anschl_values_, 14, value); }

  /// Transom, left/bottom, at a right angle.
  Z_LStringW GetKaempferLU90() const { return anschl_values_.Get(15); }
  void SetKaempferLU90(const Z_LStringW& value) { SetSlot(17, anschl_values_, 15, value); }

  /// Transom, right/top, at a right angle.
  Z_LStringW GetKaempferRO90() const { return anschl_values_.Get(16); }
  void SetKaempferRO90(const Z_LStringW& value) { SetSlot(18, anschl_values_, 16, value); }

  /// Transom, left/bottom.
  Z_LStringW GetKaempferLU() const { return anschl_values_.Get(17); }
  void SetKaempferLU(const Z_LStringW& value) { SetSlot(19, anschl_values_, 17, value); }

  /// Transom, right/top.
  Z_LStringW GetKaempferRO() const { return anschl_values_.Get(18); }
  void SetKaempferRO(const Z_LStringW& value) { SetSlot(20, anschl_values_, 18, value); }

  /// Glazing bar of type 1 against the frame, at a right angle.
  Z_LStringW GetTyp1AnRahmen90() const { return anschl_values_.Get(19); }
  void SetTyp1AnRahmen90(const Z_LStringW& value) { SetSlot(21, anschl_values_, 19, value); }

  /// Glazing bar of type 1 against another bar, at a right angle.
  Z_LStringW GetTyp1AnSprosse90() const { return anschl_values_.Get(20); }
  void SetTyp1AnSprosse90(const Z_LStringW& value) { SetSlot(22, anschl_values_, 20, value); }

  /// Glazing bar of type 1 against the frame.
  Z_LStringW GetTyp1AnRahmen() const { return anschl_values_.Get(21); }
  void SetTyp1AnRahmen(const Z_LStringW& value) { SetSlot(23, anschl_values_, 21, value); }

  /// Glazing bar of type 1 against another bar.
  Z_LStringW GetTyp1AnSprosse() const { return anschl_values_.Get(22); }
  void SetTyp1AnSprosse(const Z_LStringW& value) { SetSlot(24, anschl_values_, 22, value); }

  /// Glazing bar of type 2 against the frame, at a right angle.
  Z_LStringW GetTyp2AnRahmen90() const { return anschl_values_.Get(23); }
  void SetTyp2AnRahmen90(const Z_LStringW& value) { SetSlot(25, anschl_values_, 23, value); }

  /// Glazing bar of type 2 against another bar, at a right angle.
  Z_LStringW GetTyp2AnSprosse90() const { return anschl_values_.Get(24); }
  void SetTyp2AnSprosse90(const Z_LStringW& value) { SetSlot(26, anschl_values_, 24, value); }

  /// Glazing bar of type 2 against the frame.
  Z_LStringW GetTyp2AnRahmen() const { return anschl_values_.Get(25); }
  void SetTyp2AnRahmen(const Z_LStringW& value) { SetSlot(27, anschl_values_, 25, value); }

  /// Glazing bar of type 2 against another bar.
  Z_LStringW GetTyp2AnSprosse() const { return anschl_values_.Get(26); }
  void SetTyp2AnSprosse(const Z_LStringW& value) { SetSlot(28, anschl_values_, 26, value); }

  /// Glazing bar of type 3 against the frame, at a right angle.
  Z_LStringW GetTyp3AnRahmen90() const { return anschl_values_.Get(27); }
  void SetTyp3AnRahmen90(const Z_LStringW& value) { SetSlot(29, anschl_values_, 27, value); }

  /// Glazing bar of type 3 against another bar, at a right angle.
  Z_LStringW GetTyp3AnSprosse90() const { return anschl_values_.Get(28); }
  void SetTyp3AnSprosse90(const Z_LStringW& value) { SetSlot(30, anschl_values_, 28, value); }

  /// Glazing bar of type 3 against the frame.
  Z_LStringW GetTyp3AnRahmen() const { return anschl_values_.Get(29); }
  void SetTyp3AnRahmen(const Z_LStringW& value) { SetSlot(31, anschl_values_, 29, value); }

  /// Glazing bar of type 3 against another bar.
  Z_LStringW GetTyp3AnSprosse() const { return anschl_values_.Get(30); }
  void SetTyp3AnSprosse(const Z_LStringW& value) { SetSlot(32, anschl_values_, 30, value); }

  /// Glazing bar of type 3 against a horizontal member.
  Z_LStringW GetSpr3AnWaag() const { return anschl_values_.Get(31); }
  void SetSpr3AnWaag(const Z_LStringW& value) { SetSlot(33, anschl_values_, 31, value); }

  /// Glazing bar of type 3 against a vertical member.
  Z_LStringW GetSpr3AnSenk() const { return anschl_values_.Get(32); }
  void SetSpr3AnSenk(const Z_LStringW& value) { SetSlot(34, anschl_values_, 32, value); }

  /// Glazing bar of type 4 against the frame, at a right angle.
  Z_LStringW GetTyp4AnRahmen90() const { return anschl_values_.Get(33); }
  void SetTyp4AnRahmen90(const Z_LStringW& value) { SetSlot(35, anschl_values_, 33, value); }

  /// Glazing bar of type 4 against another bar, at a right angle.
  Z_LStringW GetTyp4AnSprosse90() const { return anschl_values_.Get(34); }
  void SetTyp4AnSprosse90(const Z_LStringW& value) { SetSlot(36, anschl_values_, 34, value); }

  /// Glazing bar of type 4 against the frame.
  Z_LStringW GetTyp4AnRahmen() const { return anschl_values_.Get(35); }
  void SetTyp4AnRahmen(const Z_LStringW& value) { SetSlot(37, anschl_values_, 35, value); }

  /// Glazing bar of type 4 against another bar.
  Z_LStringW GetTyp4AnSprosse() const { return anschl_values_.Get(36); }
  void SetTyp4AnSprosse(const Z_LStringW& value) { SetSlot(38, anschl_values_, 36, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_String_Array& slots) { anschl_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  tarv::Slots<Z_LStringW, 37> anschl_values_;
};

/// An owning list of `Z_Tarv_VorbelegAnschl`. They have no key.
class TARV_API Z_Tarv_VorbelegAnschlListe
    : public tarv::RecordList<Z_Tarv_VorbelegAnschlListe, Z_Tarv_VorbelegAnschl> {};
