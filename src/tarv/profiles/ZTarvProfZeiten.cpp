#include "tarv/profiles/ZTarvProfZeiten.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfZeiten::Form {
  using R = Z_Tarv_ProfZeiten;
  static constexpr Facts kFacts{.name = "Z_Tarv_ProfZeiten", .table = "TARV_PROFZEITEN", .tag = "prfzeit"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::lfd_nr_, "nr"},
      Field{&R::formel_, "formel"},
      Field{&R::zeit_, "zeit"},
      Field{&R::platz_, "platz"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_ProfZeiten::kSchema = Describe<Form>();
