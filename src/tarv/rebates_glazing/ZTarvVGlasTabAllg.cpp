#include "tarv/rebates_glazing/ZTarvVGlasTabAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VGlasTabAllg::Form {
  using R = Z_Tarv_VGlasTabAllg;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VGlasTabAllg", .table = "TARV_VGLASTABALLG", .tag = "vgtabalg"};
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
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
  };
};

constinit const Schema Z_Tarv_VGlasTabAllg::kSchema = Describe<Form>();

void Z_Tarv_VGlasTabAllg::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv) {
  druck_text_archiv_ = druck_text_archiv;
}
