/*
 * Maps the glass formula of a profile to its table columns, including two sets of factor and fixed
 * dimensions.
 */
#include "tarv/profiles/ZTarvProfFormelGlas.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfFormelGlas::Form {
  using R = Z_Tarv_ProfFormelGlas;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfFormelGlas", .table = "TARV_PROFFORMELGLAS", .tag = "prfglas"};
  // The two sets stand apart: mass1 to mass3 are positions 5 to 7, mass4 to mass6 positions 10 to
  // 12, after the online texts. The setters pass the same numbers to Set, so change both together.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::eckvb1_, "anschn"},
      Field{&R::eckvb2_, "abschn"},
      Field{&R::zus_zug_fak_, "mass1"},
      Field{&R::bis_zug_fix_mass_, "mass2"},
      Field{&R::ab_zug_fix_mass_, "mass3"},
      Field{&R::onlinewaag_, "online"},
      Field{&R::onlinesenk_, "online1"},
      Field{&R::zus_zug_fak_sz_, "mass4"},
      Field{&R::bis_zug_fix_mass_sz_, "mass5"},
      Field{&R::ab_zug_fix_mass_sz_, "mass6"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_ProfFormelGlas::kSchema = Describe<Form>();
