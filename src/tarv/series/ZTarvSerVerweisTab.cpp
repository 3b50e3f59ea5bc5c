#include "tarv/series/ZTarvSerVerweisTab.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerVerweisTab::Form {
  using R = Z_Tarv_SerVerweisTab;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerVerweisTab", .table = "TARV_SERVERWEISTAB", .tag = "serverw"};
  static constexpr Packed kRollladen{
      Field{&R::arc_blob_, "arcblob"},
      ByteVersion(1),
      Field{&R::rollladen_liste_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::ausf2f_, "ausftab_id"},
      Field{&R::einfarbig_aussen_, "ausftab1_id"},
      Field{&R::einfarbig_innen_, "ausftab2_id"},
      Field{&R::einfarbig_falz_, "ausftab3_id"},
      Field{&R::dicht_glas_aussen_, "ausftab1_id"},
      Field{&R::dicht_glas_innen_, "ausftab2_id"},
      Field{&R::dicht_glas_falz_, "ausftab3_id"},
      Field{&R::dicht_rahmen_aussen_, "ausftab1_id"},
      Field{&R::dicht_rahmen_innen_, "ausftab2_id"},
      Field{&R::dicht_rahmen_falz_, "ausftab3_id"},
      Field{&R::dicht_flg_aussen_, "ausftab1_id"},
      Field{&R::dicht_flg_innen_, "ausftab2_id"},
      Field{&R::dicht_flg_falz_, "ausftab3_id"},
      Field{&R::sonder_aussen_, "ausftab1_id"},
      Field{&R::sonder_innen_, "ausftab2_id"},
      Field{&R::sonder_falz_, "ausftab3_id"},
      Field{&R::schienen_aussen_, "ausftab1_id"},
      Field{&R::schienen_innen_, "ausftab2_id"},
      Field{&R::schienen_falz_, "ausftab3_id"},
      Field{&R::sprosse_typ5_, "bez1"},
      Field{&R::sprosse_typ5_bez_, "bez4"},
      Field{&R::sprosse_typ6_, "bez2"},
      Field{&R::sprosse_typ6_bez_, "bez5"},
      Field{&R::spr_typ6_aussen_, "bez6"},
      Field{&R::spr_typ6_innen_, "bez6"},
      Field{&R::vb_flg_aussen_, "ausftab3_id"},
      Field{&R::vb_flg_aussen_glasleiste_aussen_, "ausftab3_id"},
      Field{&R::vb_flg_aussen_glasleiste_falz_, "ausftab3_id"},
      Field{&R::vb_flg_innen_, "ausftab3_id"},
      Field{&R::vb_flg_innen_glasleiste_innen_, "ausftab3_id"},
      Field{&R::vb_flg_innen_glasleiste_falz_, "ausftab3_id"},
      kModDate,
      kRollladen,
  };
};

constinit const Schema Z_Tarv_SerVerweisTab::kSchema = Describe<Form>();

void Z_Tarv_SerVerweisTab::SetBlobWerte() const { Form::kRollladen.Pack(*this); }

void Z_Tarv_SerVerweisTab::GetBlobWerte() { Form::kRollladen.Unpack(*this); }

void Z_Tarv_SerVerweisTab::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& arc_blob) {
  arc_blob_ = arc_blob;
  GetBlobWerte();
}
