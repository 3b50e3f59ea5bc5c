/*
 * Lists the fields of a profile in one finish, in order, and builds the schema from them at
 * compile time.
 */
#include "tarv/finishes_prices/ZTarvProfAusfuehrungTab.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfAusfuehrungTab::Form {
  using R = Z_Tarv_ProfAusfuehrungTab;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfAusfuehrungTab", .table = "TARV_PROFAUSFUEHRUNGTAB", .tag = "prfausf"};
  // Exchange names are particular to each table: "ausftab1_id" is the control code's finish here,
  // but the first seal's finish in Z_Tarv_ProfAusfDichtVar. The free date and identifier have no
  // name, so they stay out of the exchange.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::ausfuehrung_nr_, "ausftab_id"},
      Field{&R::ausf_art_, "farbkz"},
      Field{&R::ausf_code_, "kennz"},
      Field{&R::steuer_code_, "kennung"},
      Field{&R::steuer_code_ausf_, "ausftab1_id"},
      Field{&R::dtn_, "nr"},
      Field{&R::bestellnummer_, "bestnr"},
      Field{&R::preis_gruppe_, "preisgrp_id"},
      Field{&R::anz_dicht_varianten_, "anzahl"},
      Field{&R::preis_berechnung_, "preisber"},
      Field{&R::free_date_},
      Field{&R::free_zid_},
      Field{&R::farb_merkmale_, "merkmale"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_ProfAusfuehrungTab::kSchema = Describe<Form>();
