/*
 * Maps a profile formula, with its measures, cuts and thickness check, to table columns and builds
 * the schema from that list.
 */
#include "tarv/profiles/ZTarvProfFormelHp.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfFormelHp::Form {
  using R = Z_Tarv_ProfFormelHp;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfFormelHp", .table = "TARV_PROFFORMELHP", .tag = "prffmhp"};
  // Similar column names hold different values: korrmass_ is in mass, but the difference for the
  // thickness check is in mass1, next to its setting in imass1.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::verbsart_, "kennung"},
      Field{&R::formel_, "formel"},
      Field{&R::korrmass_, "mass"},
      Field{&R::schweisszugabe_, "zugabe"},
      Field{&R::ansch_, "anschn"},
      Field{&R::absch_, "abschn"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::mit_profilstaerkenkontrolle_, "imass1"},
      Field{&R::profilstaerkenkontrolle_diff_mass_, "mass1"},
      Field{&R::mit_profilstaerkenkontrolle_nur_gleiche_anschluesse_, "imass2"},
      kModDate,
  };
};

// With constinit a schema that needed run-time initialisation would not compile, so it is ready
// before dynamic initialisers run.
constinit const Schema Z_Tarv_ProfFormelHp::kSchema = Describe<Form>();
