#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/series/ZTarvMapUFWert.h"

/// A sash that is permitted with a frame, and the U-values of that combination.
class TARV_API Z_Tarv_SerBldZulFluegelsys : public tarv::Record<Z_Tarv_SerBldZulFluegelsys, 7> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The frame of the series.
  Z_ID GetSerienBld() const { return serien_bld_; }
  void SetSerienBld(const Z_ID& value) { Set(3, serien_bld_, value); }

  /// The sash of the series.
  Z_ID GetSerFlgSystem() const { return ser_flg_system_; }
  void SetSerFlgSystem(const Z_ID& value) { Set(4, ser_flg_system_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(5, aktiv_, value); }

  /// The blob in which the U-values travel. Editing them marks nothing as changed.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetDatenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(6, daten_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// The U-value of a variant; 0 when it has none. The setter packs the blob.
  double GetUfWwert_Variante(const Z_LStringW& variant) const;
  void SetUfWwert_Variante(const Z_LStringW& variant, const double& value);
  /// Removes a variant and packs the blob. False, without packing, when it is absent.
  bool Entferne_UfWwert_Variante(const Z_LStringW& variant);
  /// Whether any U-value is above 0.
  bool HatUfwertVariante() const;

  /// All U-values; the key of the variant V is "#V#". The map stays owned here, and the setter copies.
  /// Neither packs.
  Z_TarvMapUFWert* GetUfWerte_Map() { return &uf_werte_; }
  void SetUfWerte_Map(const Z_TarvMapUFWert& map) { uf_werte_ = map; }

  /// For a compare view, appends three texts per key of either record: the key, the own value and the
  /// other's, with two decimals or empty where there is none. The own keys come first. On either side, a blob
  /// that was set and not yet unpacked is unpacked first. False for null and for a damaged blob.
  bool GetDetailEntryListe_UFWerte(Z_String_Array& rows, Z_Tarv_SerBldZulFluegelsys* other);

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_bld_ = tarv::kNoEntry;
  Z_ID ser_flg_system_ = tarv::kNoEntry;
  int aktiv_ = 0;
  tarv::PackedBlob daten_archiv_;
  Z_TarvMapUFWert uf_werte_ = tarv::WithTableSize<Z_TarvMapUFWert>(20);
};

/// An owning list of `Z_Tarv_SerBldZulFluegelsys`. They have no key.
class TARV_API Z_Tarv_SerBldZulFluegelsysListe
    : public tarv::RecordList<Z_Tarv_SerBldZulFluegelsysListe, Z_Tarv_SerBldZulFluegelsys> {};
