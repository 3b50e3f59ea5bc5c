#pragma once

#include "tarv/foundation/Record.h"

/// One processing time of a profile.
class TARV_API Z_Tarv_ProfZeiten : public tarv::Record<Z_Tarv_ProfZeiten, 7> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Running number.
  int GetLfdNr() const { return lfd_nr_; }
  void SetLfdNr(const int& value) { Set(3, lfd_nr_, value); }

  /// Formula text.
  Z_LStringW GetFormel() const { return formel_; }
  void SetFormel(const Z_LStringW& value) { Set(4, formel_, value); }

  /// Time value.
  double GetZeit() const { return zeit_; }
  void SetZeit(const double& value) { Set(5, zeit_, value); }

  /// Place.
  int GetPlatz() const { return platz_; }
  void SetPlatz(const int& value) { Set(6, platz_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int lfd_nr_ = 0;
  Z_LStringW formel_;
  double zeit_ = 0;
  int platz_ = 0;
};

/// An owning list of `Z_Tarv_ProfZeiten`. They have no key.
class TARV_API Z_Tarv_ProfZeitenListe : public tarv::RecordList<Z_Tarv_ProfZeitenListe, Z_Tarv_ProfZeiten> {};
