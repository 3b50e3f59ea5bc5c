#pragma once

#include "tarv/foundation/Row.h"

/// A limit on the glass thickness in a sash reinforcement diagram.
class TARV_API Z_Tarv_GlasdickenBegrenzung : public tarv::SubRecord<Z_Tarv_GlasdickenBegrenzung> {
 public:
  /// Glass thickness.
  int GetGlasdicke() const { return glasdicke_; }
  void SetGlasdicke(const int& value) { glasdicke_ = value; }

  /// Remark.
  Z_LStringW GetBemerkung() const { return bemerkung_; }
  void SetBemerkung(const Z_LStringW& value) { bemerkung_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int glasdicke_ = 0;
  Z_LStringW bemerkung_;
};

/// An owning list of `Z_Tarv_GlasdickenBegrenzung`.
class TARV_API Z_Tarv_GlasdickenBegrenzungListe
    : public tarv::SubRecordList<Z_Tarv_GlasdickenBegrenzungListe, Z_Tarv_GlasdickenBegrenzung> {};
