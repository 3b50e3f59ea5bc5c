#pragma once

#include "tarv/foundation/Record.h"

/// The header of the defaults that a host gives the new items of one profile group. The values themselves
/// stand in the other `Z_Tarv_Vorbeleg...` records of that group.
class TARV_API Z_Tarv_VorbelegAllg : public tarv::Record<Z_Tarv_VorbelegAllg, 5> {
 public:
  using Record::Record;

  /// The profile group whose defaults these are.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Name; the list's key.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(2, bezeichnung_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(3, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(4, datum_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW bezeichnung_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
};

/// An owning list of `Z_Tarv_VorbelegAllg`. It finds them by `Bezeichnung`.
class TARV_API Z_Tarv_VorbelegAllgListe
    : public tarv::RecordList<Z_Tarv_VorbelegAllgListe, Z_Tarv_VorbelegAllg> {};
