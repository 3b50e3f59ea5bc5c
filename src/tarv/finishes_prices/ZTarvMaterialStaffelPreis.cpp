/*
 * Describes one price step as a table of three named fields, from which the schema is built, and
 * appends steps to the list.
 */
#include "tarv/finishes_prices/ZTarvMaterialStaffelPreis.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_MaterialStaffelPreis::Form {
  using R = Z_Tarv_MaterialStaffelPreis;
  static constexpr Facts kFacts{.name = "Z_Tarv_MaterialStaffelPreis",
                                .tag = "bo",
                                .null_item = "Z_Tarv_MaterialStaffelPreis-ExchangeClass invalid!",
                                .null_list_item = "Z_Tarv_MaterialStaffelPreisListe-ExchangeClass invalid!",
                                .bad_child = "Z_Tarv_MaterialStaffelPreis-Class invalid!"};
  static constexpr Table kFields{
      Field{&R::default_, "default"},
      Field{&R::mindest_menge_, "mass"},
      Field{&R::staffel_preis_, "price"},
  };
};

constinit const Schema Z_Tarv_MaterialStaffelPreis::kSchema = Describe<Form>();

bool Z_Tarv_MaterialStaffelPreisListe::AddStaffelPreis(bool is_default, const double& minimum_quantity,
                                                       const Z_Currency& price) {
  // Success is judged by the count, not by an answer from AddTail. With 3 steps held, a kept copy
  // makes it 4 and the answer true; if no copy is made, it stays 3 and the answer is false.
  const int held = Anzahl();
  AddTail(Element(is_default, minimum_quantity, price));
  return Anzahl() > held;
}
