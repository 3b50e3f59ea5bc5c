#pragma once

#include "tarv/foundation/Record.h"

/// Normalises a profile kind: 1 to 5, 10 and 11 stay, everything else becomes 1. For the library's own use.
int KorrigiereProfilArt(const int& code);

/// One profile article. Its identifier is the one by which other records refer to the profile.
class TARV_API Z_Tarv_ProfileAllg : public tarv::Record<Z_Tarv_ProfileAllg, 23> {
 public:
  using Record::Record;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(2, profilgruppe_, value); }

  /// Profile kind: 1 to 5, 10 or 11. Any other value becomes 1.
  int GetProfilArt() const { return profil_art_; }
  void SetProfilArt(const int& value);

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(4, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(5, bezeichnung_, value); }

  /// Sketch number.
  Z_LStringW GetSkizzennr() const { return skizzennr_; }
  void SetSkizzennr(const Z_LStringW& value) { Set(6, skizzennr_, value); }

  /// Order code.
  Z_LStringW GetBestellcode() const { return bestellcode_; }
  void SetBestellcode(const Z_LStringW& value) { Set(7, bestellcode_, value); }

  /// EAN code.
  Z_LStringW GetEANCode() const { return ean_code_; }
  void SetEANCode(const Z_LStringW& value) { Set(8, ean_code_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(9, aktiv_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(10, online_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(11, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(12, datum_, value); }

  /// Identifying text.
  Z_LStringW GetKennung() const { return kennung_; }
  void SetKennung(const Z_LStringW& value) { Set(13, kennung_, value); }

  /// Type number.
  int GetTypnr() const { return typnr_; }
  void SetTypnr(const int& value) { Set(14, typnr_, value); }

  /// Finish kind: 1 to 5. Any other value becomes 0.
  int GetFarbkz() const { return farbkz_; }
  void SetFarbkz(const int& value);

  /// Colour assignment.
  int GetFarbZuordnung() const { return farb_zuordnung_; }
  void SetFarbZuordnung(const int& value) { Set(16, farb_zuordnung_, value); }

  /// Optional calculation.
  int GetOptKalkulation() const { return opt_kalkulation_; }
  void SetOptKalkulation(const int& value) { Set(17, opt_kalkulation_, value); }

  /// A date for the host's free use; archived, but not exchanged.
  Z_Date GetFreeDate() const { return free_date_; }
  void SetFreeDate(const Z_Date& value) { Set(18, free_date_, value); }

  /// An identifier for the host's free use; archived, but not exchanged.
  Z_ID GetFreeZid() const { return free_zid_; }
  void SetFreeZid(const Z_ID& value) { Set(19, free_zid_, value); }

  /// Suppresses the generation of order numbers.
  int GetKeineBestellnummerGenerierung() const { return keine_bestellnummer_generierung_; }
  void SetKeineBestellnummerGenerierung(const int& value) {
    Set(20, keine_bestellnummer_generierung_, value);
  }

  /// Template reference.
  Z_LStringW GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const Z_LStringW& value) { Set(21, vorlage_bezug_, value); }

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(22, druck_text_archiv_, value); }

  /// Shares the handle and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_ID profilgruppe_ = tarv::kNoEntry;
  int profil_art_ = 1;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  Z_LStringW skizzennr_;
  Z_LStringW bestellcode_;
  Z_LStringW ean_code_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW kennung_;
  int typnr_ = 0;
  int farbkz_ = 0;
  int farb_zuordnung_ = 0;
  int opt_kalkulation_ = 0;
  X_Date free_date_;
  X_Id free_zid_ = tarv::kNoEntry;
  int keine_bestellnummer_generierung_ = 0;
  Z_LStringW vorlage_bezug_;
  tarv::Blob druck_text_archiv_;
};

/// An owning list of `Z_Tarv_ProfileAllg`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_ProfileAllgListe
    : public tarv::RecordList<Z_Tarv_ProfileAllgListe, Z_Tarv_ProfileAllg> {};
