#include "tarv/rebates_glazing/ZTarvVGlasTab.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

/// A packed blob in front of which the archive may end. The row then unpacks the blob that it holds.
template <class Base>
struct UnlessAtEnd : Base {
  constexpr explicit UnlessAtEnd(const Base& blob) : Base(blob) {}

  void Load(Z_Tarv_VGlasTab& row, const Reading& in) const {
    if (in.archive.CurrentIdx() < in.archive.CurrentSize()) Base::Load(row, in);
  }
};

}  // namespace

struct Z_Tarv_VGlasTab::Form {
  using R = Z_Tarv_VGlasTab;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VGlasTab", .table = "TARV_VGLASTAB", .tag = "vgtab", .version = 2};
  static constexpr Packed kGlazingCode{
      Field{&R::blob_archiv_, "arcblob"},
      IntVersion(1),
      Field{&R::verglasungskennung_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::vglas_tab_allg_, "vgtab_id"},
      Field{&R::variante_, "vgvar_id"},
      IntBefore{2, Field{&R::glasdicke_, "idicke"}},
      Field{&R::glasleiste_inn_, "prof1_id"},
      Field{&R::dichtung_inn_, "prof2_id"},
      Field{&R::dichtung_inn_ein_, "prof3_id"},
      Field{&R::glasleiste_aus_, "prof4_id"},
      Field{&R::dichtung_aus_, "prof5_id"},
      Field{&R::dichtung_aus_ein_, "prof6_id"},
      Field{&R::glasfalzleiste_, "prof7_id"},
      Field{&R::zuordnung_aif_, "kennz"},
      Field{&R::einstand_glas_, "imass1"},
      Field{&R::einstand_glasleiste_, "imass2"},
      kModDate,
      UnlessAtEnd{kGlazingCode},
  };
};

constinit const Schema Z_Tarv_VGlasTab::kSchema = Describe<Form>();

void Z_Tarv_VGlasTab::SetBlobWerte() const { Form::kGlazingCode.Pack(*this); }

void Z_Tarv_VGlasTab::GetBlobWerte() { Form::kGlazingCode.Unpack(*this); }

void Z_Tarv_VGlasTab::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& blob_archiv) {
  blob_archiv_ = blob_archiv;
  GetBlobWerte();
}
