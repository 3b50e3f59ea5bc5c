#pragma once

#include "tarv/foundation/Record.h"

/// A named discount for one profile group.
class TARV_API Z_Tarv_Rabattgruppe : public tarv::Record<Z_Tarv_Rabattgruppe, 5> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(2, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  /// The discount in per cent.
  double GetProzentsatz() const { return prozentsatz_; }
  void SetProzentsatz(const double& value) { Set(4, prozentsatz_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  double prozentsatz_ = 0;
};

/// An owning list of `Z_Tarv_Rabattgruppe`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_RabattgruppeListe
    : public tarv::RecordList<Z_Tarv_RabattgruppeListe, Z_Tarv_Rabattgruppe> {};
