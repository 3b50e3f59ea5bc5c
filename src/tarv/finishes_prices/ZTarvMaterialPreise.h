#pragma once

#include "tarv/finishes_prices/ZTarvMaterialStaffelPreis.h"
#include "tarv/foundation/PagedList.h"
#include "tarv/foundation/Record.h"

/// The price of one material as a price source gives it, with a scale of prices for larger quantities.
///
/// `StoreToArchive` writes the blob as it was last packed; call `GetArchiveSize` first, or changes to the
/// graduated prices since then are not written.
class TARV_API Z_Tarv_MaterialPreise : public tarv::Record<Z_Tarv_MaterialPreise, 25> {
 public:
  using Record::Record;

  static int GetKeyLength() = delete;
  static int GetTextLength() = delete;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// Key of the price source.
  Z_LStringW GetPreisgeber() const { return preisgeber_; }
  void SetPreisgeber(const Z_LStringW& value) { Set(2, preisgeber_, value); }

  /// Up to fourteen keys that identify the material in that source.
  Z_LStringW GetIdentKey01() const { return ident_key01_; }
  void SetIdentKey01(const Z_LStringW& value) { Set(3, ident_key01_, value); }
  Z_LStringW GetIdentKey02() const { return ident_key02_; }
  void SetIdentKey02(const Z_LStringW& value) { Set(4, ident_key02_, value); }
  Z_LStringW GetIdentKey03() const { return ident_key03_; }
  void SetIdentKey03(const Z_LStringW& value) { Set(5, ident_key03_, value); }
  Z_LStringW GetIdentKey04() const { return ident_key04_; }
  void SetIdentKey04(const Z_LStringW& value) { Set(6, ident_key04_, value); }
  Z_LStringW GetIdentKey05() const { return ident_key05_; }
  void SetIdentKey05(const Z_LStringW& value) { Set(7, ident_key05_, value); }
  Z_LStringW GetIdentKey06() const { return ident_key06_; }
  void SetIdentKey06(const Z_LStringW& value) { Set(8, ident_key06_, value); }
  Z_LStringW GetIdentKey07() const { return ident_key07_; }
  void SetIdentKey07(const Z_LStringW& value) { Set(9, ident_key07_, value); }
  Z_LStringW GetIdentKey08() const { return ident_key08_; }
  void SetIdentKey08(const Z_LStringW& value) { Set(10, ident_key08_, value); }
  Z_LStringW GetIdentKey09() const { return ident_key09_; }
  void SetIdentKey09(const Z_LStringW& value) { Set(11, ident_key09_, value); }
  Z_LStringW GetIdentKey10() const { return ident_key10_; }
  void SetIdentKey10(const Z_LStringW& value) { Set(12, ident_key10_, value); }
  Z_LStringW GetIdentKey11() const { return ident_key11_; }
  void SetIdentKey11(const Z_LStringW& value) { Set(13, ident_key11_, value); }
  Z_LStringW GetIdentKey12() const { return ident_key12_; }
  void SetIdentKey12(const Z_LStringW& value) { Set(14, ident_key12_, value); }
  Z_LStringW GetIdentKey13() const { return ident_key13_; }
  void SetIdentKey13(const Z_LStringW& value) { Set(15, ident_key13_, value); }
  Z_LStringW GetIdentKey14() const { return ident_key14_; }
  void SetIdentKey14(const Z_LStringW& value) { Set(16, ident_key14_, value); }

  /// Marks the default material.
  int GetDefaultMat() const { return default_mat_; }
  void SetDefaultMat(const int& value) { Set(17, default_mat_, value); }

  /// Configuration code: 1 to 4. Any other value becomes 0.
  int GetConfigMode() const { return config_mode_; }
  void SetConfigMode(const int& value);

  /// Material number.
  Z_LStringW GetMaterialNr() const { return material_nr_; }
  void SetMaterialNr(const Z_LStringW& value) { Set(19, material_nr_, value); }

  /// Name of the material.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(20, bezeichnung_, value); }

  /// Delivery time.
  int GetLieferzeit() const { return lieferzeit_; }
  void SetLieferzeit(const int& value) { Set(21, lieferzeit_, value); }

  /// Price.
  Z_Currency GetMatPreis() const { return mat_preis_; }
  void SetMatPreis(const Z_Currency& value) { Set(22, mat_preis_, value); }

  /// Currency code.
  Z_LStringW GetWaehrung() const { return waehrung_; }
  void SetWaehrung(const Z_LStringW& value) { Set(23, waehrung_, value); }

  /// The blob in which the graduated prices travel.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetDatenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(24, daten_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// The graduated prices. Editing them marks nothing as changed.
  Z_Tarv_MaterialStaffelPreisListe& GetStaffelPreise() { return staffel_preise_; }
  const Z_Tarv_MaterialStaffelPreisListe& GetStaffelPreise() const { return staffel_preise_; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_LStringW preisgeber_;
  Z_LStringW ident_key01_;
  Z_LStringW ident_key02_;
  Z_LStringW ident_key03_;
  Z_LStringW ident_key04_;
  Z_LStringW ident_key05_;
  Z_LStringW ident_key06_;
  Z_LStringW ident_key07_;
  Z_LStringW ident_key08_;
  Z_LStringW ident_key09_;
  Z_LStringW ident_key10_;
  Z_LStringW ident_key11_;
  Z_LStringW ident_key12_;
  Z_LStringW ident_key13_;
  Z_LStringW ident_key14_;
  int default_mat_ = 0;
  int config_mode_ = 0;
  Z_LStringW material_nr_;
  Z_LStringW bezeichnung_;
  int lieferzeit_ = 0;
  Z_Currency mat_preis_;
  Z_LStringW waehrung_;
  tarv::PackedBlob daten_archiv_;
  Z_Tarv_MaterialStaffelPreisListe staffel_preise_;
};

/// An owning list of `Z_Tarv_MaterialPreise`, which can be loaded page by page. They have no key.
class TARV_API Z_Tarv_MaterialPreiseListe
    : public tarv::PagedList<Z_Tarv_MaterialPreiseListe, Z_Tarv_MaterialPreise> {
 protected:
  std::string BadPageRowMessage() const override;
};
