/*
 * Declares which member fills which column for the systems allowed with a sash. Form is nested in
 * the record class, which is what lets it take pointers to the private members.
 */
#include "tarv/sashes/ZTarvSerFlgZulSysteme.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgZulSysteme::Form {
  using R = Z_Tarv_SerFlgZulSysteme;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlgZulSysteme", .table = "TARV_SERFLGZULSYSTEME", .tag = "sersys"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::system_, "system_id"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerFlgZulSysteme::kSchema = Describe<Form>();
