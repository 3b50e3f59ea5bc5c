/*
 * Ties the type 6 bar record to its table through `Form`, from which `Describe` makes the schema.
 */
#include "tarv/systems/ZTarvSysSprossenTyp6.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysSprossenTyp6::Form {
  using R = Z_Tarv_SysSprossenTyp6;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysSprossenTyp6", .table = "TARV_SYSSPROSSENTYP6", .tag = "spr6"};
  // The fields between `kOwnId` and `kModDate` stand in the order of the setters' numbers, 1 to 4.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::variante_, "sprvar_id"},
      Field{&R::sprossen_profile_, "prof1_id"},
      Field{&R::sprosse_im_glas_, "sprosse"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SysSprossenTyp6::kSchema = Describe<Form>();
