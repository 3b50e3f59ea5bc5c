#include "tarv/rebates_glazing/ZTarvFalzkzFlgFalzMass.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FalzkzFlgFalzMass::Form {
  using R = Z_Tarv_FalzkzFlgFalzMass;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FalzkzFlgFalzMass", .table = "TARV_FALZKZFLGFALZMASS", .tag = "flgfmass", .version = 2};
  static constexpr Packed kCorrections{
      Field{&R::arc_blob_, "arcblob"}.Since(2),
      ByteVersion(1),
      Field{&R::korrekturen_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::falzkz_, "falzkz_id"},
      Field{&R::einstand_beschlag_, "mass1"},
      Field{&R::einstand_flg_, "mass2"},
      Field{&R::uebschl_flg_, "mass3"},
      Field{&R::red_flg_einstand_, "mass4"},
      Field{&R::redab_feldmass_, "mass5"},
      Field{&R::lage_falz_, "mass6"},
      Field{&R::falztiefe_, "mass7"},
      Field{&R::fluegelfalzhoehe_, "mass8"},
      Field{&R::online_, "online"},
      Field{&R::berechnung_ueber_, "kennung"},
      kModDate,
      kCorrections,
  };
};

constinit const Schema Z_Tarv_FalzkzFlgFalzMass::kSchema = Describe<Form>();

void Z_Tarv_FalzkzFlgFalzMass::SetBlobWerte() const { Form::kCorrections.Pack(*this); }

void Z_Tarv_FalzkzFlgFalzMass::GetBlobWerte() { Form::kCorrections.Unpack(*this); }

void Z_Tarv_FalzkzFlgFalzMass::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& arc_blob) {
  arc_blob_ = arc_blob;
  GetBlobWerte();
}
