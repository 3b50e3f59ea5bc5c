#pragma once

#include "tarv/foundation/Record.h"

/// A seal in the frame rebate of a rebate code.
class TARV_API Z_Tarv_FalzkzBldFalzDicht : public tarv::Record<Z_Tarv_FalzkzBldFalzDicht, 8> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The rebate code, a `Z_Tarv_FalzkzAllg`.
  Z_ID GetFalzkz() const { return falzkz_; }
  void SetFalzkz(const Z_ID& value) { Set(2, falzkz_, value); }

  /// Seal code, which the host interprets.
  int GetKennungDichtung() const { return kennung_dichtung_; }
  void SetKennungDichtung(const int& value) { Set(3, kennung_dichtung_, value); }

  /// Inset.
  double GetEinstand() const { return einstand_; }
  void SetEinstand(const double& value) { Set(4, einstand_, value); }

  /// The seal's profile.
  Z_ID GetProfilnr() const { return profilnr_; }
  void SetProfilnr(const Z_ID& value) { Set(5, profilnr_, value); }

  /// The profile of its inserted form.
  Z_ID GetProfilnrEingez() const { return profilnr_eingez_; }
  void SetProfilnrEingez(const Z_ID& value) { Set(6, profilnr_eingez_, value); }

  /// The profile of its co-extruded form.
  Z_ID GetProfilnrAnextr() const { return profilnr_anextr_; }
  void SetProfilnrAnextr(const Z_ID& value) { Set(7, profilnr_anextr_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID falzkz_ = tarv::kNoEntry;
  int kennung_dichtung_ = 0;
  double einstand_ = 0;
  Z_ID profilnr_ = tarv::kNoEntry;
  Z_ID profilnr_eingez_ = tarv::kNoEntry;
  Z_ID profilnr_anextr_ = tarv::kNoEntry;
};

/// An owning list of `Z_Tarv_FalzkzBldFalzDicht`. They have no key.
class TARV_API Z_Tarv_FalzkzBldFalzDichtListe
    : public tarv::RecordList<Z_Tarv_FalzkzBldFalzDichtListe, Z_Tarv_FalzkzBldFalzDicht> {};
