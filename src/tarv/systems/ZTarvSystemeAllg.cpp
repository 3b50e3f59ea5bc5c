/*
 * Ties the system record to its table through `Form`, which also names the member that serves as
 * the list's key. The system kind goes through one range check, shared by the field list and the
 * setter.
 */
#include "tarv/systems/ZTarvSystemeAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// Keeps 1 to 3; other codes become 1, which is also the member's initial value.
int ValidateSystemKennung(const int& code) { return KeepRange<1, 3, 1>(code); }

}  // namespace

struct Z_Tarv_SystemeAllg::Form {
  using R = Z_Tarv_SystemeAllg;
  static constexpr Facts kFacts{.name = "Z_Tarv_SystemeAllg", .table = "TARV_SYSTEMEALLG", .tag = "sysalg"};
  // Points at the same member that the column "kurzbez" is bound to, so the key is the short name.
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::system_kennung_, "kennung"}.Coded(ValidateSystemKennung),
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::verwendbar_winkel_von_, "mass1"},
      Field{&R::verwendbar_winkel_bis_, "mass2"},
      Field{&R::vorrangig_verwenden_, "flag1"},
      Field{&R::var_profil_, "flag2"},
      Field{&R::abstand_mittelpunkt_, "mass3"},
      Field{&R::versatz_mittelpunkt_, "mass4"},
      Field{&R::lage_, "flag3"},
      Field{&R::vorlage_bezug_, "vbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      Field{&R::zul_profile_, "maparchiv"},
  };
};

constinit const Schema Z_Tarv_SystemeAllg::kSchema = Describe<Form>();

void Z_Tarv_SystemeAllg::SetSystemKennung(const int& value) {
  // The code is corrected before it reaches `Set`, so a caller that passes 4 stores 1.
  Set(2, system_kennung_, ValidateSystemKennung(value));
}
