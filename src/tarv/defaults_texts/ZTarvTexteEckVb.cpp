/*
 * Describes the corner joint texts as a table of members and field names, and builds their schema
 * from it.
 */
#include "tarv/defaults_texts/ZTarvTexteEckVb.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

// Nested in the class, because the table takes pointers to its private members.
struct Z_Tarv_TexteEckVb::Form {
  using R = Z_Tarv_TexteEckVb;
  static constexpr Facts kFacts{.name = "Z_Tarv_TexteEckVb",
                                .table = "TARV_TEXTEECKVB",
                                .tag = "txtecken",
                                .bad_child = "Tarv_TexteEckVb-Class invalid!"};
  static constexpr auto kKey = &R::bezeichnung_;
  // Positions count from the own id at 0, so SetBezug passes 2 and SetSkizzennr passes 6.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::bezug_, "kennung"},
      Field{&R::bezugkennung_, "kennz"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::red_glas_einstand_, "glaseinst"},
      Field{&R::skizzennr_, "skizze"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_TexteEckVb::kSchema = Describe<Form>();
