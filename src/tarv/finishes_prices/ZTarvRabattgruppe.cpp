/*
 * Describes the record's table and columns at compile time, as the `kSchema` that shared record
 * code works from.
 */
#include "tarv/finishes_prices/ZTarvRabattgruppe.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_Rabattgruppe::Form {
  using R = Z_Tarv_Rabattgruppe;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_Rabattgruppe", .table = "TARV_RABATTGRUPPE", .tag = "rabattgrp"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  // The setters pass these positions to `Set`: `kOwnId` is 0, so `prozent` is 4. Reordering must
  // change both.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::prozentsatz_, "prozent"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_Rabattgruppe::kSchema = Describe<Form>();
