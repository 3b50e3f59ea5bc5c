#pragma once

#include "tarv/systems/BarWithEndTexts.h"

/// The bars of a glazing-bar variant of type 1: one profile with its end texts.
class TARV_API Z_Tarv_SysSprossenTyp1 : public tarv::BarWithEndTexts<Z_Tarv_SysSprossenTyp1, 28> {
 public:
  using BarWithEndTexts::BarWithEndTexts;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The glazing-bar variant that the row belongs to.
  Z_ID GetVariante() const { return variante_; }
  void SetVariante(const Z_ID& value) { Set(2, variante_, value); }

  /// The bar's profile.
  Z_ID GetProfile() const { return profile_; }
  void SetProfile(const Z_ID& value) { Set(3, profile_, value); }

  /// The bar's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValues(const int& slot) const { return as_values_.Get(slot); }
  void SetASValues(const int& slot, const Z_LStringW& value) { as_values_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesAnzahl() const { return EndTexts::NamedCount(); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_String_Array& slots) { as_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID variante_ = tarv::kNoEntry;
  Z_ID profile_ = tarv::kNoEntry;
};

/// An owning list of `Z_Tarv_SysSprossenTyp1`. They have no key.
class TARV_API Z_Tarv_SysSprossenTyp1Liste
    : public tarv::RecordList<Z_Tarv_SysSprossenTyp1Liste, Z_Tarv_SysSprossenTyp1> {};
