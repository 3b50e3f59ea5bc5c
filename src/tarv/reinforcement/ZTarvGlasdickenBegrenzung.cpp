#include "tarv/reinforcement/ZTarvGlasdickenBegrenzung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_GlasdickenBegrenzung::Form {
  using R = Z_Tarv_GlasdickenBegrenzung;
  static constexpr Facts kFacts{.name = "Z_Tarv_GlasdickenBegrenzung"};
  static constexpr Table kFields{
      Field{&R::glasdicke_},
      Field{&R::bemerkung_},
  };
};

constinit const Schema Z_Tarv_GlasdickenBegrenzung::kSchema = Describe<Form>();
