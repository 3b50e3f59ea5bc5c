/*
 * Describes a record whose texts stand in one array of slots, and builds its schema.
 */
#include "tarv/defaults_texts/ZTarvVorbelegAnschl.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VorbelegAnschl::Form {
  using R = Z_Tarv_VorbelegAnschl;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VorbelegAnschl", .table = "TARV_VORBELEGANSCHL", .tag = "vorans"};
  // The 37 slots take the positions 2 to 38, so the setter of slot 36 passes 38 to SetSlot.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::anschl_values_},  // The archive holds the texts themselves, and no blob.
      kModDate,
      SlotsBlob(&R::anschl_values_),
  };
};

constinit const Schema Z_Tarv_VorbelegAnschl::kSchema = Describe<Form>();
