#include "tarv/rebates_glazing/ZTarvFalzkzAusFalz.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzAusFalz::Form {
  using R = Z_Tarv_FalzkzAusFalz;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzAusFalz", .table = "TARV_FALZKZAUSFALZ", .tag = "ausfalz", .version = 2};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::falzkz_, "falzkz_id"},
      Field{&R::einst_kopp_, "einstand"},
      Field{&R::online_, "online"},
      Field{&R::dichtung1_eingez_, "prof1_id"}.Since(2),
      Field{&R::dichtung1_anextr_, "prof2_id"}.Since(2),
      Field{&R::dichtung2_eingez_, "prof3_id"}.Since(2),
      Field{&R::dichtung2_anextr_, "prof4_id"}.Since(2),
      kModDate,
  };
};

constinit const Schema Z_Tarv_FalzkzAusFalz::kSchema = Describe<Form>();
