#include "tarv/reinforcement/ZTarvVstBeschlagAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VstBeschlagAllg::Form {
  using R = Z_Tarv_VstBeschlagAllg;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VstBeschlagAllg", .table = "TARV_VSTBESCHLAGALLG", .tag = "vstbes"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_VstBeschlagAllg::kSchema = Describe<Form>();
