/*
 * Maps a reinforcement variant to its database columns, with the short name as its key, and lets
 * the packed print text be put in directly.
 */
#include "tarv/reinforcement/ZTarvVstVarAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VstVarAllg::Form {
  using R = Z_Tarv_VstVarAllg;
  static constexpr Facts kFacts{.name = "Z_Tarv_VstVarAllg", .table = "TARV_VSTVARALLG", .tag = "vstvar"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::vststufe_, "nr"},
      Field{&R::folgevariante_, "vstvar_id"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
  };
};

constinit const Schema Z_Tarv_VstVarAllg::kSchema = Describe<Form>();

void Z_Tarv_VstVarAllg::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv) {
  // Takes only the handle: the text stays packed, and no other member is touched.
  druck_text_archiv_ = druck_text_archiv;
}
