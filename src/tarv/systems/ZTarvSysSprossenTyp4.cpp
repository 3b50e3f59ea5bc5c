/*
 * Ties the type 4 bar record to its table: `Form` pairs members with column names, and `Describe`
 * makes the schema from it.
 */
#include "tarv/systems/ZTarvSysSprossenTyp4.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysSprossenTyp4::Form {
  using R = Z_Tarv_SysSprossenTyp4;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysSprossenTyp4", .table = "TARV_SYSSPROSSENTYP4", .tag = "spr4"};
  // The two `as_values` members are listed without a column name, and `SlotsBlob` takes both
  // together.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::variante_, "sprvar_id"},
      Field{&R::spross_prof_aus_, "prof1_id"},
      Field{&R::spross_prof_inn_, "prof2_id"},
      Field{&R::as_values_},
      Field{&R::as_values_inn_},
      kModDate,
      SlotsBlob(&R::as_values_, &R::as_values_inn_),
  };
};

constinit const Schema Z_Tarv_SysSprossenTyp4::kSchema = Describe<Form>();
