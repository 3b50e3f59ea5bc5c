/*
 * Builds the compile-time schema for a record that joins a bar profile with a frame profile.
 */
#include "tarv/systems/ZTarvSysSprossenTyp3.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysSprossenTyp3::Form {
  using R = Z_Tarv_SysSprossenTyp3;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysSprossenTyp3", .table = "TARV_SYSSPROSSENTYP3", .tag = "spr3"};
  // prof2_id holds the frame profile here, not an inside profile as in type 2. einstand_rahmen_
  // has no entry, so the schema doesn't cover it.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::variante_, "sprvar_id"},
      Field{&R::sprossen_profile_, "prof1_id"},
      Field{&R::rahmen_profile_, "prof2_id"},
      Field{&R::as_values_},
      Field{&R::as_values_rahmen_},
      kModDate,
      SlotsBlob(&R::as_values_, &R::as_values_rahmen_),
  };
};

constinit const Schema Z_Tarv_SysSprossenTyp3::kSchema = Describe<Form>();
