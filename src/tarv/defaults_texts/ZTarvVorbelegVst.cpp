/*
 * Keeps reinforcement defaults partly in table columns and partly packed in a blob. Form describes
 * both, and kSchema, SetListenInBlob and GetListenFromBlob work from it. Changed members must be
 * packed, and a new handle unpacked, for the two sides to agree.
 */
#include "tarv/defaults_texts/ZTarvVorbelegVst.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_VorbelegVst::Form {
  using R = Z_Tarv_VorbelegVst;
  static constexpr Facts kFacts{.name = "Z_Tarv_VorbelegVst", .table = "TARV_VORBELEGVST", .tag = "vorvst"};
  // A version 1 blob ends after the wind-load list, and ElseEmpty then returns the factors to 1
  // and the switches to 0.
  static constexpr Packed kBlob{
      Field{&R::vorbeleg_vst_archiv_, "arcblob"},
      IntVersion(4),
      Field{&R::rahmendurchbeigung_liste_}.Since(1).EmptiedFirst(),
      Field{&R::faktor_pfosten_riegel_}.Since(2).ElseEmpty(),
      Field{&R::faktor_stulp_}.Since(2).ElseEmpty(),
      Field{&R::keine_glaslast_berechnung_}.Since(3).ElseEmpty(),
      Field{&R::keine_iy_berechnung_fib_}.Since(4).ElseEmpty(),
  };
  // flag1 to flag12 hold positions 2 to 13, one more than the flag's number, and the blob holds
  // 14, the number SetVorbelegVstArchiv passes.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::bld_verstaerken_, "flag1"},
      Field{&R::bld_pfosten_, "flag2"},
      Field{&R::bld_sprosse_, "flag3"},
      Field{&R::pfosten_pfosten_, "flag4"},
      Field{&R::pfosten_sprosse_, "flag5"},
      Field{&R::fluegel_sprosse_, "flag6"},
      Field{&R::wind_glaslast_aktiv_, "flag7"},
      Field{&R::auflage_abstand_, "flag8"},
      Field{&R::glaslast_durchbiegung_, "flag9"},
      Field{&R::max_glaslast_durchbiegung_, "flag10"},
      Field{&R::anpassung_flg_vst_, "flag11"},
      Field{&R::anpassung_profillage_, "flag12"},
      kModDate,
      kBlob,
  };
};

constinit const Schema Z_Tarv_VorbelegVst::kSchema = Describe<Form>();

void Z_Tarv_VorbelegVst::SetListenInBlob() const { Form::kBlob.Pack(*this); }

void Z_Tarv_VorbelegVst::GetListenFromBlob() { Form::kBlob.Unpack(*this); }

void Z_Tarv_VorbelegVst::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& vorbeleg_vst_archiv) {
  vorbeleg_vst_archiv_ = vorbeleg_vst_archiv;
  GetListenFromBlob();
}
