#pragma once

#include "tarv/foundation/Record.h"

/// A roller-shutter system that is permitted with a frame. It is named by plain texts, not by an identifier.
class TARV_API Z_Tarv_SerBldZulRolladensysteme : public tarv::Record<Z_Tarv_SerBldZulRolladensysteme, 8> {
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

  /// Manufacturer of the system.
  Z_LStringW GetRollladenHersteller() const { return rollladen_hersteller_; }
  void SetRollladenHersteller(const Z_LStringW& value) { Set(4, rollladen_hersteller_, value); }

  /// Short name of the system.
  Z_LStringW GetRolladensystem() const { return rolladensystem_; }
  void SetRolladensystem(const Z_LStringW& value) { Set(5, rolladensystem_, value); }

  /// Name of the system.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(6, bezeichnung_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(7, aktiv_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_bld_ = tarv::kNoEntry;
  Z_LStringW rollladen_hersteller_;
  Z_LStringW rolladensystem_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
};

/// An owning list of `Z_Tarv_SerBldZulRolladensysteme`. They have no key.
class TARV_API Z_Tarv_SerBldZulRolladensystemeListe
    : public tarv::RecordList<Z_Tarv_SerBldZulRolladensystemeListe, Z_Tarv_SerBldZulRolladensysteme> {};
