/*
 * Describes a row made of a whole-number infill thickness and its Uf correction factor, in that
 * order and without column names.
 */
#include "tarv/rebates_glazing/ZTarvUfKorrekturFaktoren.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_UfKorrekturFaktoren::Form {
  using R = Z_Tarv_UfKorrekturFaktoren;
  static constexpr Facts kFacts{.name = "Z_Tarv_UfKorrekturFaktoren", .oldest_list_version = 0};
  static constexpr Table kFields{
      Field{&R::fuellungs_dicke_},
      Field{&R::korrektur_faktor_},
  };
};

constinit const Schema Z_Tarv_UfKorrekturFaktoren::kSchema = Describe<Form>();
