#pragma once

#include "tarv/foundation/Record.h"

/// The measures and the seal of the glass rebate of a rebate code.
class TARV_API Z_Tarv_FalzkzGlasFalz : public tarv::Record<Z_Tarv_FalzkzGlasFalz, 14> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The rebate code, a `Z_Tarv_FalzkzAllg`.
  Z_ID GetFalzkz() const { return falzkz_; }
  void SetFalzkz(const Z_ID& value) { Set(2, falzkz_, value); }

  /// Rebate height for the glass.
  double GetFalzhoeheGlas() const { return falzhoehe_glas_; }
  void SetFalzhoeheGlas(const double& value) { Set(3, falzhoehe_glas_, value); }

  /// Rebate height for formulas.
  double GetFalzhoeheFormel() const { return falzhoehe_formel_; }
  void SetFalzhoeheFormel(const double& value) { Set(4, falzhoehe_formel_, value); }

  /// Glass overlap.
  double GetEinstGlas() const { return einst_glas_; }
  void SetEinstGlas(const double& value) { Set(5, einst_glas_, value); }

  /// Reduced glass overlap.
  double GetEinstGlasRed() const { return einst_glas_red_; }
  void SetEinstGlasRed(const double& value) { Set(6, einst_glas_red_, value); }

  /// Glass overlap at the seal.
  double GetEinstGlasDicht() const { return einst_glas_dicht_; }
  void SetEinstGlasDicht(const double& value) { Set(7, einst_glas_dicht_, value); }

  /// Overlap of the inner glazing bead.
  double GetEinstGlasleisteInn() const { return einst_glasleiste_inn_; }
  void SetEinstGlasleisteInn(const double& value) { Set(8, einst_glasleiste_inn_, value); }

  /// Overlap of the outer glazing bead.
  double GetEinstGlasleisteAus() const { return einst_glasleiste_aus_; }
  void SetEinstGlasleisteAus(const double& value) { Set(9, einst_glasleiste_aus_, value); }

  /// Rebate depth.
  double GetFalztiefe() const { return falztiefe_; }
  void SetFalztiefe(const double& value) { Set(10, falztiefe_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(11, online_, value); }

  /// The profile of the inserted seal.
  Z_ID GetDichtungEingez() const { return dichtung_eingez_; }
  void SetDichtungEingez(const Z_ID& value) { Set(12, dichtung_eingez_, value); }

  /// The profile of the co-extruded seal.
  Z_ID GetDichtungAnextr() const { return dichtung_anextr_; }
  void SetDichtungAnextr(const Z_ID& value) { Set(13, dichtung_anextr_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID falzkz_ = tarv::kNoEntry;
  double falzhoehe_glas_ = 0;
  double falzhoehe_formel_ = 0;
  double einst_glas_ = 0;
  double einst_glas_red_ = 0;
  double einst_glas_dicht_ = 0;
  double einst_glasleiste_inn_ = 0;
  double einst_glasleiste_aus_ = 0;
  double falztiefe_ = 0;
  Z_LStringW online_;
  Z_ID dichtung_eingez_ = tarv::kNoEntry;
  Z_ID dichtung_anextr_ = tarv::kNoEntry;
};

/// An owning list of `Z_Tarv_FalzkzGlasFalz`. They have no key.
class TARV_API Z_Tarv_FalzkzGlasFalzListe
    : public tarv::RecordList<Z_Tarv_FalzkzGlasFalzListe, Z_Tarv_FalzkzGlasFalz> {};
