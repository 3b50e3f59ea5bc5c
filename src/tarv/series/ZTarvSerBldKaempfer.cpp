/*
 * Describes how the record of a frame's mullion and transom maps to its table, through the one
 * constant kSchema.
 */
#include "tarv/series/ZTarvSerBldKaempfer.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerBldKaempfer::Form {
  using R = Z_Tarv_SerBldKaempfer;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerBldKaempfer", .table = "TARV_SERBLDKAEMPFER", .tag = "serkae"};
  // The identifiers follow the setter numbers 1 to 5; the 48 slots continue as 6 to 53.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_bld_, "serbld_id"},
      Field{&R::pfosten_, "prof1_id"},
      Field{&R::riegel_, "prof2_id"},
      Field{&R::as_values_},
      kModDate,
      SlotsBlob(&R::as_values_),
  };
};

constinit const Schema Z_Tarv_SerBldKaempfer::kSchema = Describe<Form>();
