#pragma once

#include "tarv/foundation/Row.h"

/// The factor by which the frame U-value (Uf) is corrected for one infill thickness.
class TARV_API Z_Tarv_UfKorrekturFaktoren : public tarv::SubRecord<Z_Tarv_UfKorrekturFaktoren> {
 public:
  /// Infill thickness.
  int GetFuellungsDicke() const { return fuellungs_dicke_; }
  void SetFuellungsDicke(const int& value) { fuellungs_dicke_ = value; }

  /// Correction factor.
  double GetKorrekturFaktor() const { return korrektur_faktor_; }
  void SetKorrekturFaktor(const double& value) { korrektur_faktor_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int fuellungs_dicke_ = 0;
  double korrektur_faktor_ = 0;
};

/// An owning list of `Z_Tarv_UfKorrekturFaktoren`.
class TARV_API Z_Tarv_UfKorrekturFaktorenListe
    : public tarv::SubRecordList<Z_Tarv_UfKorrekturFaktorenListe, Z_Tarv_UfKorrekturFaktoren> {};
