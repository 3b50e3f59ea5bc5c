/*
 * Supplies the column layout and table facts from which the record's schema is made. Because the
 * schema is constinit, it is ready before any dynamic initialiser runs, whatever the link order.
 */
#include "tarv/sashes/ZTarvSerFlgZulVGlasVar.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgZulVGlasVar::Form {
  using R = Z_Tarv_SerFlgZulVGlasVar;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlgZulVGlasVar", .table = "TARV_SERFLGZULVGLASVAR", .tag = "servgvar"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::vglasvar_, "vgvar_id"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerFlgZulVGlasVar::kSchema = Describe<Form>();
