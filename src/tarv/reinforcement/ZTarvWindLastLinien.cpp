/*
 * Describes the stored form of a reinforcement curve, whose fields were added over six versions.
 * One field gets its own way of being written, because its setter accepts values that the stored
 * form does not.
 */
#include "tarv/reinforcement/ZTarvWindLastLinien.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

/// A code whose setter takes any value, so that the writer has to normalise it too.
struct NormalisedWhenStored : Field<Z_Tarv_WindlastLinien, int> {
  void Store(const Z_Tarv_WindlastLinien& line, ArchiveWriter& out, Z_ArchiveInfo*) const {
    // Only the written number is normalised; the line in memory keeps its value. A stage of 7 is
    // thus written as 0, a stage of 5 as 5.
    out.StoreInt32(normalise(line.*member));
  }
};

}  // namespace

struct Z_Tarv_WindlastLinien::Form {
  using R = Z_Tarv_WindlastLinien;
  static constexpr Facts kFacts{.name = "Z_Tarv_WindlastLinien", .version = 6, .oldest_list_version = 0};
  // `Since` gives the first version that holds a field: version 3 has both flags for missing
  // reinforcement, but not the stage, the factor or the strip profiles.
  static constexpr Table kFields{
      Field{&R::kategorie_},
      Field{&R::max_glas_dicke_},
      Field{&R::farbe_},
      Field{&R::ohne_verstaerkung_}.Since(2).ElseEmpty(),
      Field{&R::ohne_verstaerkung_stulp_}.Since(3).ElseEmpty(),
      Field{&R::filter_art_},
      Field{&R::filter_ausf_gruppen_},
      Field{&R::filter_tech_kennungen_},
      Field{&R::mass_punkte_breite_},
      Field{&R::mass_punkte_hoehe_},
      Field{&R::verstaerkung_},
      NormalisedWhenStored{Field{&R::verstaerkung_stufe_}.Since(4).ElseEmpty().Coded(KeepRange<0, 5>)},
      Field{&R::abminderung_faktor_}.Since(5).ElseEmpty(),
      Field{&R::filter_stulpleisten_profile_}.Since(6),
  };
};

constinit const Schema Z_Tarv_WindlastLinien::kSchema = Describe<Form>();
