#include "tarv/systems/ZTarvSysDichtRahmen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysDichtRahmen::Form {
  using R = Z_Tarv_SysDichtRahmen;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysDichtRahmen", .table = "TARV_SYSDICHTRAHMEN", .tag = "sysrahm"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::system_, "system_id"},
      Field{&R::kennung_rahmen_, "kennung"},
      Field{&R::dichtung_nr_, "flag1"},
      Field{&R::dichtung_formel_nr_, "flag2"},
      Field{&R::lieferform_, "flag3"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_SysDichtRahmen::kSchema = Describe<Form>();
