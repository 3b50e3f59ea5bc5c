#pragma once

#include "tarv/foundation/Record.h"

/// A glazing variant of a profile group. The rows of the glazing tables each apply to one variant.
class TARV_API Z_Tarv_VGlasVarAllg : public tarv::Record<Z_Tarv_VGlasVarAllg, 9> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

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

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(8, druck_text_archiv_, value); }

  /// Shares the handle and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  tarv::Blob druck_text_archiv_;
};

/// An owning list of `Z_Tarv_VGlasVarAllg`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_VGlasVarAllgListe
    : public tarv::RecordList<Z_Tarv_VGlasVarAllgListe, Z_Tarv_VGlasVarAllg> {};
