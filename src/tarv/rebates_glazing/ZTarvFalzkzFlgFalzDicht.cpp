#include "tarv/rebates_glazing/ZTarvFalzkzFlgFalzDicht.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzFlgFalzDicht::Form {
  using R = Z_Tarv_FalzkzFlgFalzDicht;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzFlgFalzDicht", .table = "TARV_FALZKZFLGFALZDICHT", .tag = "flgfalz"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::falzkz_, "falzkz_id"},
      Field{&R::kennung_dichtung_, "kennung"},
      Field{&R::einstand_, "einstand"},
      Field{&R::profilnr_, "prof1_id"},
      Field{&R::profilnr_eingez_, "prof2_id"},
      Field{&R::profilnr_anextr_, "prof3_id"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_FalzkzFlgFalzDicht::kSchema = Describe<Form>();
