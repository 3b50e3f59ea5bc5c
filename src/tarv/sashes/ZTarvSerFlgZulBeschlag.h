#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/sashes/ZTarvFlgBeschlagEntry.h"

/// A fitting that is permitted for a sash, with the entries that apply to it.
///
/// The entries travel packed in a blob. `StoreToArchive` writes the blob as it was last packed; call
/// `GetArchiveSize` first, or changes to the entries since are not stored.
class TARV_API Z_Tarv_SerFlgZulBeschlag : public tarv::Record<Z_Tarv_SerFlgZulBeschlag, 6> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The sash (`Z_Tarv_SerFlg`) that the row belongs to.
  Z_ID GetSerienFlg() const { return serien_flg_; }
  void SetSerienFlg(const Z_ID& value) { Set(3, serien_flg_, value); }

  /// The maker of the fitting, as free text.
  Z_LStringW GetBeschlagshersteller() const { return beschlagshersteller_; }
  void SetBeschlagshersteller(const Z_LStringW& value) { Set(4, beschlagshersteller_, value); }

  /// The blob that carries the fitting entries.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetDatenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(5, daten_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// The fitting entries. The list stays owned here.
  Z_Tarv_BeschlagEntryListe* GetParameterListe() { return &parameter_liste_; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_flg_ = tarv::kNoEntry;
  Z_LStringW beschlagshersteller_;
  tarv::PackedBlob daten_archiv_;
  Z_Tarv_BeschlagEntryListe parameter_liste_;
};

/// An owning list of `Z_Tarv_SerFlgZulBeschlag`. They have no key.
class TARV_API Z_Tarv_SerFlgZulBeschlagListe
    : public tarv::RecordList<Z_Tarv_SerFlgZulBeschlagListe, Z_Tarv_SerFlgZulBeschlag> {};
