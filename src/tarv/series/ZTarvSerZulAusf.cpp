#include "tarv/series/ZTarvSerZulAusf.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerZulAusf::Form {
  using R = Z_Tarv_SerZulAusf;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerZulAusf", .table = "TARV_SERZULAUSF", .tag = "serausf"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_id_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::ausfuehrung_, "ausftab_id"},
      Field{&R::kennung_ausf_, "kennung"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::verweis_tabelle_, "nr"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SerZulAusf::kSchema = Describe<Form>();
