#include "tarv/series/ZTarvSerZulProf.h"

#include "tarv/foundation/table/Describe.h"
#include "tarv/profiles/ZTarvProfileAllg.h"

using namespace tarv;

struct Z_Tarv_SerZulProf::Form {
  using R = Z_Tarv_SerZulProf;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerZulProf", .table = "TARV_SERZULPROF", .tag = "serprof"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::profil_art_, "art"}.Coded(KorrigiereProfilArt),
      Field{&R::zul_verwendung_},
      kModDate,
      SlotsBlob(&R::zul_verwendung_),
  };
};

constinit const Schema Z_Tarv_SerZulProf::kSchema = Describe<Form>();

void Z_Tarv_SerZulProf::SetProfilArt(const int& value) { Set(3, profil_art_, KorrigiereProfilArt(value)); }
