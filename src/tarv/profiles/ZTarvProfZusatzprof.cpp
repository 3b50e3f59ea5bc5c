#include "tarv/profiles/ZTarvProfZusatzprof.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfZusatzprof::Form {
  using R = Z_Tarv_ProfZusatzprof;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfZusatzprof", .table = "TARV_PROFZUSATZPROF", .tag = "prfzup", .version = 2};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::lfd_nr_, "nr"},
      Field{&R::zus_profil_, "prof1_id"},
      Field{&R::formel_, "formel"},
      Field{&R::online_, "online"},
      Field{&R::int_values_},
      Field{&R::breite_gegen_von_, "mass1"},
      Field{&R::breite_gegen_bis_, "mass2"},
      Field{&R::zusatzlaenge_von_, "mass3"},
      Field{&R::zusatzlaenge_bis_, "mass4"},
      Field{&R::winkel_eckvb_von_, "mass5"},
      Field{&R::winkel_eckvb_bis_, "mass6"},
      Field{&R::fuellstaerke_von_, "mass7"},
      Field{&R::fuellstaerke_bis_, "mass8"},
      Field{&R::montageart_, "montageart"}.Since(2).ElseEmpty(),
      kModDate,
      SlotsBlob(&R::int_values_),
  };
};

constinit const Schema Z_Tarv_ProfZusatzprof::kSchema = Describe<Form>();
