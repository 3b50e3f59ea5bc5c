#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/rebates_glazing/ZTarvFalzkzFluegelEinstandKorrekturen.h"

/// The measures of the sash rebate of a rebate code, with the corrections of the sash overlap.
///
/// The corrections travel packed in a blob. `StoreToArchive` writes the blob as it was last packed; call
/// `GetArchiveSize` first, or corrections edited since then are not written. `SetEmpty` drops the blob too.
class TARV_API Z_Tarv_FalzkzFlgFalzMass : public tarv::Record<Z_Tarv_FalzkzFlgFalzMass, 13> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The rebate code, a `Z_Tarv_FalzkzAllg`.
  Z_ID GetFalzkz() const { return falzkz_; }
  void SetFalzkz(const Z_ID& value) { Set(2, falzkz_, value); }

  /// Fitting overlap.
  double GetEinstandBeschlag() const { return einstand_beschlag_; }
  void SetEinstandBeschlag(const double& value) { Set(3, einstand_beschlag_, value); }

  /// Sash overlap.
  double GetEinstandFlg() const { return einstand_flg_; }
  void SetEinstandFlg(const double& value) { Set(4, einstand_flg_, value); }

  /// Sash lap.
  double GetUebschlFlg() const { return uebschl_flg_; }
  void SetUebschlFlg(const double& value) { Set(5, uebschl_flg_, value); }

  /// Reduced sash overlap.
  double GetRedFlgEinstand() const { return red_flg_einstand_; }
  void SetRedFlgEinstand(const double& value) { Set(6, red_flg_einstand_, value); }

  /// The field size from which the reduction applies.
  double GetRedabFeldmass() const { return redab_feldmass_; }
  void SetRedabFeldmass(const double& value) { Set(7, redab_feldmass_, value); }

  /// Position of the rebate.
  double GetLageFalz() const { return lage_falz_; }
  void SetLageFalz(const double& value) { Set(8, lage_falz_, value); }

  /// Rebate depth.
  double GetFalztiefe() const { return falztiefe_; }
  void SetFalztiefe(const double& value) { Set(9, falztiefe_, value); }

  /// Rebate height of the sash.
  double GetFluegelfalzhoehe() const { return fluegelfalzhoehe_; }
  void SetFluegelfalzhoehe(const double& value) { Set(10, fluegelfalzhoehe_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(11, online_, value); }

  /// What the calculation goes by: a code that the host interprets.
  int GetBerechnungUeber() const { return berechnung_ueber_; }
  void SetBerechnungUeber(const int& value) { Set(12, berechnung_ueber_, value); }

  /// The blob in which the corrections travel, as last packed or received.
  X_Blob GetArcBlob() const { return arc_blob_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GetBlobWerte();

  /// The corrections of the sash overlap. The list stays owned here.
  Z_Tarv_FalzkzFluegelEinstandKorrekturenListe* GetFalzkzFluegelEinstandKorrekturenListe() {
    return &korrekturen_;
  }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& arc_blob);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID falzkz_ = tarv::kNoEntry;
  double einstand_beschlag_ = 0;
  double einstand_flg_ = 0;
  double uebschl_flg_ = 0;
  double red_flg_einstand_ = 0;
  double redab_feldmass_ = 0;
  double lage_falz_ = 0;
  double falztiefe_ = 0;
  double fluegelfalzhoehe_ = 0;
  Z_LStringW online_;
  int berechnung_ueber_ = 0;
  tarv::PackedBlob arc_blob_;
  Z_Tarv_FalzkzFluegelEinstandKorrekturenListe korrekturen_;
};

/// An owning list of `Z_Tarv_FalzkzFlgFalzMass`. They have no key.
class TARV_API Z_Tarv_FalzkzFlgFalzMassListe
    : public tarv::RecordList<Z_Tarv_FalzkzFlgFalzMassListe, Z_Tarv_FalzkzFlgFalzMass> {};
