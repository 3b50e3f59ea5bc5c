/*
 * Describes how a finish group maps to its exchange columns and archive, and limits its technical
 * code. The setter and the table entry share one check, so both apply the same range.
 */
#include "tarv/finishes_prices/ZTarvAusfGruppen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// Both ends belong to the range: 1 and 14 stay, while 15 becomes 0.
int ValidateTechnKennung(const int& code) { return KeepRange<1, 14>(code); }

}  // namespace

struct Z_Tarv_AusfGruppen::Form {
  using R = Z_Tarv_AusfGruppen;
  static constexpr Facts kFacts{.name = "Z_Tarv_AusfGruppen",
                                .table = "TARV_AUSFGRUPPEN",
                                .tag = "ausfgrp",
                                .bad_child = "Tarv_AusfGruppe-Class invalid!"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::techn_kennung_, "kennung"}.Coded(ValidateTechnKennung),
      Field{&R::trennzeichen_farbe_, "trennz"},
      Field{&R::bestellcode_, "bestcode"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_AusfGruppen::kSchema = Describe<Form>();

void Z_Tarv_AusfGruppen::SetTechnKennung(const int& value) {
  // Position 4 in the changed-field set stands for this code. The check runs first, so the value
  // compared and stored is already in range.
  Set(4, techn_kennung_, ValidateTechnKennung(value));
}
