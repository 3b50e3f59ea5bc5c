#pragma once

#include "tarv/foundation/Row.h"
#include "tarv/reinforcement/ZTarvProfVstProfil.h"

/// A build-up: one numbered way of reinforcing a profile. `IsEqual` allows the moments of inertia and the
/// weight a tolerance of (|own value| + 1) × 1e-13.
class TARV_API Z_Tarv_ProfVstAufbauEntry : public tarv::SubRecord<Z_Tarv_ProfVstAufbauEntry> {
 public:
  /// The number by which others name the build-up; the list's key.
  int GetAufbauNr() const { return aufbau_nr_; }
  void SetAufbauNr(const int& value) { aufbau_nr_ = value; }

  /// Description.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { bezeichnung_ = value; }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { aktiv_ = value; }

  /// Moment of inertia about the x axis.
  double GetIxWert() const { return ix_wert_; }
  void SetIxWert(const double& value) { ix_wert_ = value; }

  /// Moment of inertia about the y axis.
  double GetIyWert() const { return iy_wert_; }
  void SetIyWert(const double& value) { iy_wert_ = value; }

  /// Weight.
  double GetGewicht() const { return gewicht_; }
  void SetGewicht(const double& value) { gewicht_ = value; }

  /// The reinforcement profiles that make it up. The list stays owned here.
  Z_Tarv_ProfVstProfilListe* GetProfVstProfilListe() const { return prof_vst_profil_liste_.Get(); }
  /// Adopts `list`, or a new empty one for null. The former list becomes the caller's.
  void SetProfVstProfilListe(Z_Tarv_ProfVstProfilListe* list) { prof_vst_profil_liste_.Adopt(list); }

  /// Both pass the key transfer on to the reinforcement profiles.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys);
  bool PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  int aufbau_nr_ = 0;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  double ix_wert_ = 0;
  double iy_wert_ = 0;
  double gewicht_ = 0;
  tarv::Owned<Z_Tarv_ProfVstProfilListe> prof_vst_profil_liste_;
};

/// An owning list of `Z_Tarv_ProfVstAufbauEntry`.
class TARV_API Z_Tarv_ProfVstAufbauEntryListe
    : public tarv::SubRecordList<Z_Tarv_ProfVstAufbauEntryListe, Z_Tarv_ProfVstAufbauEntry> {
 public:
  /// The first entry with this `AufbauNr`; null when there is none.
  Z_Tarv_ProfVstAufbauEntry* GetElementByKey(const int& number) const;

  /// Both pass the key transfer on to every entry, and answer true. An entry stays even if it loses all its
  /// reinforcement profiles.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys);
  bool PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids);

  /// Merges by position. Its last flag spares the entries that *equal* the reference, whereas that of the
  /// table rows spares those that differ.
  using SubRecordList::UpdateDataListEntries;
};
