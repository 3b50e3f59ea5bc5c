#include "tarv/reinforcement/ZTarvProfFormelVst.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfFormelVst::Form {
  using R = Z_Tarv_ProfFormelVst;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfFormelVst", .table = "TARV_PROFFORMELVST", .tag = "prfvst"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::vst_variante_, "prof1_id"},
      Field{&R::verbindungsart_, "art"},
      Field{&R::inn_hauptk_korr_, "mass1"},
      Field{&R::inn_ausk_korr_, "mass2"},
      Field{&R::inn_innk_korr_, "mass3"},
      Field{&R::inn_zusk_korr_, "mass4"},
      Field{&R::aus_hauptk_korr_, "mass5"},
      Field{&R::aus_ausk_korr_, "mass6"},
      Field{&R::aus_innk_korr_, "mass7"},
      Field{&R::aus_zusk_korr_, "mass8"},
      Field{&R::as_values_},
      Field{&R::formel_values_},
      Field{&R::rast_values_},
      Field{&R::zuschn_values_},
      kModDate,
      SlotsBlob(&R::as_values_, &R::formel_values_, &R::rast_values_, &R::zuschn_values_),
  };
};

constinit const Schema Z_Tarv_ProfFormelVst::kSchema = Describe<Form>();
