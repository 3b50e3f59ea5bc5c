#pragma once

#include "tarv/foundation/Record.h"

/// One profile in the build-up of a sash.
class TARV_API Z_Tarv_SerFlgRahmenaufbau : public tarv::Record<Z_Tarv_SerFlgRahmenaufbau, 11> {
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
  int GetLfdnr() const { return lfdnr_; }
  void SetLfdnr(const int& value) { Set(4, lfdnr_, value); }

  /// What the profile is used as (code).
  int GetVerwendung() const { return verwendung_; }
  void SetVerwendung(const int& value) { Set(5, verwendung_, value); }

  /// The profile.
  Z_ID GetProfile() const { return profile_; }
  void SetProfile(const Z_ID& value) { Set(6, profile_, value); }

  /// Its position in the sash (code).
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

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_flg_ = tarv::kNoEntry;
  int lfdnr_ = 0;
  int verwendung_ = 0;
  Z_ID profile_ = tarv::kNoEntry;
  int lage_ = 0;
  Z_LStringW anschlusslu_;
  Z_LStringW anschlussro_;
  int aktiv_ = 0;
};

/// An owning list of `Z_Tarv_SerFlgRahmenaufbau`. They have no key.
class TARV_API Z_Tarv_SerFlgRahmenaufbauListe
    : public tarv::RecordList<Z_Tarv_SerFlgRahmenaufbauListe, Z_Tarv_SerFlgRahmenaufbau> {};
