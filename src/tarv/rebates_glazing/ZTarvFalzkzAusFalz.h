#pragma once

#include "tarv/foundation/Record.h"

/// The outer rebate of a rebate code: one measure and up to two seals.
class TARV_API Z_Tarv_FalzkzAusFalz : public tarv::Record<Z_Tarv_FalzkzAusFalz, 9> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The rebate code, a `Z_Tarv_FalzkzAllg`.
  Z_ID GetFalzkz() const { return falzkz_; }
  void SetFalzkz(const Z_ID& value) { Set(2, falzkz_, value); }

  /// Inset at a coupling.
  double GetEinstKopp() const { return einst_kopp_; }
  void SetEinstKopp(const double& value) { Set(3, einst_kopp_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(4, online_, value); }

  /// The profile of the first seal, in its inserted form.
  Z_ID GetDichtung1Eingez() const { return dichtung1_eingez_; }
  void SetDichtung1Eingez(const Z_ID& value) { Set(5, dichtung1_eingez_, value); }

  /// The profile of the first seal, in its co-extruded form.
  Z_ID GetDichtung1Anextr() const { return dichtung1_anextr_; }
  void SetDichtung1Anextr(const Z_ID& value) { Set(6, dichtung1_anextr_, value); }

  /// The profile of the second seal, in its inserted form.
  Z_ID GetDichtung2Eingez() const { return dichtung2_eingez_; }
  void SetDichtung2Eingez(const Z_ID& value) { Set(7, dichtung2_eingez_, value); }

  /// The profile of the second seal, in its co-extruded form.
  Z_ID GetDichtung2Anextr() const { return dichtung2_anextr_; }
  void SetDichtung2Anextr(const Z_ID& value) { Set(8, dichtung2_anextr_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID falzkz_ = tarv::kNoEntry;
  double einst_kopp_ = 0;
  Z_LStringW online_;
  Z_ID dichtung1_eingez_ = tarv::kNoEntry;
  Z_ID dichtung1_anextr_ = tarv::kNoEntry;
  Z_ID dichtung2_eingez_ = tarv::kNoEntry;
  Z_ID dichtung2_anextr_ = tarv::kNoEntry;
};

/// An owning list of `Z_Tarv_FalzkzAusFalz`. They have no key.
class TARV_API Z_Tarv_FalzkzAusFalzListe
    : public tarv::RecordList<Z_Tarv_FalzkzAusFalzListe, Z_Tarv_FalzkzAusFalz> {};
