/*
 * Ties a record of arch defaults to its table columns and turns that description into the constant
 * kSchema.
 */
#include "tarv/defaults_texts/ZTarvVorbelegBogen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VorbelegBogen::Form {
  using R = Z_Tarv_VorbelegBogen;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VorbelegBogen", .table = "TARV_VORBELEGBOGEN", .tag = "vorbog"};
  // The order follows the setters' numbers, from 1 for profilgruppe_ to 5 for
  // zugbiegeteil_gerade_.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::rund_bogen_alsu_, "flag1"},
      Field{&R::zul_toleranz_winkel_, "mass1"},
      Field{&R::zugbiegeteil_ge_bogen_, "mass2"},
      Field{&R::zugbiegeteil_gerade_, "mass3"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_VorbelegBogen::kSchema = Describe<Form>();
