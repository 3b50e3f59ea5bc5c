#pragma once

#include "tarv/foundation/Record.h"

/// The data of a profile, or of a whole profile group, in one finish.
class TARV_API Z_Tarv_ProfAusfuehrungTab : public tarv::Record<Z_Tarv_ProfAusfuehrungTab, 16> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// The finish.
  Z_ID GetAusfuehrungNr() const { return ausfuehrung_nr_; }
  void SetAusfuehrungNr(const Z_ID& value) { Set(3, ausfuehrung_nr_, value); }

  /// Finish kind; any value is kept.
  int GetAusfArt() const { return ausf_art_; }
  void SetAusfArt(const int& value) { Set(4, ausf_art_, value); }

  /// Code text of the finish.
  Z_LStringW GetAusfCode() const { return ausf_code_; }
  void SetAusfCode(const Z_LStringW& value) { Set(5, ausf_code_, value); }

  /// Control code.
  int GetSteuerCode() const { return steuer_code_; }
  void SetSteuerCode(const int& value) { Set(6, steuer_code_, value); }

  /// The finish that goes with the control code.
  Z_ID GetSteuerCodeAusf() const { return steuer_code_ausf_; }
  void SetSteuerCodeAusf(const Z_ID& value) { Set(7, steuer_code_ausf_, value); }

  /// DTN code.
  int GetDTN() const { return dtn_; }
  void SetDTN(const int& value) { Set(8, dtn_, value); }

  /// Order number.
  Z_LStringW GetBestellnummer() const { return bestellnummer_; }
  void SetBestellnummer(const Z_LStringW& value) { Set(9, bestellnummer_, value); }

  /// The price group.
  Z_ID GetPreisGruppe() const { return preis_gruppe_; }
  void SetPreisGruppe(const Z_ID& value) { Set(10, preis_gruppe_, value); }

  /// Number of seal variants.
  int GetAnzDichtVarianten() const { return anz_dicht_varianten_; }
  void SetAnzDichtVarianten(const int& value) { Set(11, anz_dicht_varianten_, value); }

  /// How the price is calculated (code).
  int GetPreisBerechnung() const { return preis_berechnung_; }
  void SetPreisBerechnung(const int& value) { Set(12, preis_berechnung_, value); }

  /// A date for the host's free use; archived, but not exchanged.
  Z_Date GetFreeDate() const { return free_date_; }
  void SetFreeDate(const Z_Date& value) { Set(13, free_date_, value); }

  /// An identifier for the host's free use; archived, but not exchanged. It starts as the no-entry
  /// identifier.
  Z_ID GetFreeZid() const { return free_zid_; }
  void SetFreeZid(const Z_ID& value) { Set(14, free_zid_, value); }

  /// Colour features (code).
  int GetFarbMerkmale() const { return farb_merkmale_; }
  void SetFarbMerkmale(const int& value) { Set(15, farb_merkmale_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  Z_ID ausfuehrung_nr_ = tarv::kNoEntry;
  int ausf_art_ = 0;
  Z_LStringW ausf_code_;
  int steuer_code_ = 0;
  Z_ID steuer_code_ausf_ = tarv::kNoEntry;
  int dtn_ = 0;
  Z_LStringW bestellnummer_;
  Z_ID preis_gruppe_ = tarv::kNoEntry;
  int anz_dicht_varianten_ = 0;
  int preis_berechnung_ = 0;
  X_Date free_date_;
  X_Id free_zid_ = tarv::kNoEntry;
  int farb_merkmale_ = 0;
};

/// An owning list of `Z_Tarv_ProfAusfuehrungTab`. They have no key.
class TARV_API Z_Tarv_ProfAusfuehrungTabListe
    : public tarv::RecordList<Z_Tarv_ProfAusfuehrungTabListe, Z_Tarv_ProfAusfuehrungTab> {};
