#include "tarv/rebates_glazing/ZTarvFalzkzBldFalzMass.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzBldFalzMass::Form {
  using R = Z_Tarv_FalzkzBldFalzMass;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzBldFalzMass", .table = "TARV_FALZKZBLDFALZMASS", .tag = "bldfmass"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::falzkz_, "falzkz_id"},
      Field{&R::falzhoehe_bld_, "mass1"},
      Field{&R::falzhoehe_formel_, "mass2"},
      Field{&R::falzhoehe_flg_, "mass3"},
      Field{&R::lage_falz_, "mass4"},
      Field{&R::falztiefe_, "mass5"},
      Field{&R::online_, "online"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_FalzkzBldFalzMass::kSchema = Describe<Form>();
