/*
 * Describes a graduation's stored form as two numbers, and compares and copies the keyed map that
 * holds such graduations.
 */
#include "tarv/reinforcement/ZTarvVstStaffelung.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VstStaffelung::Form {
  using R = Z_Tarv_VstStaffelung;
  static constexpr Facts kFacts{.name = "Z_Tarv_VstStaffelung", .version = 2};
  static constexpr Table kFields{
      Field{&R::mass_},
      Field{&R::vst_aufbau_nr_},
  };
};

constinit const Schema Z_Tarv_VstStaffelung::kSchema = Describe<Form>();

constinit const MapForm Z_Tarv_VstStaffelungListe::kForm{
    .versions = {"Z_Tarv_VstStaffelungListe", "ZTarvVstStaffelung", __LINE__},
    .has_table_size = false,
};

bool Z_Tarv_VstStaffelungListe::IsEqual(const Z_Tarv_VstStaffelungListe* other) const {
  // Entries are compared through the graduation's own schema, as in its `IsEqual`; the null test
  // must precede the dereference.
  return other != nullptr && SameEntries(*this, *other, Z_Tarv_VstStaffelung::kSchema.equal);
}

bool Z_Tarv_VstStaffelungListe::CopyFrom(const Z_Tarv_VstStaffelungListe* source) {
  // A null source leaves the present entries as they are.
  if (source != nullptr) CopyEntries(*source);
  return source != nullptr;
}
