#pragma once

#include "tarv/foundation/Record.h"

/// A manufacturer (supplier) of window and door systems.
class TARV_API Z_Tarv_Hersteller : public tarv::Record<Z_Tarv_Hersteller, 7> {
 public:
  using Record::Record;

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(1, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(2, bezeichnung_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(3, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(4, datum_, value); }

  /// Picture resource.
  Z_LStringW GetBildresource() const { return bildresource_; }
  void SetBildresource(const Z_LStringW& value) { Set(5, bildresource_, value); }

  /// Setting for the export to a web shop.
  int GetWebshopExport() const { return webshop_export_; }
  void SetWebshopExport(const int& value) { Set(6, webshop_export_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  int webshop_export_ = 0;
};

/// An owning list of `Z_Tarv_Hersteller`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_HerstellerListe : public tarv::RecordList<Z_Tarv_HerstellerListe, Z_Tarv_Hersteller> {};
