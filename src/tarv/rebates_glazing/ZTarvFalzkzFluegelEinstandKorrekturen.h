#pragma once

#include "tarv/foundation/Row.h"

/// A correction of the sash overlap, for fields up to a certain size.
class TARV_API Z_Tarv_FalzkzFluegelEinstandKorrekturen
    : public tarv::SubRecord<Z_Tarv_FalzkzFluegelEinstandKorrekturen> {
 public:
  /// The field size up to which it applies.
  double GetBisFeldMass() const { return bis_feld_mass_; }
  void SetBisFeldMass(const double& value) { bis_feld_mass_ = value; }

  /// The correction.
  double GetKorrekturMass() const { return korrektur_mass_; }
  void SetKorrekturMass(const double& value) { korrektur_mass_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  double bis_feld_mass_ = 0;
  double korrektur_mass_ = 0;
};

/// An owning list of `Z_Tarv_FalzkzFluegelEinstandKorrekturen`.
class TARV_API Z_Tarv_FalzkzFluegelEinstandKorrekturenListe
    : public tarv::SubRecordList<Z_Tarv_FalzkzFluegelEinstandKorrekturenListe,
                                 Z_Tarv_FalzkzFluegelEinstandKorrekturen> {};
