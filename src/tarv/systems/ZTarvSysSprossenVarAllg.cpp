/*
 * Ties the glazing-bar variant to its table through `Form`, and keeps its type code within range
 * by one function that the field list and the setter share.
 */
#include "tarv/systems/ZTarvSysSprossenVarAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// Keeps 1 to 6 and turns anything else into 1, the member's initial value: 6 stays 6, while 0 and
// 7 become 1.
int ValidateSprossenTyp(const int& code) { return KeepRange<1, 6, 1>(code); }

}  // namespace

struct Z_Tarv_SysSprossenVarAllg::Form {
  using R = Z_Tarv_SysSprossenVarAllg;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SysSprossenVarAllg", .table = "TARV_SYSSPROSSENVARALLG", .tag = "spralg"};
  // The order here is not the setters' numbering: `id_profil_` follows `lage_`, yet its setter
  // passes 11 to `Set`.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::nr_sprossen_variante_, "nr"},
      Field{&R::sprossen_typ_, "art"}.Coded(ValidateSprossenTyp),
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::lage_, "flag1"},
      Field{&R::id_profil_, "prof1_id"},
      Field{&R::online_, "online"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::vorlage_bezug_, "ivbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      Field{&R::zul_profile_, "maparchiv"},
  };
};

constinit const Schema Z_Tarv_SysSprossenVarAllg::kSchema = Describe<Form>();

void Z_Tarv_SysSprossenVarAllg::SetSprossenTyp(const int& value) {
  Set(3, sprossen_typ_, ValidateSprossenTyp(value));
}
