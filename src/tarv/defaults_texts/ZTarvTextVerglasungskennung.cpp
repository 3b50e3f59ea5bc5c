/*
 * Builds the schema of Z_Tarv_TextVerglasungskennung from a table that pairs its members with
 * field names.
 */
#include "tarv/defaults_texts/ZTarvTextVerglasungskennung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_TextVerglasungskennung::Form {
  using R = Z_Tarv_TextVerglasungskennung;
  static constexpr Facts kFacts{.name = "Z_Tarv_TextVerglasungskennung",
                                .table = "TARV_TEXTVERGLASUNGSKENNUNG",
                                .tag = "txtvglaskennung",
                                .bad_child = "Tarv_TextVerglasungskennung-Class invalid!"};
  static constexpr auto kKey = &R::bezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::bezug_, "kennung"},
      Field{&R::bezeichnung_, "langbez"},
      kModDate,
  };
};

// constinit rejects a schema that would need code to run at start-up, so other static objects can
// use it during their own initialisation.
constinit const Schema Z_Tarv_TextVerglasungskennung::kSchema = Describe<Form>();
