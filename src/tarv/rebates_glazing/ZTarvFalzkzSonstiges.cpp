/*
 * Ties the reinforcement, aluminium profile and roller shutter measures to the columns of their
 * table and builds the record's schema from them.
 */
#include "tarv/rebates_glazing/ZTarvFalzkzSonstiges.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzSonstiges::Form {
  using R = Z_Tarv_FalzkzSonstiges;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzSonstiges", .table = "TARV_FALZKZSONSTIGES", .tag = "sofalz", .version = 2};
  // The column numbers do not follow the order of the entries: mass8, which counts from version 2
  // on, stands between mass5 and mass6.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::falzkz_, "falzkz_id"},
      Field{&R::vst_haupt_, "mass1"},
      Field{&R::vst_aussen_, "mass2"},
      Field{&R::vst_innen_, "mass3"},
      Field{&R::vst_zusatz_, "mass4"},
      Field{&R::einst_alu_prof_, "mass5"},
      Field{&R::einst_alu_prof_fib_, "mass8"}.Since(2),
      Field{&R::montagemass_rol_, "mass6"},
      Field{&R::blend_lichtzugabe_, "mass7"},
      Field{&R::dicht_option_, "prof1_id"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_FalzkzSonstiges::kSchema = Describe<Form>();
