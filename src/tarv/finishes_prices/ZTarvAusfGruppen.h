#pragma once

#include "tarv/foundation/Record.h"

/// A group of one manufacturer's finishes (colours).
class TARV_API Z_Tarv_AusfGruppen : public tarv::Record<Z_Tarv_AusfGruppen, 7> {
 public:
  using Record::Record;

  /// The manufacturer.
  Z_ID GetHersteller() const { return hersteller_; }
  void SetHersteller(const Z_ID& value) { Set(1, hersteller_, value); }

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(2, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  /// Technical code: 1 to 14. Any other value becomes 0.
  int GetTechnKennung() const { return techn_kennung_; }
  void SetTechnKennung(const int& value);

  /// The text that separates colours.
  Z_LStringW GetTrennzeichenFarbe() const { return trennzeichen_farbe_; }
  void SetTrennzeichenFarbe(const Z_LStringW& value) { Set(5, trennzeichen_farbe_, value); }

  /// Order code.
  Z_LStringW GetBestellcode() const { return bestellcode_; }
  void SetBestellcode(const Z_LStringW& value) { Set(6, bestellcode_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int techn_kennung_ = 0;
  Z_LStringW trennzeichen_farbe_;
  Z_LStringW bestellcode_;
};

/// An owning list of `Z_Tarv_AusfGruppen`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_AusfGruppenListe
    : public tarv::RecordList<Z_Tarv_AusfGruppenListe, Z_Tarv_AusfGruppen> {};
