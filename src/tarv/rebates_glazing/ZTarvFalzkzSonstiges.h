#pragma once

#include "tarv/foundation/Record.h"

/// The remaining measures of a rebate code: reinforcements, aluminium profiles and roller shutter.
class TARV_API Z_Tarv_FalzkzSonstiges : public tarv::Record<Z_Tarv_FalzkzSonstiges, 12> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The rebate code, a `Z_Tarv_FalzkzAllg`.
  Z_ID GetFalzkz() const { return falzkz_; }
  void SetFalzkz(const Z_ID& value) { Set(2, falzkz_, value); }

  /// Measure of the main reinforcement.
  double GetVstHaupt() const { return vst_haupt_; }
  void SetVstHaupt(const double& value) { Set(3, vst_haupt_, value); }

  /// Measure of the outer reinforcement.
  double GetVstAussen() const { return vst_aussen_; }
  void SetVstAussen(const double& value) { Set(4, vst_aussen_, value); }

  /// Measure of the inner reinforcement.
  double GetVstInnen() const { return vst_innen_; }
  void SetVstInnen(const double& value) { Set(5, vst_innen_, value); }

  /// Measure of the additional reinforcement.
  double GetVstZusatz() const { return vst_zusatz_; }
  void SetVstZusatz(const double& value) { Set(6, vst_zusatz_, value); }

  /// Inset of an aluminium profile.
  double GetEinstAluProf() const { return einst_alu_prof_; }
  void SetEinstAluProf(const double& value) { Set(7, einst_alu_prof_, value); }

  /// A second inset of an aluminium profile.
  double GetEinstAluProfFib() const { return einst_alu_prof_fib_; }
  void SetEinstAluProfFib(const double& value) { Set(8, einst_alu_prof_fib_, value); }

  /// Mounting measure of a roller shutter.
  double GetMontagemassRol() const { return montagemass_rol_; }
  void SetMontagemassRol(const double& value) { Set(9, montagemass_rol_, value); }

  /// Light allowance of the frame.
  double GetBlendLichtzugabe() const { return blend_lichtzugabe_; }
  void SetBlendLichtzugabe(const double& value) { Set(11, blend_lichtzugabe_, value); }

  /// The profile of the seal option.
  Z_ID GetDichtOption() const { return dicht_option_; }
  void SetDichtOption(const Z_ID& value) { Set(10, dicht_option_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID falzkz_ = tarv::kNoEntry;
  double vst_haupt_ = 0;
  double vst_aussen_ = 0;
  double vst_innen_ = 0;
  double vst_zusatz_ = 0;
  double einst_alu_prof_ = 0;
  double einst_alu_prof_fib_ = 0;
  double montagemass_rol_ = 0;
  double blend_lichtzugabe_ = 0;
  Z_ID dicht_option_ = tarv::kNoEntry;
};

/// An owning list of `Z_Tarv_FalzkzSonstiges`. They have no key.
class TARV_API Z_Tarv_FalzkzSonstigesListe
    : public tarv::RecordList<Z_Tarv_FalzkzSonstigesListe, Z_Tarv_FalzkzSonstiges> {};
