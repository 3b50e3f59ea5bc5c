#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/foundation/Row.h"

/// One entry of a reinforcement grid: a measure and the code to order it by.
class TARV_API Z_Tarv_VstRasterEintrag : public tarv::SubRecord<Z_Tarv_VstRasterEintrag> {
 public:
  /// Measure.
  int GetMass() const { return mass_; }
  void SetMass(const int& value) { mass_ = value; }

  /// Order code.
  Z_LStringW GetBestellcode() const { return bestellcode_; }
  void SetBestellcode(const Z_LStringW& value) { bestellcode_ = value; }

  /// The archive form is the fields alone, without a version.
  int ArchiveSize(Z_ArchiveInfo* info) const;
  int GetArchiveSize(Z_ArchiveInfo* info) const { return ArchiveSize(info); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int mass_ = 0;
  Z_LStringW bestellcode_;
};

/// An owning list of `Z_Tarv_VstRasterEintrag`.
class TARV_API Z_Tarv_VstRasterEintragListe
    : public tarv::SubRecordList<Z_Tarv_VstRasterEintragListe, Z_Tarv_VstRasterEintrag> {
 public:
  /// Where other lists begin with a version byte, this one has an int, of which any value is read without a
  /// report.
  int ArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;
};

/// The grid of measures for a profile's reinforcement, with its entries.
class TARV_API Z_Tarv_ProfFormelRaster : public tarv::Record<Z_Tarv_ProfFormelRaster, 10> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// How the cut is rounded (code).
  int GetZuschnittrunden() const { return zuschnittrunden_; }
  void SetZuschnittrunden(const int& value) { Set(3, zuschnittrunden_, value); }

  /// How a measure is looked up (code).
  int GetMasszugriff() const { return masszugriff_; }
  void SetMasszugriff(const int& value) { Set(4, masszugriff_, value); }

  /// Smallest measure.
  int GetMinimal() const { return minimal_; }
  void SetMinimal(const int& value) { Set(5, minimal_, value); }

  /// Largest measure.
  int GetMaximal() const { return maximal_; }
  void SetMaximal(const int& value) { Set(6, maximal_, value); }

  /// Step between two measures.
  int GetSchrittweite() const { return schrittweite_; }
  void SetSchrittweite(const int& value) { Set(7, schrittweite_, value); }

  /// Number of grid entries. The host keeps it in step with the list: while it is below 1, a record without a
  /// blob gets none, so its entries are not stored.
  int GetAnzahlRaster() const { return anzahl_raster_; }
  void SetAnzahlRaster(const int& value) { Set(8, anzahl_raster_, value); }

  /// The grid entries as they were last packed, loaded or set.
  Z_RefBasis_SC<Z_Archive>& GetRasterArchiv() { return raster_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetRasterArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(9, raster_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves. With `AnzahlRaster` below 1, a
  /// null handle stays as it is, and so does one that was set and has not been unpacked.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// The grid entries. The list stays owned here.
  Z_Tarv_VstRasterEintragListe* GetRaster() { return &raster_; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& raster_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int zuschnittrunden_ = 0;
  int masszugriff_ = 0;
  int minimal_ = 0;
  int maximal_ = 0;
  int schrittweite_ = 0;
  int anzahl_raster_ = 0;
  tarv::PackedBlob raster_archiv_;
  Z_Tarv_VstRasterEintragListe raster_;
};

/// An owning list of `Z_Tarv_ProfFormelRaster`. They have no key.
class TARV_API Z_Tarv_ProfFormelRasterListe
    : public tarv::RecordList<Z_Tarv_ProfFormelRasterListe, Z_Tarv_ProfFormelRaster> {};
