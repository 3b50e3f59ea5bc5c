#pragma once

#include "tarv/systems/SystemHeader.h"

/// A system of a profile group. Its seal rows and coupling rows refer to it by its identifier.
class TARV_API Z_Tarv_SystemeAllg : public tarv::SystemHeader<Z_Tarv_SystemeAllg, 20> {
 public:
  using SystemHeader::SystemHeader;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// System kind: 1 to 3. Any other value becomes 1.
  int GetSystemKennung() const { return system_kennung_; }
  void SetSystemKennung(const int& value);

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

  /// Smallest angle at which the system can be used.
  double GetVerwendbarWinkelVon() const { return verwendbar_winkel_von_; }
  void SetVerwendbarWinkelVon(const double& value) { Set(10, verwendbar_winkel_von_, value); }

  /// Largest angle at which the system can be used.
  double GetVerwendbarWinkelBis() const { return verwendbar_winkel_bis_; }
  void SetVerwendbarWinkelBis(const double& value) { Set(11, verwendbar_winkel_bis_, value); }

  /// Whether the system is used in preference to others.
  int GetVorrangigVerwenden() const { return vorrangig_verwenden_; }
  void SetVorrangigVerwenden(const int& value) { Set(12, vorrangig_verwenden_, value); }

  /// Whether the profile is variable.
  int GetVarProfil() const { return var_profil_; }
  void SetVarProfil(const int& value) { Set(13, var_profil_, value); }

  /// Distance of the centre point.
  double GetAbstandMittelpunkt() const { return abstand_mittelpunkt_; }
  void SetAbstandMittelpunkt(const double& value) { Set(14, abstand_mittelpunkt_, value); }

  /// Offset of the centre point.
  double GetVersatzMittelpunkt() const { return versatz_mittelpunkt_; }
  void SetVersatzMittelpunkt(const double& value) { Set(15, versatz_mittelpunkt_, value); }

  /// Position code.
  int GetLage() const { return lage_; }
  void SetLage(const int& value) { Set(16, lage_, value); }

  /// Template reference.
  Z_LStringW GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const Z_LStringW& value) { Set(17, vorlage_bezug_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  int system_kennung_ = 1;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  double verwendbar_winkel_von_ = 0;
  double verwendbar_winkel_bis_ = 0;
  int vorrangig_verwenden_ = 0;
  int var_profil_ = 0;
  double abstand_mittelpunkt_ = 0;
  double versatz_mittelpunkt_ = 0;
  int lage_ = 0;
  Z_LStringW vorlage_bezug_;
};

/// An owning list of `Z_Tarv_SystemeAllg`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_SystemeAllgListe
    : public tarv::RecordList<Z_Tarv_SystemeAllgListe, Z_Tarv_SystemeAllg> {};
