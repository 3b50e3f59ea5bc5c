#include "tarv/systems/ZTarvSysKoppZusatzprof.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysKoppZusatzprof::Form {
  using R = Z_Tarv_SysKoppZusatzprof;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysKoppZusatzprof", .table = "TARV_SYSKOPPZUSATZPROF", .tag = "syszus", .version = 2};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::system_, "system_id"},
      Field{&R::lfdnr_, "nr"},
      Field{&R::profile_, "prof1_id"},
      Field{&R::formel_, "formel"},
      Field{&R::lage_, "art"},
      Field{&R::winkel_, "imass1"},
      Field{&R::zuordnung_if_, "zuord"},
      Field{&R::lose_, "kennung"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::beding_, "flag"},
      Field{&R::online_, "online"},
      Field{&R::ssk_von_, "flag1"},
      Field{&R::ssk_bis_, "flag2"},
      Field{&R::beangrp_von_, "flag3"},
      Field{&R::beangrp_bis_, "flag4"},
      Field{&R::widerstklasse_von_, "flag5"},
      Field{&R::widerstklasse_bis_, "flag6"},
      Field{&R::montageart_, "montageart"}.Since(2),
      kModDate,
  };
};

constinit const Schema Z_Tarv_SysKoppZusatzprof::kSchema = Describe<Form>();
