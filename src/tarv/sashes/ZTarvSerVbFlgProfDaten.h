#pragma once

#include "tarv/foundation/Record.h"

/// One pair of an inner and an outer profile in a composite sash.
class TARV_API Z_Tarv_SerVbFlgProfDaten : public tarv::Record<Z_Tarv_SerVbFlgProfDaten, 16> {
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

  /// Running number.
  int GetLfdNr() const { return lfd_nr_; }
  void SetLfdNr(const int& value) { Set(4, lfd_nr_, value); }

  /// What the pair is used as (code).
  int GetVerwendung() const { return verwendung_; }
  void SetVerwendung(const int& value) { Set(5, verwendung_, value); }

  /// Its position in the sash (code).
  int GetLage() const { return lage_; }
  void SetLage(const int& value) { Set(6, lage_, value); }

  /// The inner profile.
  Z_ID GetProfilInnen() const { return profil_innen_; }
  void SetProfilInnen(const Z_ID& value) { Set(7, profil_innen_, value); }

  /// Inner profile: connection at the left or lower end.
  Z_LStringW GetVerbluInn() const { return verblu_inn_; }
  void SetVerbluInn(const Z_LStringW& value) { Set(8, verblu_inn_, value); }

  /// Inner profile: connection at the right or upper end.
  Z_LStringW GetVerbroInn() const { return verbro_inn_; }
  void SetVerbroInn(const Z_LStringW& value) { Set(9, verbro_inn_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(10, aktiv_, value); }

  /// The outer profile.
  Z_ID GetProfilAussen() const { return profil_aussen_; }
  void SetProfilAussen(const Z_ID& value) { Set(11, profil_aussen_, value); }

  /// Outer profile: connection at the left or lower end.
  Z_LStringW GetVerbluAus() const { return verblu_aus_; }
  void SetVerbluAus(const Z_LStringW& value) { Set(12, verblu_aus_, value); }

  /// Outer profile: connection at the right or upper end.
  Z_LStringW GetVerbroAus() const { return verbro_aus_; }
  void SetVerbroAus(const Z_LStringW& value) { Set(13, verbro_aus_, value); }

  /// Offset measure.
  double GetVersatzmass() const { return versatzmass_; }
  void SetVersatzmass(const double& value) { Set(14, versatzmass_, value); }

  /// A blob whose content is the host's. This reference is the only way to set it: `SetDataFromArchive` does
  /// nothing.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_flg_ = tarv::kNoEntry;
  int lfd_nr_ = 0;
  int verwendung_ = 0;
  int lage_ = 0;
  Z_ID profil_innen_ = tarv::kNoEntry;
  Z_LStringW verblu_inn_;
  Z_LStringW verbro_inn_;
  int aktiv_ = 0;
  Z_ID profil_aussen_ = tarv::kNoEntry;
  Z_LStringW verblu_aus_;
  Z_LStringW verbro_aus_;
  double versatzmass_ = 0;
  tarv::Blob daten_archiv_;
};

/// An owning list of `Z_Tarv_SerVbFlgProfDaten`. They have no key.
class TARV_API Z_Tarv_SerVbFlgProfDatenListe
    : public tarv::RecordList<Z_Tarv_SerVbFlgProfDatenListe, Z_Tarv_SerVbFlgProfDaten> {};
