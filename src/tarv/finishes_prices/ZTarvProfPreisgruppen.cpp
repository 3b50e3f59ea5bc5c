/*
 * Lists the fields of a profile price, in order, for the record's schema.
 */
#include "tarv/finishes_prices/ZTarvProfPreisgruppen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfPreisgruppen::Form {
  using R = Z_Tarv_ProfPreisgruppen;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfPreisgruppen", .table = "TARV_PROFPREISGRUPPEN", .tag = "prfpreis"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::preisgruppe_, "preisgrp_id"},
      Field{&R::ausf_art_, "farbkz"},
      Field{&R::rabattgruppe_, "rabgrp_id"},
      Field{&R::preis_, "preis"},
      kModDate,
  };
};

// constinit makes the compiler reject a table that cannot be evaluated at compile time, so the
// schema is ready before any dynamic initialisation runs.
constinit const Schema Z_Tarv_ProfPreisgruppen::kSchema = Describe<Form>();
