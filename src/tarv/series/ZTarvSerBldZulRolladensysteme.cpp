/*
 * Builds the constant schema of a roller-shutter system permitted with a frame, from three
 * identifiers, three texts and the active flag.
 */
#include "tarv/series/ZTarvSerBldZulRolladensysteme.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerBldZulRolladensysteme::Form {
  using R = Z_Tarv_SerBldZulRolladensysteme;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerBldZulRolladensysteme",
                                .table = "TARV_SERBLDZULROLLADENSYSTEME",
                                .tag = "serzurol",
                                .version = 2};
  // The order is that of the setter numbers 1 to 7, not of age: the manufacturer is number 4,
  // though it came with version 2.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_bld_, "serbld_id"},
      Field{&R::rollladen_hersteller_, "herst"}.Since(2),
      Field{&R::rolladensystem_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerBldZulRolladensysteme::kSchema = Describe<Form>();
