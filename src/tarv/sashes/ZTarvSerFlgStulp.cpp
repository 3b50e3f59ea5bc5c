#include "tarv/sashes/ZTarvSerFlgStulp.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgStulp::Form {
  using R = Z_Tarv_SerFlgStulp;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerFlgStulp", .table = "TARV_SERFLGSTULP", .tag = "serstulp"};
  static constexpr Packed kDaten{
      Field{&R::daten_archiv_, "arcblob"},
      ByteVersion(1),
      Field{&R::stulpausfuehrung_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::stulp_variante_, "nr"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::vers_stulp_, "mass1"},
      Field{&R::griffsitz_, "mass2"},
      Field{&R::profile_1_, "prof1_id"},
      Field{&R::profile_2_, "prof2_id"},
      Field{&R::profile_p_, "prof3_id"},
      Field{&R::profile_z_, "prof4_id"},
      Field{&R::profile_1_innen_, "prof5_id"},
      Field{&R::profile_1_aussen_, "prof6_id"},
      Field{&R::profile_2_innen_, "prof7_id"},
      Field{&R::profile_2_aussen_, "prof8_id"},
      Field{&R::max_stulpausfuehrung_, "mass3"},
      Field{&R::str_values_},
      Field{&R::int_values_},
      kModDate,
      kDaten,
      SlotsBlob(&R::str_values_, &R::int_values_),
  };
};

constinit const Schema Z_Tarv_SerFlgStulp::kSchema = Describe<Form>();

void Z_Tarv_SerFlgStulp::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_SerFlgStulp::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_SerFlgStulp::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                                            const Z_String_Array& str_values,
                                            const Z_Int32_Array& int_values) {
  daten_archiv_ = daten_archiv;
  str_values_ = str_values;
  int_values_ = int_values;
  GibBlobWerte();
}
