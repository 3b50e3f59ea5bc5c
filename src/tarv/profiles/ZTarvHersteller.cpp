/*
 * Maps a manufacturer to its database table through one constant field list, keyed by the short
 * name.
 */
#include "tarv/profiles/ZTarvHersteller.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_Hersteller::Form {
  using R = Z_Tarv_Hersteller;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_Hersteller", .table = "TARV_HERSTELLER", .tag = "hersteller", .version = 2};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  // An entry's position is the number its setter passes to Set: bezeichnung_ is 2, with kOwnId at
  // 0. Moving an entry means renumbering the setters.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::webshop_export_, "webexp"}.Since(2),
      kModDate,
  };
};

constinit const Schema Z_Tarv_Hersteller::kSchema = Describe<Form>();
