#pragma once

#include "tarv/foundation/Row.h"

/// A length in which the bars of a profile are stocked.
/// `IsEqual` allows the length a tolerance of (|length| + 1) × 1e-13.
class TARV_API Z_Tarv_Stangenlaengen_Optimierung : public tarv::SubRecord<Z_Tarv_Stangenlaengen_Optimierung> {
 public:
  /// Length of the bar; the list's key.
  double GetStangenlaenge() const { return stangenlaenge_; }
  void SetStangenlaenge(const double& value) { stangenlaenge_ = value; }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { aktiv_ = value; }

  /// Order code for bars of this length.
  Z_LStringW GetBestellcode() const { return bestellcode_; }
  void SetBestellcode(const Z_LStringW& value) { bestellcode_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  double stangenlaenge_ = 0;
  int aktiv_ = 0;
  Z_LStringW bestellcode_;
};

/// An owning list of `Z_Tarv_Stangenlaengen_Optimierung`.
class TARV_API Z_Tarv_Stangenlaengen_OptimierungListe
    : public tarv::SubRecordList<Z_Tarv_Stangenlaengen_OptimierungListe, Z_Tarv_Stangenlaengen_Optimierung> {
 public:
  /// The first row of this length, within the row's tolerance, or null.
  Z_Tarv_Stangenlaengen_Optimierung* GetElementByKey(const double& length) const;
};
