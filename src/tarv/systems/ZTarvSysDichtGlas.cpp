#include "tarv/systems/ZTarvSysDichtGlas.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysDichtGlas::Form {
  using R = Z_Tarv_SysDichtGlas;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysDichtGlas", .table = "TARV_SYSDICHTGLAS", .tag = "sysglas"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::system_, "system_id"},
      Field{&R::sys_values_},
      kModDate,
      SlotsBlob(&R::sys_values_),
  };
};

constinit const Schema Z_Tarv_SysDichtGlas::kSchema = Describe<Form>();
