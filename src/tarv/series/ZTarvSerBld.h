#pragma once

#include "tarv/foundation/RecordWithPermittedProfiles.h"

/// A frame of a series, with the profiles and coupling systems that are permitted in it.
class TARV_API Z_Tarv_SerBld : public tarv::RecordWithPermittedProfiles<Z_Tarv_SerBld, 20, 18> {
 public:
  using RecordWithPermittedProfiles::RecordWithPermittedProfiles;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerieID() const { return serie_id_; }
  void SetSerieID(const Z_ID& value) { Set(2, serie_id_, value); }

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(3, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(4, bezeichnung_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(5, aktiv_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(6, online_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(7, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(8, datum_, value); }

  /// Picture resource.
  Z_LStringW GetBildresource() const { return bildresource_; }
  void SetBildresource(const Z_LStringW& value) { Set(9, bildresource_, value); }

  /// Flag for a mitred rebate.
  int GetGehrungFalz() const { return gehrung_falz_; }
  void SetGehrungFalz(const int& value) { Set(10, gehrung_falz_, value); }

  /// Smallest width of the frame.
  double GetMinRahmenBreite() const { return min_rahmen_breite_; }
  void SetMinRahmenBreite(const double& value) { Set(11, min_rahmen_breite_, value); }

  /// Smallest height of the frame.
  double GetMinRahmenHoehe() const { return min_rahmen_hoehe_; }
  void SetMinRahmenHoehe(const double& value) { Set(12, min_rahmen_hoehe_, value); }

  /// Flag for a pulled-in seal.
  int GetEingezDichtung() const { return eingez_dichtung_; }
  void SetEingezDichtung(const int& value) { Set(13, eingez_dichtung_, value); }

  /// Flag for a co-extruded seal.
  int GetAnextrDichtung() const { return anextr_dichtung_; }
  void SetAnextrDichtung(const int& value) { Set(14, anextr_dichtung_, value); }

  /// Template reference.
  Z_LStringW GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const Z_LStringW& value) { Set(15, vorlage_bezug_, value); }

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(16, druck_text_archiv_, value); }

  /// The blob in which the next four fields travel. Neither it nor they are ever marked as changed.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// U-value of the frame.
  double GetUFWert() const { return uf_wert_; }
  void SetUFWert(const double& value) { uf_wert_ = value; }

  /// Smallest mitre angle.
  double GetGehrungKleinsterWinkel() const { return gehrung_kleinster_winkel_; }
  void SetGehrungKleinsterWinkel(const double& value) { gehrung_kleinster_winkel_ = value; }

  /// Standard use (code).
  int GetStandardverwendung() const { return standardverwendung_; }
  void SetStandardverwendung(const int& value) { standardverwendung_ = value; }

  /// What additional profiles are used as (code).
  int GetZusatzprofilVerwendungAls() const { return zusatzprofil_verwendung_als_; }
  void SetZusatzprofilVerwendungAls(const int& value) { zusatzprofil_verwendung_als_ = value; }

  /// Packs the permitted profiles; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerteZulProf() const { zul_profile_.Pack(); }
  /// Unpacks them; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerteZulProf() { zul_profile_.Unpack(); }

  // The permitted coupling systems. Each operation works like its counterpart for the profiles.

  Z_TarvMapZulProf* GetZulKopp_Map() { return &zul_kopplung_.Map(); }
  void SetZulKopp_Map(const Z_TarvMapZulProf& map) { zul_kopplung_.Map() = map; }

  bool GetZulKoppsytem(const Z_LStringW& key) const { return zul_kopplung_.IsPermitted(key); }
  void SetZulKoppsystem(const Z_LStringW& key, bool permitted) { zul_kopplung_.Map().SetAt(key, permitted); }
  bool EntferneZulKoppsystem(const Z_LStringW& key) { return zul_kopplung_.Map().RemoveKey(key); }
  void TauscheZulKoppsystem(const Z_LStringW& old_key, const Z_LStringW& new_key) {
    zul_kopplung_.Rename(old_key, new_key);
  }

  bool IsEqualZulKoppMap(Z_Tarv_SerBld* other);
  bool GetDetailEntryListe_Kopplung(Z_String_Array& keys, Z_String_Array& own_texts,
                                    Z_String_Array& other_texts, Z_Tarv_SerBld* other, bool only_differences);

  Z_RefBasis_SC<Z_Archive>& GetZulKopplungArchiv() { return zul_kopplung_.Packed().Handle(); }
  void SetZulKopplungArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(19, zul_kopplung_.Packed(), value); }
  void SetzeBlobWerteZulKoppsystem() const { zul_kopplung_.Pack(); }
  void GibBlobWerteZulKoppsystem() { zul_kopplung_.Unpack(); }

  /// Shares the handles, unpacks, and marks nothing as changed. The record's own packed handles hold what it
  /// last packed: size it right before passing them, or the changes since are lost.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                          const Z_RefBasis_SC<Z_Archive>& druck_text_archiv,
                          const Z_RefBasis_SC<Z_Archive>& zul_profile_archiv,
                          const Z_RefBasis_SC<Z_Archive>& zul_kopplung_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_id_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  int gehrung_falz_ = 0;
  double min_rahmen_breite_ = 0;
  double min_rahmen_hoehe_ = 0;
  int eingez_dichtung_ = 0;
  int anextr_dichtung_ = 0;
  Z_LStringW vorlage_bezug_;
  tarv::Blob druck_text_archiv_;
  tarv::PackedBlob daten_archiv_;
  double uf_wert_ = 0;
  double gehrung_kleinster_winkel_ = 0;
  int standardverwendung_ = 0;
  int zusatzprofil_verwendung_als_ = 0;
  tarv::PermittedKeys zul_kopplung_;
};

/// An owning list of `Z_Tarv_SerBld`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_SerBldListe : public tarv::RecordList<Z_Tarv_SerBldListe, Z_Tarv_SerBld> {};
