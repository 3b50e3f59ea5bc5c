/*
 * Ties the fields of the glass rebate record to the columns of its table and builds from them the
 * schema that the class declares.
 */
#include "tarv/rebates_glazing/ZTarvFalzkzGlasFalz.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzGlasFalz::Form {
  using R = Z_Tarv_FalzkzGlasFalz;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzGlasFalz", .table = "TARV_FALZKZGLASFALZ", .tag = "glasfalz"};
  // The column names mass1 to mass8 do not say which measure they hold, so two swapped names would
  // still compile and quietly exchange two measures.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::falzkz_, "falzkz_id"},
      Field{&R::falzhoehe_glas_, "mass1"},
      Field{&R::falzhoehe_formel_, "mass2"},
      Field{&R::einst_glas_, "mass3"},
      Field{&R::einst_glas_red_, "mass4"},
      Field{&R::einst_glas_dicht_, "mass5"},
      Field{&R::einst_glasleiste_inn_, "mass6"},
      Field{&R::einst_glasleiste_aus_, "mass7"},
      Field{&R::falztiefe_, "mass8"},
      Field{&R::online_, "online"},
      Field{&R::dichtung_eingez_, "prof1_id"},
      Field{&R::dichtung_anextr_, "prof2_id"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_FalzkzGlasFalz::kSchema = Describe<Form>();
