/*
 * Describes the table of additional profiles, whose conditions mostly live in one slot array
 * instead of separate columns.
 */
#include "tarv/sashes/ZTarvSerFlgZusProf.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgZusProf::Form {
  using R = Z_Tarv_SerFlgZusProf;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlgZusProf", .table = "TARV_SERFLGZUSPROF", .tag = "serfzup", .version = 2};
  // The slot array is listed twice, as a field without a column name and as the closing blob.
  // Montageart belongs to version 2 onwards, so version 1 data has none.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::lfd_nr_, "nr"},
      Field{&R::profilart_, "art"},
      Field{&R::profile_, "prof1_id"},
      Field{&R::formel_, "formel"},
      Field{&R::online_, "online"},
      Field{&R::int_values_},
      Field{&R::montageart_, "montageart"}.Since(2),
      kModDate,
      SlotsBlob(&R::int_values_),
  };
};

constinit const Schema Z_Tarv_SerFlgZusProf::kSchema = Describe<Form>();
