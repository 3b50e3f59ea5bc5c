/*
 * Lays out the table row for a pair of inner and outer profiles and builds its schema. The archive
 * blob is an ordinary field here, with no packed description to spread its content over members.
 */
#include "tarv/sashes/ZTarvSerVbFlgProfDaten.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerVbFlgProfDaten::Form {
  using R = Z_Tarv_SerVbFlgProfDaten;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerVbFlgProfDaten",
                                .table = "TARV_SERVBFLGPROFDATEN",
                                .tag = "servbpdat",
                                .version = 2};
  // Versatzmass is a double, but data older than version 2 holds it as an integer. A version 1
  // value of 12 therefore becomes 12.0, while version 2 can carry 12.5.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::lfd_nr_, "nr"},
      Field{&R::verwendung_, "flag"},
      Field{&R::lage_, "lage"},
      Field{&R::profil_innen_, "prof1_id"},
      Field{&R::verblu_inn_, "vbluinn"},
      Field{&R::verbro_inn_, "vbroinn"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::profil_aussen_, "prof2_id"},
      Field{&R::verblu_aus_, "vbluaus"},
      Field{&R::verbro_aus_, "vbroaus"},
      IntBefore{2, Field{&R::versatzmass_, "mass"}},
      kModDate,
      Field{&R::daten_archiv_, "arcblob"},
      SlotsBlob(),  // The record has no slots, but its exchange form has their blob all the same.
  };
};

constinit const Schema Z_Tarv_SerVbFlgProfDaten::kSchema = Describe<Form>();
