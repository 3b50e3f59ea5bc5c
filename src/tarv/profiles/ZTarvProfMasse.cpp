#include "tarv/profiles/ZTarvProfMasse.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

/// A blob of any other version, even a later one, is read for its assembly profiles alone.
template <class T>
struct OnlyInVersion2 : Field<Z_Tarv_ProfMasse, T> {
  constexpr explicit OnlyInVersion2(T Z_Tarv_ProfMasse::*field) : Field<Z_Tarv_ProfMasse, T>(field) {}
  bool IsIn(const Reading& in) const { return in.version == 2; }
};

}  // namespace

struct Z_Tarv_ProfMasse::Form {
  using R = Z_Tarv_ProfMasse;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfMasse", .table = "TARV_PROFMASSE", .tag = "prfmass", .version = 3};
  static constexpr Packed kMasse{
      Field{&R::masse_archiv_, "arcblob"},
      ByteVersion(2),
      Field{&R::baugruppen_profile_liste_}.EmptiedFirst(),
      OnlyInVersion2{&R::abzug_flg_lor_aus_},
      OnlyInVersion2{&R::abzug_flg_u_aus_},
      OnlyInVersion2{&R::abzug_stulp1_aus_},
      OnlyInVersion2{&R::abzug_stulp2_aus_},
      OnlyInVersion2{&R::abzug_flg_lor_inn_},
      OnlyInVersion2{&R::abzug_flg_u_inn_},
      OnlyInVersion2{&R::abzug_stulp1_inn_},
      OnlyInVersion2{&R::abzug_stulp2_inn_},
      OnlyInVersion2{&R::abzug_bld_},
      OnlyInVersion2{&R::einsatzfuellung_},
      OnlyInVersion2{&R::aufsatzfuellung1_},
      OnlyInVersion2{&R::aufsatzfuellung2_},
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::profbreite_, "mass"},
      Field{&R::innbreite_, "mass1"},
      Field{&R::profstaerke_, "mass2"},
      Field{&R::techn_abwickl_, "mass3"},
      Field{&R::mech_abwickl_, "mass4"},
      Field{&R::gewicht_, "mass5"},
      Field{&R::falzkz_inn_, "falzkz_id"},
      Field{&R::falzkz_aus_, "falzkz1_id"},
      Field{&R::korr_ein_glasleiste_, "mass6"},
      Field{&R::red_glaseinstand_, "mass7"},
      Field{&R::verwendung_, "nr"},
      Field{&R::dornmass_, "mass8"},
      Field{&R::einbau_getriebe_, "mass9"},
      Field{&R::vstbearb_ab_, "mass10"},
      Field{&R::vstteilen_ab_, "mass11"},
      Field{&R::vst_entfaellt_ab_, "mass12"},
      Field{&R::verwendung_einschraenkung_, "kennung"},
      Field{&R::nippelmass_, "mass13"},
      Field{&R::einstand_mass_, "mass17"}.Since(3),
      Field{&R::thmoment_ix_, "mass14"},
      Field{&R::thmoment_iy_, "mass15"},
      Field{&R::k_wert_, "mass16"},
      Field{&R::vglas_tab_, "vgtab_id"}.Since(2),
      kModDate,
      kMasse,
  };
};

constinit const Schema Z_Tarv_ProfMasse::kSchema = Describe<Form>();

void Z_Tarv_ProfMasse::SetBlobWerte() const { Form::kMasse.Pack(*this); }

void Z_Tarv_ProfMasse::GetBlobWerte() { Form::kMasse.Unpack(*this); }

void Z_Tarv_ProfMasse::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& masse_archiv) {
  masse_archiv_ = masse_archiv;
  GetBlobWerte();
}
