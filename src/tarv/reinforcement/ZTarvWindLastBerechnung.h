#pragma once

#include "tarv/foundation/Row.h"

/// The frame deflection and the design wind load that go with one wind-load code.
class TARV_API Z_Tarv_WindlastBerechnung : public tarv::SubRecord<Z_Tarv_WindlastBerechnung> {
 public:
  /// Wind-load code.
  Z_LStringW GetWindlastKennung() const { return windlast_kennung_; }
  void SetWindlastKennung(const Z_LStringW& value) { windlast_kennung_ = value; }

  /// Wind-load index. It has no setter: only loading and copying change it.
  int GetWindlastIndex() const { return windlast_index_; }

  /// Frame deflection.
  int GetRahmendurchbiegung() const { return rahmendurchbiegung_; }
  void SetRahmendurchbiegung(const int& value) { rahmendurchbiegung_ = value; }

  /// Design wind load.
  int GetBemessungswindlast() const { return bemessungswindlast_; }
  void SetBemessungswindlast(const int& value) { bemessungswindlast_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW windlast_kennung_;
  int windlast_index_ = 0;
  int rahmendurchbiegung_ = 0;
  int bemessungswindlast_ = 0;
};

/// An owning list of `Z_Tarv_WindlastBerechnung`.
class TARV_API Z_Tarv_WindlastBerechnungListe
    : public tarv::SubRecordList<Z_Tarv_WindlastBerechnungListe, Z_Tarv_WindlastBerechnung> {};
