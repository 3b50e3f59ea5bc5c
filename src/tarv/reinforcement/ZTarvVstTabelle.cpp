/*
 * Describes how the record that names a reinforcement table maps to its database columns, and
 * makes the running number the key by which its list finds it.
 */
#include "tarv/reinforcement/ZTarvVstTabelle.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VstTabelle::Form {
  using R = Z_Tarv_VstTabelle;
  static constexpr Facts kFacts{.name = "Z_Tarv_VstTabelle", .table = "TARV_VSTTABELLE", .tag = "vsttab"};
  static constexpr auto kKey = &R::lfd_nr_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::lfd_nr_, "nr"},
      Field{&R::online_, "online"},
      kModDate,
  };
};

constinit const Schema Z_Tarv_VstTabelle::kSchema = Describe<Form>();
