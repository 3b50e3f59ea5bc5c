/*
 * Describes the stored fields of two classes, each through a nested `Form` that pairs a name and a
 * version with a table of member pointers. `Describe` turns each form into the `kSchema` of its
 * class.
 */
#include "tarv/sashes/ZTarvFlgBeschlagEntry.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_BeschlagBedingung::Form {
  using R = Z_Tarv_BeschlagBedingung;
  // The version equals the highest `Since` in the table below.
  static constexpr Facts kFacts{.name = "Z_Tarv_BeschlagBedingung", .version = 2};
  static constexpr Table kFields{
      Field{&R::verknuepfung_}, Field{&R::attribut_}, Field{&R::attribut_kennung_}.Since(2),
      Field{&R::operation_},    Field{&R::wert_},
  };
};

// `constinit` makes the compiler refuse a schema that is not a constant, so it is ready before any
// dynamic initializer runs.
constinit const Schema Z_Tarv_BeschlagBedingung::kSchema = Describe<Form>();

struct Z_Tarv_BeschlagEntry::Form {
  using R = Z_Tarv_BeschlagEntry;
  // Versions 2, 3 and 4 each have one field in the table, marked by its `Since`.
  static constexpr Facts kFacts{.name = "Z_Tarv_BeschlagEntry", .version = 4};
  static constexpr Table kFields{
      Field{&R::vsttabelle_},
      Field{&R::aktiv_},
      Field{&R::liste_bedingungen_}.NotCompared(),
      Field{&R::vstvariante_}.Since(2).NotCompared(),
      Field{&R::flg_groessen_diagramm_}.Since(3).ElseEmpty().Coded(KeepRange<0, 7>),
      Field{&R::plus_verstaerken_nach_beschlag_}.Since(4).ElseEmpty().Coded(KeepRange<0, 1>),
  };
};

constinit const Schema Z_Tarv_BeschlagEntry::kSchema = Describe<Form>();
