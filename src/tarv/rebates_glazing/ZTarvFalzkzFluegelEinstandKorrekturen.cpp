/*
 * Describes the two measures of a sash overlap correction in the order in which a row lists them,
 * without column names, as the row names no table.
 */
#include "tarv/rebates_glazing/ZTarvFalzkzFluegelEinstandKorrekturen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzFluegelEinstandKorrekturen::Form {
  using R = Z_Tarv_FalzkzFluegelEinstandKorrekturen;
  static constexpr Facts kFacts{.name = "Z_Tarv_FalzkzFluegelEinstandKorrekturen", .oldest_list_version = 0};
  static constexpr Table kFields{
      Field{&R::bis_feld_mass_},
      Field{&R::korrektur_mass_},
  };
};

constinit const Schema Z_Tarv_FalzkzFluegelEinstandKorrekturen::kSchema = Describe<Form>();
