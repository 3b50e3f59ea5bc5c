#include "tarv/series/ZTarvVerweistabelleRollladen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

Z_LStringW FourCharacterCode(const Z_LStringW& text) { return (L"0000" + text).Right(4); }

bool SameCode(const Z_LStringW& a, const Z_LStringW& b) {
  return FourCharacterCode(a) == FourCharacterCode(b);
}

}  // namespace

struct Z_Tarv_VerweistabelleRollladen::Form {
  using R = Z_Tarv_VerweistabelleRollladen;
  static constexpr Facts kFacts{.name = "Z_Tarv_VerweistabelleRollladen", .version = 4, .oldest_version = 2};
  static constexpr Table kFields{
      Field{&R::hersteller_},
      Field{&R::rollladen_fuehrung_}.ComparedBy(SameCode),
      Field{&R::kasten_}.ComparedBy(SameCode),
      Field{&R::kasten_blende_}.ComparedBy(SameCode),
  };
};

constinit const Schema Z_Tarv_VerweistabelleRollladen::kSchema = Describe<Form>();

Z_Tarv_VerweistabelleRollladen* Z_Tarv_VerweistabelleRollladenListe::GetElementByHersteller(
    const Z_LStringW& hersteller) const {
  return FindRow([&](const Element& row) { return row.GetHersteller() == hersteller; });
}

bool Z_Tarv_VerweistabelleRollladenListe::DoMerge(const Z_Tarv_VerweistabelleRollladenListe* base,
                                                  const Z_Tarv_VerweistabelleRollladenListe* source,
                                                  bool three_way) {
  if (source == nullptr || (three_way && base == nullptr)) return false;
  source->MergeByKeyInto(*this, three_way ? base : nullptr, [](const auto& list, const Element& row) {
    return list.GetElementByHersteller(row.GetHersteller());
  });
  return true;
}
