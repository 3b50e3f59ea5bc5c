#pragma once

#include "tarv/foundation/Record.h"

/// The glass seals of a system.
class TARV_API Z_Tarv_SysDichtGlas : public tarv::Record<Z_Tarv_SysDichtGlas, 27> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The system that the row belongs to.
  Z_ID GetSystem() const { return system_; }
  void SetSystem(const Z_ID& value) { Set(2, system_, value); }

  /// The seal numbers. Each seal has a second value, whose name ends in `Lf`. Access by index grows the array
  /// and marks nothing as changed.
  int GetSysValues(const int& slot) const { return sys_values_.Get(slot); }
  void SetSysValues(const int& slot, const int& value) { sys_values_.Set(slot, value); }
  /// The number of named slots.
  int GetSysValuesAnzahl() const { return sys_values_.NamedCount(); }

  /// Outer seal of glazing in the frame.
  int GetBldVglAus() const { return sys_values_.Get(0); }
  void SetBldVglAus(const int& value) { SetSlot(3, sys_values_, 0, value); }

  /// Inner seal of glazing in the frame.
  int GetBldVglInn() const { return sys_values_.Get(1); }
  void SetBldVglInn(const int& value) { SetSlot(4, sys_values_, 1, value); }

  /// Outer seal of glazing in the sash.
  int GetFlgVglAus() const { return sys_values_.Get(2); }
  void SetFlgVglAus(const int& value) { SetSlot(5, sys_values_, 2, value); }

  /// Inner seal of glazing in the sash.
  int GetFlgVglInn() const { return sys_values_.Get(3); }
  void SetFlgVglInn(const int& value) { SetSlot(6, sys_values_, 3, value); }

  /// Outer seal of glazing in the frame: second value.
  int GetBldVglAusLf() const { return sys_values_.Get(4); }
  void SetBldVglAusLf(const int& value) { SetSlot(7, sys_values_, 4, value); }

  /// Inner seal of glazing in the frame: second value.
  int GetBldVglInnLf() const { return sys_values_.Get(5); }
  void SetBldVglInnLf(const int& value) { SetSlot(8, sys_values_, 5, value); }

  /// Outer seal of glazing in the sash: second value.
  int GetFlgVglAusLf() const { return sys_values_.Get(6); }
  void SetFlgVglAusLf(const int& value) { SetSlot(9, sys_values_, 6, value); }

  /// Inner seal of glazing in the sash: second value. Note the capital F.
  int GetFlgVglInnLF() const { return sys_values_.Get(7); }
  void SetFlgVglInnLF(const int& value) { SetSlot(10, sys_values_, 7, value); }

  /// Outer seal of insert (Einl) glazing in the frame.
  int GetBldEinlVglAus() const { return sys_values_.Get(8); }
  void SetBldEinlVglAus(const int& value) { SetSlot(11, sys_values_, 8, value); }

  /// Inner seal of insert (Einl) glazing in the frame.
  int GetBldEinlVglInn() const { return sys_values_.Get(9); }
  void SetBldEinlVglInn(const int& value) { SetSlot(12, sys_values_, 9, value); }

  /// Outer seal at a glazing bar in the frame.
  int GetBldSprosseVglAus() const { return sys_values_.Get(10); }
  void SetBldSprosseVglAus(const int& value) { SetSlot(13, sys_values_, 10, value); }

  /// Inner seal at a glazing bar in the frame.
  int GetBldSprosseVglInn() const { return sys_values_.Get(11); }
  void SetBldSprosseVglInn(const int& value) { SetSlot(14, sys_values_, 11, value); }

  /// Outer seal of insert (Einl) glazing in the sash.
  int GetFlgEinlVglAus() const { return sys_values_.Get(12); }
  void SetFlgEinlVglAus(const int& value) { SetSlot(15, sys_values_, 12, value); }

  /// Inner seal of insert (Einl) glazing in the sash.
  int GetFlgEinlVglInn() const { return sys_values_.Get(13); }
  void SetFlgEinlVglInn(const int& value) { SetSlot(16, sys_values_, 13, value); }

  /// Outer seal at a glazing bar in the sash.
  int GetFlgSprosseVglAus() const { return sys_values_.Get(14); }
  void SetFlgSprosseVglAus(const int& value) { SetSlot(17, sys_values_, 14, value); }

  /// Inner seal at a glazing bar in the sash.
  int GetFlgSprosseVglInn() const { return sys_values_.Get(15); }
  void SetFlgSprosseVglInn(const int& value) { SetSlot(18, sys_values_, 15, value); }

  /// Outer seal of insert (Einl) glazing in the frame: second value.
  int GetBldEinlVglAusLf() const { return sys_values_.Get(16); }
  void SetBldEinlVglAusLf(const int& value) { SetSlot(19, sys_values_, 16, value); }

  /// Inner seal of insert (Einl) glazing in the frame: second value.
  int GetBldEinlVglInnLf() const { return sys_values_.Get(17); }
  void SetBldEinlVglInnLf(const int& value) { SetSlot(20, sys_values_, 17, value); }

  /// Outer seal at a glazing bar in the frame: second value.
  int GetBldSprosseVglAusLf() const { return sys_values_.Get(18); }
  void SetBldSprosseVglAusLf(const int& value) { SetSlot(21, sys_values_, 18, value); }

  /// Inner seal at a glazing bar in the frame: second value.
  int GetBldSprosseVglInnLf() const { return sys_values_.Get(19); }
  void SetBldSprosseVglInnLf(const int& value) { SetSlot(22, sys_values_, 19, value); }

  /// Outer seal of insert (Einl) glazing in the sash: second value.
  int GetFlgEinlVglAusLf() const { return sys_values_.Get(20); }
  void SetFlgEinlVglAusLf(const int& value) { SetSlot(23, sys_values_, 20, value); }

  /// Inner seal of insert (Einl) glazing in the sash: second value.
  int GetFlgEinlVglInnLf() const { return sys_values_.Get(21); }
  void SetFlgEinlVglInnLf(const int& value) { SetSlot(24, sys_values_, 21, value); }

  /// Outer seal at a glazing bar in the sash: second value.
  int GetFlgSprosseVglAusLf() const { return sys_values_.Get(22); }
  void SetFlgSprosseVglAusLf(const int& value) { SetSlot(25, sys_values_, 22, value); }

  /// Inner seal at a glazing bar in the sash: second value.
  int GetFlgSprosseVglInnLf() const { return sys_values_.Get(23); }
  void SetFlgSprosseVglInnLf(const int& value) { SetSlot(26, sys_values_, 23, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_Int32_Array& slots) { sys_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID system_ = tarv::kNoEntry;
  tarv::Slots<int, 24> sys_values_;
};

/// An owning list of `Z_Tarv_SysDichtGlas`. They have no key.
class TARV_API Z_Tarv_SysDichtGlasListe
    : public tarv::RecordList<Z_Tarv_SysDichtGlasListe, Z_Tarv_SysDichtGlas> {};
