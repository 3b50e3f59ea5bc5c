#pragma once

#include "tarv/finishes_prices/ZTarvStangenlaengenOptimierung.h"
#include "tarv/foundation/Record.h"

/// The data of a profile, or of a whole profile group, in one finish group, with the lengths in which its
/// bars are stocked.
///
/// `StoreToArchive` writes the blob as it was last packed; call `GetArchiveSize` first, or changes to the
/// stock lengths and the calculation flag since then are not written.
class TARV_API Z_Tarv_ProfAusfuehrungGruppenTab : public tarv::Record<Z_Tarv_ProfAusfuehrungGruppenTab, 17> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// The finish group.
  Z_ID GetAusfgruppe() const { return ausfgruppe_; }
  void SetAusfgruppe(const Z_ID& value) { Set(3, ausfgruppe_, value); }

  /// Finish kind; any value is kept.
  int GetAusfArt() const { return ausf_art_; }
  void SetAusfArt(const int& value) { Set(4, ausf_art_, value); }

  /// The seal option.
  Z_ID GetDichtOpt() const { return dicht_opt_; }
  void SetDichtOpt(const Z_ID& value) { Set(5, dicht_opt_, value); }

  /// Length.
  double GetLaenge() const { return laenge_; }
  void SetLaenge(const double& value) { Set(6, laenge_, value); }

  /// Offcut.
  double GetVerschnitt() const { return verschnitt_; }
  void SetVerschnitt(const double& value) { Set(7, verschnitt_, value); }

  /// The glazing table.
  Z_ID GetVglasTab() const { return vglas_tab_; }
  void SetVglasTab(const Z_ID& value) { Set(8, vglas_tab_, value); }

  /// The reinforcement table.
  Z_ID GetVerstTabID() const { return verst_tab_id_; }
  void SetVerstTabID(const Z_ID& value) { Set(9, verst_tab_id_, value); }

  /// Extra measure.
  double GetPlusMass() const { return plus_mass_; }
  void SetPlusMass(const double& value) { Set(10, plus_mass_, value); }

  /// A further measure, whose meaning is the host's.
  double GetLaktor() const { return laktor_; }
  void SetLaktor(const double& value) { Set(11, laktor_, value); }

  /// Online text.
  Z_LStringW GetOnlineDaten() const { return online_daten_; }
  void SetOnlineDaten(const Z_LStringW& value) { Set(12, online_daten_, value); }

  /// Second length.
  double GetLaenge2() const { return laenge2_; }
  void SetLaenge2(const double& value) { Set(13, laenge2_, value); }

  /// How the profile's chambers are considered (code).
  int GetKammerbetrachtung() const { return kammerbetrachtung_; }
  void SetKammerbetrachtung(const int& value) { Set(14, kammerbetrachtung_, value); }

  /// The blob in which the stock bar lengths and `OptimierteKalkulation` travel.
  Z_RefBasis_SC<Z_Archive>& GetStangenlaengenOptimierungArchiv() { return stangen_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetStangenlaengenOptimierungArchiv(const Z_RefBasis_SC<Z_Archive>& value) {
    Set(15, stangen_archiv_, value);
  }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves. Without a blob there are
  /// no stock bar lengths afterwards.
  void GibBlobWerte();
  /// Whether there is no blob, or one of at most 6 bytes. A blob that the record has packed is always longer,
  /// even without any stock bar length.
  bool IsNullOrEmptyArchive() const;

  /// The stock bar lengths. The list stays owned here.
  Z_Tarv_Stangenlaengen_OptimierungListe* GetStangenlaengenOptimierungListe() { return &stangen_liste_; }

  /// Flag for the optimised calculation.
  int GetOptimierteKalkulation() const { return optimierte_kalkulation_; }
  void SetOptimierteKalkulation(const int& value) { Set(16, optimierte_kalkulation_, value); }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& stangen_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  Z_ID ausfgruppe_ = tarv::kNoEntry;
  int ausf_art_ = 0;
  Z_ID dicht_opt_ = tarv::kNoEntry;
  double laenge_ = 0;
  double verschnitt_ = 0;
  Z_ID vglas_tab_ = tarv::kNoEntry;
  Z_ID verst_tab_id_ = tarv::kNoEntry;
  double plus_mass_ = 0;
  double laktor_ = 0;
  Z_LStringW online_daten_;
  double laenge2_ = 0;
  int kammerbetrachtung_ = 0;
  tarv::PackedBlob stangen_archiv_;
  Z_Tarv_Stangenlaengen_OptimierungListe stangen_liste_;
  int optimierte_kalkulation_ = 0;
};

/// An owning list of `Z_Tarv_ProfAusfuehrungGruppenTab`. They have no key.
class TARV_API Z_Tarv_ProfAusfuehrungGruppenTabListe
    : public tarv::RecordList<Z_Tarv_ProfAusfuehrungGruppenTabListe, Z_Tarv_ProfAusfuehrungGruppenTab> {};
