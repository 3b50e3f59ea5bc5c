/*
 * Builds the compile-time schema for a bar record with three profiles and three text arrays.
 */
#include "tarv/systems/ZTarvSysSprossenTyp2.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysSprossenTyp2::Form {
  using R = Z_Tarv_SysSprossenTyp2;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysSprossenTyp2", .table = "TARV_SYSSPROSSENTYP2", .tag = "spr2"};
  // The order differs from the setters' numbers: profil_inn_ comes fifth here, but its setter
  // passes 28 because the outside texts take 4 to 27.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::variante_, "sprvar_id"},
      Field{&R::profil_aus_, "prof1_id"},
      Field{&R::profil_inn_, "prof2_id"},
      Field{&R::profil_steg_, "prof3_id"},
      Field{&R::as_values_aus_},
      Field{&R::as_values_inn_},
      Field{&R::as_values_steg_},
      kModDate,
      SlotsBlob(&R::as_values_aus_, &R::as_values_inn_, &R::as_values_steg_),
  };
};

constinit const Schema Z_Tarv_SysSprossenTyp2::kSchema = Describe<Form>();
