#include "tarv/sashes/ZTarvSerFlgRahmenaufbau.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgRahmenaufbau::Form {
  using R = Z_Tarv_SerFlgRahmenaufbau;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlgRahmenaufbau", .table = "TARV_SERFLGRAHMENAUFBAU", .tag = "serfauf"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::lfdnr_, "nr"},
      Field{&R::verwendung_, "flag"},
      Field{&R::profile_, "prof_id"},
      Field{&R::lage_, "lage"},
      Field{&R::anschlusslu_, "anschn"},
      Field{&R::anschlussro_, "abschn"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerFlgRahmenaufbau::kSchema = Describe<Form>();
