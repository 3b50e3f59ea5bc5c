#include "tarv/systems/ZTarvSysKoppTab.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SysKoppTab::Form {
  using R = Z_Tarv_SysKoppTab;
  static constexpr Facts kFacts{.name = "Z_Tarv_SysKoppTab", .table = "TARV_SYSKOPPTAB", .tag = "syskopp"};
  static constexpr Packed kBlob{
      Field{&R::blob_, "arcblob"},
      ByteVersion(1),
      Field{&R::variable_breite_},
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::system_, "system_id"},
      Field{&R::lfdnr_, "nr"},
      Field{&R::verwendung_, "kennung"},
      Field{&R::profile_, "prof1_id"},
      Field{&R::verb_lu_, "anschn"},
      Field{&R::verb_ro_, "abschn"},
      Field{&R::auswertung_, "flag1"},
      Field{&R::zuordnung_aif_, "flag2"},
      Field{&R::verstaerkenab_, "flag3"},
      Field{&R::lose_, "flag4"},
      Field{&R::aktiv_, "aktiv"},
      kModDate,
      kBlob,
  };
};

constinit const Schema Z_Tarv_SysKoppTab::kSchema = Describe<Form>();

void Z_Tarv_SysKoppTab::SetzeBlobWerte() const { Form::kBlob.Pack(*this); }

void Z_Tarv_SysKoppTab::GibBlobWerte() { Form::kBlob.Unpack(*this); }

void Z_Tarv_SysKoppTab::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& blob) {
  blob_ = blob;
  GibBlobWerte();
}
