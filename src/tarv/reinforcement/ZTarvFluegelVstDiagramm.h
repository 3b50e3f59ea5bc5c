#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/reinforcement/ZTarvGlasdickenBegrenzung.h"
#include "tarv/reinforcement/ZTarvWindLastLinien.h"

/// The size diagram for reinforcing sashes of one profile: its limits and grid, its wind-load lines and its
/// glass-thickness limits.
class TARV_API Z_Tarv_FluegelVstDiagramm : public tarv::Record<Z_Tarv_FluegelVstDiagramm, 16> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(2, kurzbezeichnung_, value); }

  /// Description.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  /// The sash profile.
  Z_ID GetFluegelProfil() const { return fluegel_profil_; }
  void SetFluegelProfil(const Z_ID& value) { Set(4, fluegel_profil_, value); }

  /// Number of the sash profile's build-up.
  int GetVstAufbau() const { return vst_aufbau_; }
  void SetVstAufbau(const int& value) { Set(5, vst_aufbau_, value); }

  /// Largest sash width.
  int GetMaxFlgBreite() const { return max_flg_breite_; }
  void SetMaxFlgBreite(const int& value) { Set(6, max_flg_breite_, value); }

  /// Largest sash height.
  int GetMaxFlgHoehe() const { return max_flg_hoehe_; }
  void SetMaxFlgHoehe(const int& value) { Set(7, max_flg_hoehe_, value); }

  /// By how much the height may be exceeded at most.
  int GetMaxHoehenUeberschreitung() const { return max_hoehen_ueberschreitung_; }
  void SetMaxHoehenUeberschreitung(const int& value) { Set(8, max_hoehen_ueberschreitung_, value); }

  /// Where the grid starts along the width.
  int GetMinRasterBreite() const { return min_raster_breite_; }
  void SetMinRasterBreite(const int& value) { Set(9, min_raster_breite_, value); }

  /// Where the grid ends along the width.
  int GetMaxRasterBreite() const { return max_raster_breite_; }
  void SetMaxRasterBreite(const int& value) { Set(10, max_raster_breite_, value); }

  /// Step of the grid along the width.
  int GetSchrittweiteBreite() const { return schrittweite_breite_; }
  void SetSchrittweiteBreite(const int& value) { Set(11, schrittweite_breite_, value); }

  /// Where the grid starts along the height.
  int GetMinRasterHoehe() const { return min_raster_hoehe_; }
  void SetMinRasterHoehe(const int& value) { Set(12, min_raster_hoehe_, value); }

  /// Where the grid ends along the height.
  int GetMaxRasterHoehe() const { return max_raster_hoehe_; }
  void SetMaxRasterHoehe(const int& value) { Set(13, max_raster_hoehe_, value); }

  /// Step of the grid along the height.
  int GetSchrittweiteHoehe() const { return schrittweite_hoehe_; }
  void SetSchrittweiteHoehe(const int& value) { Set(14, schrittweite_hoehe_, value); }

  /// The two lists and the four fields below as they were last packed, loaded or set. The setters of those
  /// fields mark nothing as changed.
  Z_RefBasis_SC<Z_Archive>& GetWindlasLinienArchive() { return windlas_linien_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetWindlasLinienArchiv(const Z_RefBasis_SC<Z_Archive>& value) {
    Set(15, windlas_linien_archiv_, value);
  }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// The wind-load lines. The list stays owned here.
  Z_Tarv_WindlastLinienListe* GetWindLastLinienListe() { return &wind_last_linien_liste_; }

  /// The glass-thickness limits. The list stays owned here.
  Z_Tarv_GlasdickenBegrenzungListe* GetGlasdickenBegrenzungListe() { return &glasdicken_begrenzung_liste_; }

  /// The astragal: the meeting profile of a double sash without mullion.
  Z_ID GetStulpprofilVstAufbau() const { return stulpprofil_vst_aufbau_; }
  void SetStulpprofilVstAufbau(const Z_ID& value) { stulpprofil_vst_aufbau_ = value; }

  /// Number of the astragal's build-up.
  int GetStulpprofilVstAufbauNr() const { return stulpprofil_vst_aufbau_nr_; }
  void SetStulpprofilVstAufbauNr(const int& value) { stulpprofil_vst_aufbau_nr_ = value; }

  /// How the glass lines are calculated (code).
  int GetGlaslinienBerechnung() const { return glaslinien_berechnung_; }
  void SetGlaslinienBerechnung(const int& value) { glaslinien_berechnung_ = value; }

  /// Largest glass weight.
  double GetMaxGlasGewicht() const { return max_glas_gewicht_; }
  void SetMaxGlasGewicht(const double& value) { max_glas_gewicht_ = value; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& windlas_linien_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  Z_ID fluegel_profil_ = tarv::kNoEntry;
  int vst_aufbau_ = 0;
  int max_flg_breite_ = 0;
  int max_flg_hoehe_ = 0;
  int max_hoehen_ueberschreitung_ = 0;
  int min_raster_breite_ = 0;
  int max_raster_breite_ = 0;
  int schrittweite_breite_ = 0;
  int min_raster_hoehe_ = 0;
  int max_raster_hoehe_ = 0;
  int schrittweite_hoehe_ = 0;
  tarv::PackedBlob windlas_linien_archiv_;
  Z_Tarv_WindlastLinienListe wind_last_linien_liste_;
  Z_Tarv_GlasdickenBegrenzungListe glasdicken_begrenzung_liste_;
  Z_ID stulpprofil_vst_aufbau_ = tarv::kNoEntry;
  int stulpprofil_vst_aufbau_nr_ = 0;
  int glaslinien_berechnung_ = 0;
  double max_glas_gewicht_ = 0;
};

/// An owning list of `Z_Tarv_FluegelVstDiagramm`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_FluegelVstDiagrammListe
    : public tarv::RecordList<Z_Tarv_FluegelVstDiagrammListe, Z_Tarv_FluegelVstDiagramm> {};
