#pragma once

#include "tarv/foundation/Record.h"

/// A system that may be used with a sash.
class TARV_API Z_Tarv_SerFlgZulSysteme : public tarv::Record<Z_Tarv_SerFlgZulSysteme, 6> {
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

  /// The permitted system (`Z_Tarv_SystemeAllg`).
  Z_ID GetSystem() const { return system_; }
  void SetSystem(const Z_ID& value) { Set(4, system_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(5, aktiv_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_flg_ = tarv::kNoEntry;
  Z_ID system_ = tarv::kNoEntry;
  int aktiv_ = 0;
};

/// An owning list of `Z_Tarv_SerFlgZulSysteme`. They have no key.
class TARV_API Z_Tarv_SerFlgZulSystemeListe
    : public tarv::RecordList<Z_Tarv_SerFlgZulSystemeListe, Z_Tarv_SerFlgZulSysteme> {};
