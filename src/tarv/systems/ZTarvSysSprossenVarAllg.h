#pragma once

#include "tarv/systems/SystemHeader.h"

/// A glazing-bar variant of a profile group. Its bars are described by a row of the class that `SprossenTyp`
/// names, `Z_Tarv_SysSprossenTyp1` to `Z_Tarv_SysSprossenTyp6`.
class TARV_API Z_Tarv_SysSprossenVarAllg : public tarv::SystemHeader<Z_Tarv_SysSprossenVarAllg, 15> {
 public:
  using SystemHeader::SystemHeader;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Number of the variant.
  int GetNrSprossenVariante() const { return nr_sprossen_variante_; }
  void SetNrSprossenVariante(const int& value) { Set(2, nr_sprossen_variante_, value); }

  /// Glazing-bar type: 1 to 6. Any other value becomes 1.
  int GetSprossenTyp() const { return sprossen_typ_; }
  void SetSprossenTyp(const int& value);

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(4, bezeichnung_, value); }

  /// Position code.
  int GetLage() const { return lage_; }
  void SetLage(const int& value) { Set(5, lage_, value); }

  /// The variant's profile.
  Z_ID GetIdProfil() const { return id_profil_; }
  void SetIdProfil(const Z_ID& value) { Set(11, id_profil_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(6, online_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(7, aktiv_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(8, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(9, datum_, value); }

  /// Picture resource.
  Z_LStringW GetBildresource() const { return bildresource_; }
  void SetBildresource(const Z_LStringW& value) { Set(10, bildresource_, value); }

  /// Template reference, as a number.
  int GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const int& value) { Set(12, vorlage_bezug_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  int nr_sprossen_variante_ = 0;
  int sprossen_typ_ = 1;
  Z_LStringW bezeichnung_;
  int lage_ = 0;
  Z_ID id_profil_ = tarv::kNoEntry;
  Z_LStringW online_;
  int aktiv_ = 0;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  int vorlage_bezug_ = 0;
};

/// An owning list of `Z_Tarv_SysSprossenVarAllg`. They have no key.
class TARV_API Z_Tarv_SysSprossenVarAllgListe
    : public tarv::RecordList<Z_Tarv_SysSprossenVarAllgListe, Z_Tarv_SysSprossenVarAllg> {};
