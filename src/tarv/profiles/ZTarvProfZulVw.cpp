#include "tarv/profiles/ZTarvProfZulVw.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfZulVw::Form {
  using R = Z_Tarv_ProfZulVw;
  static constexpr Facts kFacts{.name = "Z_Tarv_ProfZulVw", .table = "TARV_PROFZULVW", .tag = "prfzulvw"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::mengeneinheit_, "nr"},
      Field{&R::zul_verwendung_},
      kModDate,
      SlotsBlob(&R::zul_verwendung_),
  };
};

constinit const Schema Z_Tarv_ProfZulVw::kSchema = Describe<Form>();
