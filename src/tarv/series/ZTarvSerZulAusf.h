#pragma once

#include "tarv/foundation/Record.h"

/// A finish (colour) that is permitted in a series.
class TARV_API Z_Tarv_SerZulAusf : public tarv::Record<Z_Tarv_SerZulAusf, 7> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppeID() const { return profilgruppe_id_; }
  void SetProfilgruppeID(const Z_ID& value) { Set(1, profilgruppe_id_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The finish.
  Z_ID GetAusfuehrung() const { return ausfuehrung_; }
  void SetAusfuehrung(const Z_ID& value) { Set(3, ausfuehrung_, value); }

  /// Finish kind. Any value is kept.
  int GetKennungAusf() const { return kennung_ausf_; }
  void SetKennungAusf(const int& value) { Set(4, kennung_ausf_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(5, aktiv_, value); }

  /// Flag for the finish-reference table. The getter answers 0 or 1, but the value is stored as it was set.
  int GetVerweisTabelle() const { return verweis_tabelle_ != 0 ? 1 : 0; }
  void SetVerweisTabelle(const int& value) { Set(6, verweis_tabelle_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_id_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID ausfuehrung_ = tarv::kNoEntry;
  int kennung_ausf_ = 0;
  int aktiv_ = 0;
  int verweis_tabelle_ = 0;
};

/// An owning list of `Z_Tarv_SerZulAusf`. They have no key.
class TARV_API Z_Tarv_SerZulAusfListe : public tarv::RecordList<Z_Tarv_SerZulAusfListe, Z_Tarv_SerZulAusf> {};
