#include "tarv/reinforcement/ZTarvMapVSTHoBrZuordnung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_HoeheBreiteZuordnung::Form {
  using R = Z_Tarv_HoeheBreiteZuordnung;
  static constexpr Facts kFacts{.name = "Z_Tarv_HoeheBreiteZuordnung", .newest_version = 2};
  static constexpr Table kFields{
      Field{&R::hoehe_x_},     Field{&R::breite_y_},    Field{&R::getriebeseite_}, Field{&R::bandseite_},
      Field{&R::oben_rechts_}, Field{&R::unten_links_}, Field{&R::stulpprofil_},
  };
};

constinit const Schema Z_Tarv_HoeheBreiteZuordnung::kSchema = Describe<Form>();

constinit const MapForm Z_TarvMapVSTHoBrZuordnung::kForm{
    .versions = {"23", "ZTarvMapVSTHoBrZuordnung", __LINE__}};
