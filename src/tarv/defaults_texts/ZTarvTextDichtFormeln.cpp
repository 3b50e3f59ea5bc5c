/*
 * Lists the fields of Z_Tarv_TextDichtFormeln in a table, from which Describe builds the schema of
 * the class.
 */
#include "tarv/defaults_texts/ZTarvTextDichtFormeln.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_TextDichtFormeln::Form {
  using R = Z_Tarv_TextDichtFormeln;
  static constexpr Facts kFacts{.name = "Z_Tarv_TextDichtFormeln",
                                .table = "TARV_TEXTDICHTFORMELN",
                                .tag = "txtformel",
                                .null_list_item = "Tarv_TextDichtFormelListe-ExchangeClass invalid!",
                                .bad_child = "Tarv_TextDichtFormel-Class invalid!"};
  static constexpr auto kKey = &R::bezeichnung_;
  // The setters pass a field's position in this table to Set: the own id is 0 and bezeichnung_ is
  // 3. A change of order has to be made in both places.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::bezug_, "kennung"},
      Field{&R::bezeichnung_, "langbez"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_TextDichtFormeln::kSchema = Describe<Form>();
