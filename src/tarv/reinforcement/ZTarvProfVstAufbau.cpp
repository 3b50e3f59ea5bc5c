#include "tarv/reinforcement/ZTarvProfVstAufbau.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfVstAufbau::Form {
  using R = Z_Tarv_ProfVstAufbau;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfVstAufbau", .table = "TARV_PROFVSTAUFBAU", .tag = "prfvstaufbau"};
  static constexpr Packed kProfVstTabellen{
      Field{&R::prof_vst_tabellen_, "archiv1"},
      ByteVersion(1),
      Field{&R::vst_tabellen_zeile_liste_}.EmptiedFirst(),
  };
  static constexpr Packed kProfVstAufbau{
      Field{&R::prof_vst_aufbau_, "archiv2"},
      ByteVersion(1),
      Field{&R::vst_aufbau_entry_liste_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      kModDate,
      kProfVstTabellen,
      kProfVstAufbau,
  };
};

constinit const Schema Z_Tarv_ProfVstAufbau::kSchema = Describe<Form>();

void Z_Tarv_ProfVstAufbau::SetBlobWerteTabelle() const { Form::kProfVstTabellen.Pack(*this); }

void Z_Tarv_ProfVstAufbau::GetBlobWerteTabelle() { Form::kProfVstTabellen.Unpack(*this); }

void Z_Tarv_ProfVstAufbau::SetBlobWerteAufbau() const { Form::kProfVstAufbau.Pack(*this); }

void Z_Tarv_ProfVstAufbau::GetBlobWerteAufbau() { Form::kProfVstAufbau.Unpack(*this); }

void Z_Tarv_ProfVstAufbau::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& prof_vst_tabellen,
                                              const Z_RefBasis_SC<Z_Archive>& prof_vst_aufbau) {
  prof_vst_tabellen_ = prof_vst_tabellen;
  prof_vst_aufbau_ = prof_vst_aufbau;
  GetBlobWerteTabelle();
  GetBlobWerteAufbau();
}
