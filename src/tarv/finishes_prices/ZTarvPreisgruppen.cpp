/*
 * Describes a price group to the schema, with its list key, and cleans the finish kind that a
 * caller sets.
 */
#include "tarv/finishes_prices/ZTarvPreisgruppen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_Preisgruppen::Form {
  using R = Z_Tarv_Preisgruppen;
  static constexpr Facts kFacts{.name = "Z_Tarv_Preisgruppen",
                                .table = "TARV_PREISGRUPPEN",
                                .tag = "preisgrp",
                                .bad_child = "Tarv_Preisgruppe-ExchangeClass invalid!"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  // The finish kind is listed twice because its place differs: it is exchanged right after the
  // manufacturer, but archived after the two names. NotArchived keeps the first entry from
  // archiving it a second time.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::kennung_, "kennung"}.Coded(ValidateKennung).NotArchived(),
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::kennung_}.Coded(ValidateKennung),
      kModDate,
  };
};

constinit const Schema Z_Tarv_Preisgruppen::kSchema = Describe<Form>();

// The code is cleaned before Set stores it, so 7 is stored as 0.
void Z_Tarv_Preisgruppen::SetKennung(const int& value) { Set(4, kennung_, ValidateKennung(value)); }
