#include "tarv/reinforcement/ZTarvFluegelVstDiagramm.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_FluegelVstDiagramm::Form {
  using R = Z_Tarv_FluegelVstDiagramm;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_FluegelVstDiagramm", .table = "TARV_FLUEGELVSTDIAGRAMM", .tag = "sysglas"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Packed kWindlasLinien{
      Field{&R::windlas_linien_archiv_, "arcblob"},
      IntVersion(3),
      Field{&R::wind_last_linien_liste_}.Since(1).EmptiedFirst(),
      Field{&R::glasdicken_begrenzung_liste_}.Since(1).EmptiedFirst(),
      Field{&R::stulpprofil_vst_aufbau_}.Since(2),
      Field{&R::stulpprofil_vst_aufbau_nr_}.Since(2),
      Field{&R::glaslinien_berechnung_}.Since(3).ElseEmpty(),
      Field{&R::max_glas_gewicht_}.Since(3).ElseEmpty(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::fluegel_profil_, "prof_id"},
      Field{&R::vst_aufbau_, "nr"},
      Field{&R::max_flg_breite_, "mass1"},
      Field{&R::max_flg_hoehe_, "mass2"},
      Field{&R::max_hoehen_ueberschreitung_, "mass3"},
      Field{&R::min_raster_breite_, "mass4"},
      Field{&R::max_raster_breite_, "mass5"},
      Field{&R::schrittweite_breite_, "mass6"},
      Field{&R::min_raster_hoehe_, "mass7"},
      Field{&R::max_raster_hoehe_, "mass8"},
      Field{&R::schrittweite_hoehe_, "mass9"},
      kModDate,
      kWindlasLinien,
  };
};

constinit const Schema Z_Tarv_FluegelVstDiagramm::kSchema = Describe<Form>();

void Z_Tarv_FluegelVstDiagramm::SetzeBlobWerte() const { Form::kWindlasLinien.Pack(*this); }

void Z_Tarv_FluegelVstDiagramm::GibBlobWerte() { Form::kWindlasLinien.Unpack(*this); }

void Z_Tarv_FluegelVstDiagramm::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& windlas_linien_archiv) {
  windlas_linien_archiv_ = windlas_linien_archiv;
  GibBlobWerte();
}
