#pragma once

#include "tarv/foundation/Record.h"

/// One row of the build-up of a frame: it places one profile.
class TARV_API Z_Tarv_SerBldRahmenaufbau : public tarv::Record<Z_Tarv_SerBldRahmenaufbau, 12> {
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
  int GetLfdnr() const { return lfdnr_; }
  void SetLfdnr(const int& value) { Set(4, lfdnr_, value); }

  /// Use (code).
  int GetVerwendung() const { return verwendung_; }
  void SetVerwendung(const int& value) { Set(5, verwendung_, value); }

  /// The profile.
  Z_ID GetProfile() const { return profile_; }
  void SetProfile(const Z_ID& value) { Set(6, profile_, value); }

  /// Position (code).
  int GetLage() const { return lage_; }
  void SetLage(const int& value) { Set(7, lage_, value); }

  /// Connection at the left or lower end.
  Z_LStringW GetAnschlusslu() const { return anschlusslu_; }
  void SetAnschlusslu(const Z_LStringW& value) { Set(8, anschlusslu_, value); }

  /// Connection at the right or upper end.
  Z_LStringW GetAnschlussro() const { return anschlussro_; }
  void SetAnschlussro(const Z_LStringW& value) { Set(9, anschlussro_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(10, aktiv_, value); }

  /// Coupling flag. It shares its exchange name with `Verwendung`: from an item with just one such value,
  /// both take that one.
  int GetFlag_Kopplung() const { return flag_kopplung_; }
  void SetFlag_Kopplung(const int& value) { Set(11, flag_kopplung_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_bld_ = tarv::kNoEntry;
  int lfdnr_ = 0;
  int verwendung_ = 0;
  Z_ID profile_ = tarv::kNoEntry;
  int lage_ = 0;
  Z_LStringW anschlusslu_;
  Z_LStringW anschlussro_;
  int aktiv_ = 0;
  int flag_kopplung_ = 0;
};

/// An owning list of `Z_Tarv_SerBldRahmenaufbau`. They have no key.
class TARV_API Z_Tarv_SerBldRahmenaufbauListe
    : public tarv::RecordList<Z_Tarv_SerBldRahmenaufbauListe, Z_Tarv_SerBldRahmenaufbau> {};
