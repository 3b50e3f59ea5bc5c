#pragma once

#include "tarv/foundation/Row.h"

/// The references of a finish-reference table for one maker of roller shutters. `IsEqual` takes the three
/// references for codes of four characters: shorter ones are filled up with leading zeros, and of longer ones
/// only the end counts.
class TARV_API Z_Tarv_VerweistabelleRollladen : public tarv::SubRecord<Z_Tarv_VerweistabelleRollladen> {
 public:
  /// The maker; the list's key.
  Z_LStringW GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_LStringW& value) { hersteller_ = value; }

  /// Reference for the shutter guide.
  Z_LStringW GetRollladenFuehrung() const { return rollladen_fuehrung_; }
  void SetRollladenFuehrung(const Z_LStringW& value) { rollladen_fuehrung_ = value; }

  /// Reference for the shutter box.
  Z_LStringW GetKasten() const { return kasten_; }
  void SetKasten(const Z_LStringW& value) { kasten_ = value; }

  /// Reference for the cover of the box.
  Z_LStringW GetKastenBlende() const { return kasten_blende_; }
  void SetKastenBlende(const Z_LStringW& value) { kasten_blende_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW hersteller_;
  Z_LStringW rollladen_fuehrung_;
  Z_LStringW kasten_;
  Z_LStringW kasten_blende_;
};

/// An owning list of `Z_Tarv_VerweistabelleRollladen`.
class TARV_API Z_Tarv_VerweistabelleRollladenListe
    : public tarv::SubRecordList<Z_Tarv_VerweistabelleRollladenListe, Z_Tarv_VerweistabelleRollladen> {
 public:
  /// The first row of that maker, letter case included; null when there is none.
  Z_Tarv_VerweistabelleRollladen* GetElementByHersteller(const Z_LStringW& hersteller) const;

  /// Merges `source` into this list by maker. Rows that this list lacks are appended and the others are
  /// overwritten; with `three_way`, only those that still equal their row in `base`. Nothing is removed.
  /// False when a list that is needed is null.
  bool DoMerge(const Z_Tarv_VerweistabelleRollladenListe* base,
               const Z_Tarv_VerweistabelleRollladenListe* source, bool three_way);
};
