/*
 * Keeps the U-values of a frame and sash pair in a map and carries them in a packed blob, with
 * kDaten as the one layout for both directions. Edits by variant change the map first and then
 * pack it. Reads by variant look only at the map, so a blob set by SetDatenArchiv must be unpacked
 * before its values show.
 */
#include "tarv/series/ZTarvSerBldZulFluegelsys.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

Z_LStringW KeyOfVariant(const Z_LStringW& variant) { return L"#" + variant + L"#"; }

// Expects the key already wrapped in "#", as ForEach passes it.
Z_LStringW ValueText(const Z_TarvMapUFWert& values, const Z_LStringW& key) {
  const double* value = values.pFind(key);
  return value != nullptr ? MakeString(*value, 2, true) : Z_LStringW();
}

}  // namespace

struct Z_Tarv_SerBldZulFluegelsys::Form {
  using R = Z_Tarv_SerBldZulFluegelsys;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerBldZulFluegelsys", .table = "TARV_SERBLDZULFLUEGELSYS", .tag = "serzuflg"};
  // The version byte comes before the map, because it decides whether one follows: below 2, the
  // map ends up empty.
  static constexpr Packed kDaten{
      Field{&R::daten_archiv_, "arcblob"},
      ByteVersion(2),
      Field{&R::uf_werte_}.Since(2).ElseEmpty(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_bld_, "serbld_id"},
      Field{&R::ser_flg_system_, "serflg_id"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
      kDaten,
  };
};

constinit const Schema Z_Tarv_SerBldZulFluegelsys::kSchema = Describe<Form>();

void Z_Tarv_SerBldZulFluegelsys::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_SerBldZulFluegelsys::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_SerBldZulFluegelsys::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv) {
  daten_archiv_ = daten_archiv;
  GibBlobWerte();
}

// A stored 0 and an absent variant look the same here; the map can tell them apart.
double Z_Tarv_SerBldZulFluegelsys::GetUfWwert_Variante(const Z_LStringW& variant) const {
  const double* value = uf_werte_.pFind(KeyOfVariant(variant));
  return value != nullptr ? *value : 0;
}

void Z_Tarv_SerBldZulFluegelsys::SetUfWwert_Variante(const Z_LStringW& variant, const double& value) {
  uf_werte_.SetAt(KeyOfVariant(variant), value);
  SetzeBlobWerte();
}

bool Z_Tarv_SerBldZulFluegelsys::Entferne_UfWwert_Variante(const Z_LStringW& variant) {
  if (!uf_werte_.RemoveKey(KeyOfVariant(variant))) return false;
  SetzeBlobWerte();
  return true;
}

bool Z_Tarv_SerBldZulFluegelsys::HatUfwertVariante() const {
  bool any = false;
  uf_werte_.ForEach([&](const Z_LStringW&, double value) { any = any || value > 0; });
  return any;
}

bool Z_Tarv_SerBldZulFluegelsys::GetDetailEntryListe_UFWerte(Z_String_Array& rows,
                                                             Z_Tarv_SerBldZulFluegelsys* other) {
  if (other == nullptr) return false;
  // Both sides are unpacked before the first row is added, so a failure leaves the rows as they
  // were.
  if (!Form::kDaten.UnpackPending(*this) || !Form::kDaten.UnpackPending(*other)) return false;

  const auto add_row = [&](const Z_LStringW& key) {
    rows.AddTail(key);
    rows.AddTail(ValueText(uf_werte_, key));
    rows.AddTail(ValueText(other->uf_werte_, key));
  };
  uf_werte_.ForEach([&](const Z_LStringW& key, double) { add_row(key); });
  // Adds only keys that the first pass lacked: own keys #A#, #B# and other keys #B#, #C# give
  // three rows, nine texts.
  other->uf_werte_.ForEach([&](const Z_LStringW& key, double) {
    if (uf_werte_.pFind(key) == nullptr) add_row(key);
  });
  return true;
}
