/*
 * Lists the fields of a seal assignment in order, from which the schema is built, and keeps one
 * archive place filled with 0.
 */
#include "tarv/finishes_prices/ZTarvProfAusfDichtVar.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// Ignores its argument, so the reserved place is 0 whatever it is given; a 7 also becomes 0.
int AlwaysZero(const int&) { return 0; }

}  // namespace

struct Z_Tarv_ProfAusfDichtVar::Form {
  using R = Z_Tarv_ProfAusfDichtVar;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfAusfDichtVar", .table = "TARV_PROFAUSFDICHTVAR", .tag = "prfdicht"};
  // An entry without a name has a place in the archive only. The entry for reserved_ has to stay
  // although no accessor uses it: without it, what follows would move up one place and no longer
  // match archives already written.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::ausfuehrung_nr_, "ausftab_id"},
      Field{&R::dichtungs_variante_, "zuord"},
      Field{&R::dichtung1_, "prof1_id"},
      Field{&R::ausfuehrung1_, "ausftab1_id"},
      Field{&R::dichtung2_, "prof2_id"},
      Field{&R::ausfuehrung2_, "ausftab2_id"},
      Field{&R::dichtung3_, "prof3_id"},
      Field{&R::ausfuehrung3_, "ausftab3_id"},
      Field{&R::dichtung4_, "prof4_id"},
      Field{&R::ausfuehrung4_, "ausftab4_id"},
      Field{&R::bestell_code_, "bestcode"},
      Field{&R::steuer_code_, "kennung"},
      Field{&R::steuer_code_ausf_, "ausftab5_id"},
      Field{&R::dtn_, "nr"},
      Field{&R::preis_gruppe_, "preisgrp_id"},
      Field{&R::verglasungs_tabelle_, "vgtab_id"},
      Field{&R::bestellnummer_, "bestnr"},
      Field{&R::preis_berechnung_},
      Field{&R::free_date_},
      Field{&R::free_zid_},
      Field{&R::free_status_},
      Field{&R::reserved_}.Coded(AlwaysZero),
      kModDate,
  };
};

constinit const Schema Z_Tarv_ProfAusfDichtVar::kSchema = Describe<Form>();
