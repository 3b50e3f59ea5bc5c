#pragma once

#include "tarv/finishes_prices/ZTarvBestellSegment.h"
#include "tarv/foundation/Record.h"

/// The pattern by which a manufacturer's order numbers are put together from segments.
///
/// Unlike other records it has no modification date, and `CopyDataTo` copies its identifier too.
///
/// `StoreToArchive` writes the blob as it was last packed; call `GetArchiveSize` first, or changes to the
/// segments since then are not written.
class TARV_API Z_Tarv_Bestellnummer : public tarv::Record<Z_Tarv_Bestellnummer, 5> {
 public:
  using Record::Record;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// Name of the pattern; the list's key.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(2, bezeichnung_, value); }

  /// Profile type: 0 to 9. Any other value becomes 7.
  int GetProfilart() const { return profilart_; }
  void SetProfilart(const int& value);

  /// The blob in which the segments travel.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetDatenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(4, daten_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading and importing do so themselves.
  void GibBlobWerte();

  /// The segments. The list stays owned here.
  Z_Tarv_BestellSegmentListe* GetBestellSegmentListe() { return &bestell_segment_liste_; }

  /// Shares the handle and marks nothing as changed. It does not unpack: call `GibBlobWerte` next, or the
  /// next packing replaces the blob.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv) { daten_archiv_ = daten_archiv; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_LStringW bezeichnung_;
  int profilart_ = 0;
  tarv::PackedBlob daten_archiv_;
  Z_Tarv_BestellSegmentListe bestell_segment_liste_;
};

/// An owning list of `Z_Tarv_Bestellnummer`. It finds them by `Bezeichnung`.
class TARV_API Z_Tarv_BestellnummerListe
    : public tarv::RecordList<Z_Tarv_BestellnummerListe, Z_Tarv_Bestellnummer> {};
