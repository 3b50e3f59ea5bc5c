#pragma once

#include "tarv/foundation/Record.h"

/// One row of a glazing table: the glazing beads and seals for one variant and glass thickness.
///
/// A row's archive may end in front of its blob. Only the end of the whole archive tells so: a row that other
/// data follows must have the blob, as every row written here does.
///
/// `StoreToArchive` writes the blob as it was last packed; call `GetArchiveSize` first, or a glazing code set
/// since then is not written.
class TARV_API Z_Tarv_VGlasTab : public tarv::Record<Z_Tarv_VGlasTab, 16> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The glazing table, a `Z_Tarv_VGlasTabAllg`.
  Z_ID GetVglasTabAllg() const { return vglas_tab_allg_; }
  void SetVglasTabAllg(const Z_ID& value) { Set(2, vglas_tab_allg_, value); }

  /// The glazing variant, a `Z_Tarv_VGlasVarAllg`.
  Z_ID GetVariante() const { return variante_; }
  void SetVariante(const Z_ID& value) { Set(3, variante_, value); }

  /// The glass thickness that the row applies to.
  double GetGlasdicke() const { return glasdicke_; }
  void SetGlasdicke(const double& value) { Set(4, glasdicke_, value); }

  /// The profile of the inner glazing bead.
  Z_ID GetGlasleisteInn() const { return glasleiste_inn_; }
  void SetGlasleisteInn(const Z_ID& value) { Set(5, glasleiste_inn_, value); }

  /// The profile of the inner seal.
  Z_ID GetDichtungInn() const { return dichtung_inn_; }
  void SetDichtungInn(const Z_ID& value) { Set(6, dichtung_inn_, value); }

  /// The profile of a second inner seal.
  Z_ID GetDichtungInnEin() const { return dichtung_inn_ein_; }
  void SetDichtungInnEin(const Z_ID& value) { Set(7, dichtung_inn_ein_, value); }

  /// The profile of the outer glazing bead.
  Z_ID GetGlasleisteAus() const { return glasleiste_aus_; }
  void SetGlasleisteAus(const Z_ID& value) { Set(8, glasleiste_aus_, value); }

  /// The profile of the outer seal.
  Z_ID GetDichtungAus() const { return dichtung_aus_; }
  void SetDichtungAus(const Z_ID& value) { Set(9, dichtung_aus_, value); }

  /// The profile of a second outer seal.
  Z_ID GetDichtungAusEin() const { return dichtung_aus_ein_; }
  void SetDichtungAusEin(const Z_ID& value) { Set(10, dichtung_aus_ein_, value); }

  /// The profile of the glass-rebate strip.
  Z_ID GetGlasfalzleiste() const { return glasfalzleiste_; }
  void SetGlasfalzleiste(const Z_ID& value) { Set(11, glasfalzleiste_, value); }

  /// Assignment text, which the host interprets.
  Z_LStringW GetZuordnungAif() const { return zuordnung_aif_; }
  void SetZuordnungAif(const Z_LStringW& value) { Set(12, zuordnung_aif_, value); }

  /// Inset of the glass.
  int GetEinstandGlas() const { return einstand_glas_; }
  void SetEinstandGlas(const int& value) { Set(13, einstand_glas_, value); }

  /// Inset of the glazing bead.
  int GetEinstandGlasleiste() const { return einstand_glasleiste_; }
  void SetEinstandGlasleiste(const int& value) { Set(14, einstand_glasleiste_, value); }

  /// The blob in which the glazing code travels.
  Z_RefBasis_SC<Z_Archive>& GetBlobArchiv() { return blob_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetBlobArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(15, blob_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GetBlobWerte();

  /// Glazing code, which the host interprets. Its setter marks nothing as changed.
  int GetVerglasungskennung() const { return verglasungskennung_; }
  void SetVerglasungskennung(const int& value) { verglasungskennung_ = value; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& blob_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID vglas_tab_allg_ = tarv::kNoEntry;
  Z_ID variante_ = tarv::kNoEntry;
  double glasdicke_ = 0;
  Z_ID glasleiste_inn_ = tarv::kNoEntry;
  Z_ID dichtung_inn_ = tarv::kNoEntry;
  Z_ID dichtung_inn_ein_ = tarv::kNoEntry;
  Z_ID glasleiste_aus_ = tarv::kNoEntry;
  Z_ID dichtung_aus_ = tarv::kNoEntry;
  Z_ID dichtung_aus_ein_ = tarv::kNoEntry;
  Z_ID glasfalzleiste_ = tarv::kNoEntry;
  Z_LStringW zuordnung_aif_;
  int einstand_glas_ = 0;
  int einstand_glasleiste_ = 0;
  tarv::PackedBlob blob_archiv_;
  int verglasungskennung_ = 0;
};

/// An owning list of `Z_Tarv_VGlasTab`. They have no key.
class TARV_API Z_Tarv_VGlasTabListe : public tarv::RecordList<Z_Tarv_VGlasTabListe, Z_Tarv_VGlasTab> {};
