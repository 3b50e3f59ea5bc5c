/*
 * Maps the seal formula of a profile to its table columns, with no kKey, since these records have
 * no key.
 */
#include "tarv/profiles/ZTarvProfFormelDicht.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfFormelDicht::Form {
  using R = Z_Tarv_ProfFormelDicht;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfFormelDicht", .table = "TARV_PROFFORMELDICHT", .tag = "prfdicht"};
  // Some column names say little about the field, so keep the pairing: dicht_ecke_ is a profile
  // identifier in prof1_id, and verb_waag_ goes to anschn. Positions 1 to 12 match the setters'
  // Set numbers.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::typnummer_, "nr"},
      Field{&R::dicht_ecke_, "prof1_id"},
      Field{&R::mass_waag_, "mass1"},
      Field{&R::mass_senk_, "mass2"},
      Field{&R::verb_waag_, "anschn"},
      Field{&R::verb_senk_, "abschn"},
      Field{&R::dichtwaag_, "flag1"},
      Field{&R::dichtsenk_, "flag2"},
      Field{&R::dicht_rahm_, "flag3"},
      Field{&R::online_, "online"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_ProfFormelDicht::kSchema = Describe<Form>();
