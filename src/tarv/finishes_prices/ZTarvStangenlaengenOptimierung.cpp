/*
 * Describes a row of three fields that names no table, and finds rows by length.
 */
#include "tarv/finishes_prices/ZTarvStangenlaengenOptimierung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_Stangenlaengen_Optimierung::Form {
  using R = Z_Tarv_Stangenlaengen_Optimierung;
  static constexpr Facts kFacts{.name = "Z_Tarv_Stangenlaengen_Optimierung"};
  static constexpr Table kFields{
      Field{&R::stangenlaenge_}.ComparedBy(NearlyEqual),
      Field{&R::aktiv_},
      Field{&R::bestellcode_},
  };
};

constinit const Schema Z_Tarv_Stangenlaengen_Optimierung::kSchema = Describe<Form>();

Z_Tarv_Stangenlaengen_Optimierung* Z_Tarv_Stangenlaengen_OptimierungListe::GetElementByKey(
    const double& length) const {
  // The same comparison as in `kFields`, so lookup and `IsEqual` agree: at length 6000 the
  // tolerance is about 6e-10.
  return FindRow([&](const Element& row) { return NearlyEqual(row.GetStangenlaenge(), length); });
}
