/*
 * Ties a record of default finishes to its table columns and turns that description into the
 * constant kSchema.
 */
#include "tarv/defaults_texts/ZTarvVorbelegAusfuehrung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VorbelegAusfuehrung::Form {
  using R = Z_Tarv_VorbelegAusfuehrung;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VorbelegAusfuehrung", .table = "TARV_VORBELEGAUSFUEHRUNG", .tag = "vorausf"};
  // The order follows the setters' numbers: 1 to 4 for the ids, then 5 to 10 for the six slots.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::ausf_dichtung_, "ausftab1_id"},
      Field{&R::ausf_sonderteil_, "ausftab2_id"},
      Field{&R::ausf_schiene_, "ausftab3_id"},
      Field{&R::ausf_values_},
      kModDate,
      SlotsBlob(&R::ausf_values_),
  };
};

constinit const Schema Z_Tarv_VorbelegAusfuehrung::kSchema = Describe<Form>();
