#include "tarv/rebates_glazing/ZTarvFalzkzBldFalzDicht.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzBldFalzDicht::Form {
  using R = Z_Tarv_FalzkzBldFalzDicht;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzBldFalzDicht", .table = "TARV_FALZKZBLDFALZDICHT", .tag = "bldfalz"};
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

constinit const Schema Z_Tarv_FalzkzBldFalzDicht::kSchema = Describe<Form>();
