#pragma once

#include "tarv/foundation/Record.h"

/// The seals that go with a profile, or with a whole profile group, in one finish: up to four, each in a
/// finish of its own.
class TARV_API Z_Tarv_ProfAusfDichtVar : public tarv::Record<Z_Tarv_ProfAusfDichtVar, 24> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// The finish of the profile.
  Z_ID GetAusfuehrungNr() const { return ausfuehrung_nr_; }
  void SetAusfuehrungNr(const Z_ID& value) { Set(3, ausfuehrung_nr_, value); }

  /// Number of the seal variant.
  int GetDichtungsVariante() const { return dichtungs_variante_; }
  void SetDichtungsVariante(const int& value) { Set(4, dichtungs_variante_, value); }

  /// The first seal profile.
  Z_ID GetDichtung1() const { return dichtung1_; }
  void SetDichtung1(const Z_ID& value) { Set(5, dichtung1_, value); }

  /// The finish of the first seal.
  Z_ID GetAusfuehrung1() const { return ausfuehrung1_; }
  void SetAusfuehrung1(const Z_ID& value) { Set(6, ausfuehrung1_, value); }

  /// The second seal profile.
  Z_ID GetDichtung2() const { return dichtung2_; }
  void SetDichtung2(const Z_ID& value) { Set(7, dichtung2_, value); }

  /// The finish of the second seal.
  Z_ID GetAusfuehrung2() const { return ausfuehrung2_; }
  void SetAusfuehrung2(const Z_ID& value) { Set(8, ausfuehrung2_, value); }

  /// The third seal profile.
  Z_ID GetDichtung3() const { return dichtung3_; }
  void SetDichtung3(const Z_ID& value) { Set(9, dichtung3_, value); }

  /// The finish of the third seal.
  Z_ID GetAusfuehrung3() const { return ausfuehrung3_; }
  void SetAusfuehrung3(const Z_ID& value) { Set(10, ausfuehrung3_, value); }

  /// The fourth seal profile.
  Z_ID GetDichtung4() const { return dichtung4_; }
  void SetDichtung4(const Z_ID& value) { Set(11, dichtung4_, value); }

  /// The finish of the fourth seal.
  Z_ID GetAusfuehrung4() const { return ausfuehrung4_; }
  void SetAusfuehrung4(const Z_ID& value) { Set(12, ausfuehrung4_, value); }

  /// Order code.
  Z_LStringW GetBestellCode() const { return bestell_code_; }
  void SetBestellCode(const Z_LStringW& value) { Set(13, bestell_code_, value); }

  /// Control code.
  int GetSteuerCode() const { return steuer_code_; }
  void SetSteuerCode(const int& value) { Set(14, steuer_code_, value); }

  /// The finish that goes with the control code. It is exchanged as "ausftab5_id", which the host's table
  /// must know.
  Z_ID GetSteuerCodeAusf() const { return steuer_code_ausf_; }
  void SetSteuerCodeAusf(const Z_ID& value) { Set(15, steuer_code_ausf_, value); }

  /// DTN code.
  int GetDTN() const { return dtn_; }
  void SetDTN(const int& value) { Set(16, dtn_, value); }

  /// The price group.
  Z_ID GetPreisGruppe() const { return preis_gruppe_; }
  void SetPreisGruppe(const Z_ID& value) { Set(17, preis_gruppe_, value); }

  /// The glazing table.
  Z_ID GetVerglasungsTabelle() const { return verglasungs_tabelle_; }
  void SetVerglasungsTabelle(const Z_ID& value) { Set(18, verglasungs_tabelle_, value); }

  /// Order number.
  Z_LStringW GetBestellnummer() const { return bestellnummer_; }
  void SetBestellnummer(const Z_LStringW& value) { Set(19, bestellnummer_, value); }

  /// How the price is calculated (code); archived, but not exchanged.
  int GetPreisBerechnung() const { return preis_berechnung_; }
  void SetPreisBerechnung(const int& value) { Set(20, preis_berechnung_, value); }

  /// A date for the host's free use; archived, but not exchanged.
  Z_Date GetFreeDate() const { return free_date_; }
  void SetFreeDate(const Z_Date& value) { Set(21, free_date_, value); }

  /// An identifier for the host's free use; archived, but not exchanged.
  Z_ID GetFreeZid() const { return free_zid_; }
  void SetFreeZid(const Z_ID& value) { Set(22, free_zid_, value); }

  /// A status for the host's free use; archived, but not exchanged.
  int GetFreeStatus() const { return free_status_; }
  void SetFreeStatus(const int& value) { Set(23, free_status_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  Z_ID ausfuehrung_nr_ = tarv::kNoEntry;
  int dichtungs_variante_ = 0;
  Z_ID dichtung1_ = tarv::kNoEntry;
  Z_ID ausfuehrung1_ = tarv::kNoEntry;
  Z_ID dichtung2_ = tarv::kNoEntry;
  Z_ID ausfuehrung2_ = tarv::kNoEntry;
  Z_ID dichtung3_ = tarv::kNoEntry;
  Z_ID ausfuehrung3_ = tarv::kNoEntry;
  Z_ID dichtung4_ = tarv::kNoEntry;
  Z_ID ausfuehrung4_ = tarv::kNoEntry;
  Z_LStringW bestell_code_;
  int steuer_code_ = 0;
  Z_ID steuer_code_ausf_ = tarv::kNoEntry;
  int dtn_ = 0;
  Z_ID preis_gruppe_ = tarv::kNoEntry;
  Z_ID verglasungs_tabelle_ = tarv::kNoEntry;
  Z_LStringW bestellnummer_;
  int preis_berechnung_ = 0;
  X_Date free_date_;
  X_Id free_zid_;
  int free_status_ = 0;
  /// A place in the archive that no field uses. Always 0.
  int reserved_ = 0;
};

/// An owning list of `Z_Tarv_ProfAusfDichtVar`. They have no key.
class TARV_API Z_Tarv_ProfAusfDichtVarListe
    : public tarv::RecordList<Z_Tarv_ProfAusfDichtVarListe, Z_Tarv_ProfAusfDichtVar> {};
