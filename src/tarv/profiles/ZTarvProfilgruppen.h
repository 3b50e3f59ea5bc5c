#pragma once

#include "tarv/foundation/Record.h"

/// A group of one manufacturer's profiles. Most master data belongs to one such group.
class TARV_API Z_Tarv_Profilgruppen : public tarv::Record<Z_Tarv_Profilgruppen, 13> {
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

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(4, aktiv_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(5, online_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(6, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(7, datum_, value); }

  /// Picture resource.
  Z_LStringW GetBildresource() const { return bildresource_; }
  void SetBildresource(const Z_LStringW& value) { Set(8, bildresource_, value); }

  /// Material kind.
  Z_LStringW GetMaterialart() const { return materialart_; }
  void SetMaterialart(const Z_LStringW& value) { Set(9, materialart_, value); }

  /// Template reference.
  Z_LStringW GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const Z_LStringW& value) { Set(10, vorlage_bezug_, value); }

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(11, druck_text_archiv_, value); }

  /// Mapping data, which the library never opens. Its position, 12, is never marked.
  Z_RefBasis_SC<Z_Archive>& GetMappingdaten() { return mappingdaten_; }

  /// Shares the handles and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv,
                          const Z_RefBasis_SC<Z_Archive>& mappingdaten);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID hersteller_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  Z_LStringW materialart_;
  Z_LStringW vorlage_bezug_;
  tarv::Blob druck_text_archiv_;
  tarv::Blob mappingdaten_;
};

/// An owning list of `Z_Tarv_Profilgruppen`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_ProfilgruppenListe
    : public tarv::RecordList<Z_Tarv_ProfilgruppenListe, Z_Tarv_Profilgruppen> {};
