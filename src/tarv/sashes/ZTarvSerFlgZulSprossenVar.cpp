/*
 * Ties the record's members to the columns of its table, and Describe turns that list into the
 * schema. No column here is packed or limited to a version, so the record needs no blob methods.
 */
#include "tarv/sashes/ZTarvSerFlgZulSprossenVar.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgZulSprossenVar::Form {
  using R = Z_Tarv_SerFlgZulSprossenVar;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlgZulSprossenVar", .table = "TARV_SERFLGZULSPROSSENVAR", .tag = "serspr"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::system_, "sprvar_id"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerFlgZulSprossenVar::kSchema = Describe<Form>();
