#pragma once

#include "tarv/foundation/Record.h"

/// A profile that is permitted in a series, and the uses for which it is.
class TARV_API Z_Tarv_SerZulProf : public tarv::Record<Z_Tarv_SerZulProf, 20> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(4, profil_, value); }

  /// Profile kind: 1 to 5, 10 or 11. Any other value becomes 1.
  int GetProfilart() const { return profil_art_; }
  void SetProfilArt(const int& value);

  /// The permitted uses. Access by index grows the array and marks nothing as changed.
  int GetZulVerwendung(const int& slot) const { return zul_verwendung_.Get(slot); }
  void SetZulVerwendung(const int& slot, const int& value) { zul_verwendung_.Set(slot, value); }
  /// The number of named slots.
  int GetZulVerwendungAnzahl() const { return zul_verwendung_.NamedCount(); }

  /// Use as an add-on (doubling) profile.
  int GetAktivHP_Aufdopplung() const { return zul_verwendung_.Get(0); }
  void SetAktivHP_Aufdopplung(const int& value) { SetSlot(5, zul_verwendung_, 0, value); }

  /// Use as a frame.
  int GetAktivHP_Rahmen() const { return zul_verwendung_.Get(1); }
  void SetAktivHP_Rahmen(const int& value) { SetSlot(6, zul_verwendung_, 1, value); }

  /// Use as a frame insert.
  int GetAktivHP_BldrEinleger() const { return zul_verwendung_.Get(2); }
  void SetAktivHP_BldrEinleger(const int& value) { SetSlot(7, zul_verwendung_, 2, value); }

  /// Use as a sash.
  int GetAktivHP_Fluegel() const { return zul_verwendung_.Get(3); }
  void SetAktivHP_Fluegel(const int& value) { SetSlot(8, zul_verwendung_, 3, value); }

  /// Use as a composite profile.
  int GetAktivHP_Verbund() const { return zul_verwendung_.Get(4); }
  void SetAktivHP_Verbund(const int& value) { SetSlot(9, zul_verwendung_, 4, value); }

  /// Use as an insert.
  int GetAktivHP_Einleger() const { return zul_verwendung_.Get(5); }
  void SetAktivHP_Einleger(const int& value) { SetSlot(10, zul_verwendung_, 5, value); }

  /// Use as a coupling profile.
  int GetAktivHP_Koppel() const { return zul_verwendung_.Get(6); }
  void SetAktivHP_Koppel(const int& value) { SetSlot(11, zul_verwendung_, 6, value); }

  /// Use as a transom.
  int GetAktivHP_Kaempfer() const { return zul_verwendung_.Get(7); }
  void SetAktivHP_Kaempfer(const int& value) { SetSlot(12, zul_verwendung_, 7, value); }

  /// Use as a glazing bar.
  int GetAktivHP_Sprossen() const { return zul_verwendung_.Get(8); }
  void SetAktivHP_Sprossen(const int& value) { SetSlot(13, zul_verwendung_, 8, value); }

  /// Any other use as a main profile.
  int GetAktivHP_Sonstiges() const { return zul_verwendung_.Get(9); }
  void SetAktivHP_Sonstiges(const int& value) { SetSlot(14, zul_verwendung_, 9, value); }

  /// Use as a glazing bead.
  int GetAktivGlasleiste() const { return zul_verwendung_.Get(10); }
  void SetAktivGlasleiste(const int& value) { SetSlot(15, zul_verwendung_, 10, value); }

  /// Use as a seal.
  int GetAktivDichtung() const { return zul_verwendung_.Get(11); }
  void SetAktivDichtung(const int& value) { SetSlot(16, zul_verwendung_, 11, value); }

  /// Use as a reinforcement.
  int GetAktivVerstaerkung() const { return zul_verwendung_.Get(12); }
  void SetAktivVerstaerkung(const int& value) { SetSlot(17, zul_verwendung_, 12, value); }

  /// Use as an additional profile.
  int GetAktivZusatzprofil() const { return zul_verwendung_.Get(13); }
  void SetAktivZusatzprofil(const int& value) { SetSlot(18, zul_verwendung_, 13, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_Int32_Array& slots) { zul_verwendung_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int profil_art_ = 1;
  tarv::Slots<int, 14> zul_verwendung_;
};

/// An owning list of `Z_Tarv_SerZulProf`. They have no key.
class TARV_API Z_Tarv_SerZulProfListe : public tarv::RecordList<Z_Tarv_SerZulProfListe, Z_Tarv_SerZulProf> {};
