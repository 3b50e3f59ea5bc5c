/*
 * Describes the fields of Z_Tarv_VorbelegAllg in a table and builds the schema of the class from
 * it.
 */
#include "tarv/defaults_texts/ZTarvVorbelegAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VorbelegAllg::Form {
  using R = Z_Tarv_VorbelegAllg;
  static constexpr Facts kFacts{.name = "Z_Tarv_VorbelegAllg", .table = "TARV_VORBELEGALLG", .tag = "voralg"};
  static constexpr auto kKey = &R::bezeichnung_;
  // The order matches the numbers in the setters: profilgruppe_ is 1 and datum_ is 4.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_VorbelegAllg::kSchema = Describe<Form>();
