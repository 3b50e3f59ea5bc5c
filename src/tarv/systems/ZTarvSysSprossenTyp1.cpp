/*
 * Ties the record's private members to table columns: the nested Form holds the mapping, and
 * Describe turns it into kSchema at compile time.
 */
#include "tarv/systems/ZTarvSysSprossenTyp1.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysSprossenTyp1::Form {
  using R = Z_Tarv_SysSprossenTyp1;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysSprossenTyp1", .table = "TARV_SYSSPROSSENTYP1", .tag = "spr1"};
  // as_values_ has no column name; SlotsBlob takes it too.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::variante_, "sprvar_id"},
      Field{&R::profile_, "prof1_id"},
      Field{&R::as_values_},
      kModDate,
      SlotsBlob(&R::as_values_),
  };
};

constinit const Schema Z_Tarv_SysSprossenTyp1::kSchema = Describe<Form>();
