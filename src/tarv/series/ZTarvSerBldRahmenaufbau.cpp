/*
 * Builds the constant schema that ties the members of a frame build-up row to their external names
 * and versions.
 */
#include "tarv/series/ZTarvSerBldRahmenaufbau.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerBldRahmenaufbau::Form {
  using R = Z_Tarv_SerBldRahmenaufbau;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerBldRahmenaufbau",
                                .table = "TARV_SERBLDRAHMENAUFBAU",
                                .tag = "serbauf",
                                .version = 2};
  // The members stand in the order of the setter numbers 1 to 11. Since(2) ties flag_kopplung_ to
  // version 2, so data of version 1 does not hold it.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_bld_, "serbld_id"},
      Field{&R::lfdnr_, "nr"},
      Field{&R::verwendung_, "flag"},
      Field{&R::profile_, "prof_id"},
      Field{&R::lage_, "lage"},
      Field{&R::anschlusslu_, "anschn"},
      Field{&R::anschlussro_, "abschn"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::flag_kopplung_, "flag"}.Since(2),
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerBldRahmenaufbau::kSchema = Describe<Form>();
