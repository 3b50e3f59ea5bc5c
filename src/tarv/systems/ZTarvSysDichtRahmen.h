#pragma once

#include "tarv/foundation/Record.h"

/// One frame seal of a system.
class TARV_API Z_Tarv_SysDichtRahmen : public tarv::Record<Z_Tarv_SysDichtRahmen, 8> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The system that the row belongs to.
  Z_ID GetSystem() const { return system_; }
  void SetSystem(const Z_ID& value) { Set(2, system_, value); }

  /// Frame code.
  int GetKennungRahmen() const { return kennung_rahmen_; }
  void SetKennungRahmen(const int& value) { Set(3, kennung_rahmen_, value); }

  /// Seal number.
  int GetDichtungNr() const { return dichtung_nr_; }
  void SetDichtungNr(const int& value) { Set(4, dichtung_nr_, value); }

  /// Number of the seal formula.
  int GetDichtungFormelNr() const { return dichtung_formel_nr_; }
  void SetDichtungFormelNr(const int& value) { Set(5, dichtung_formel_nr_, value); }

  /// The form in which the seal is delivered.
  int GetLieferform() const { return lieferform_; }
  void SetLieferform(const int& value) { Set(6, lieferform_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(7, aktiv_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID system_ = tarv::kNoEntry;
  int kennung_rahmen_ = 0;
  int dichtung_nr_ = 0;
  int dichtung_formel_nr_ = 0;
  int lieferform_ = 0;
  int aktiv_ = 0;
};

/// An owning list of `Z_Tarv_SysDichtRahmen`. They have no key.
class TARV_API Z_Tarv_SysDichtRahmenListe
    : public tarv::RecordList<Z_Tarv_SysDichtRahmenListe, Z_Tarv_SysDichtRahmen> {};
