/*
 * Lists the six fields of an order-number segment in the order of its stored form.
 */
#include "tarv/finishes_prices/ZTarvBestellSegment.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_BestellSegment::Form {
  using R = Z_Tarv_BestellSegment;
  static constexpr Facts kFacts{.name = "Z_Tarv_BestellSegment"};
  // No entry names a column, because segments travel inside the blob of `Z_Tarv_Bestellnummer`.
  static constexpr Table kFields{
      Field{&R::segmentlaenge_}, Field{&R::hintergrundtext_},
      Field{&R::ausrichtung_},   Field{&R::markenkennung_},
      Field{&R::von_},           Field{&R::bis_},
  };
};

constinit const Schema Z_Tarv_BestellSegment::kSchema = Describe<Form>();
