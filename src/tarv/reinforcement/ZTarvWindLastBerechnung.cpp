/*
 * Describes the stored form of a wind-load result.
 */
#include "tarv/reinforcement/ZTarvWindLastBerechnung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_WindlastBerechnung::Form {
  using R = Z_Tarv_WindlastBerechnung;
  static constexpr Facts kFacts{.name = "Z_Tarv_WindlastBerechnung", .version = 2, .oldest_list_version = 0};
  // The index exists from version 2 on; when version 1 is read, it is left empty and the other
  // three fields are still read.
  static constexpr Table kFields{
      Field{&R::windlast_kennung_},
      Field{&R::windlast_index_}.Since(2).ElseEmpty(),
      Field{&R::rahmendurchbiegung_},
      Field{&R::bemessungswindlast_},
  };
};

constinit const Schema Z_Tarv_WindlastBerechnung::kSchema = Describe<Form>();
