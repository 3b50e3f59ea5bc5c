#pragma once

#include "tarv/foundation/Row.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

/// One profile at a position of a U-value profile combination. `IsEqual` goes by the key text instead of the
/// identifier.
class TARV_API Z_Tarv_UfProfilkombinationProfile : public tarv::SubRecord<Z_Tarv_UfProfilkombinationProfile> {
 public:
  /// The profile, or a wildcard: 10 for any profile, 20 for none.
  Z_ID GetIdProfil() const { return id_profil_; }
  void SetIdProfil(const Z_ID& value) { id_profil_ = value; }

  /// Key text of the profile, for a transfer between databases.
  Z_LStringW GetProfilKey() const { return profil_key_; }
  void SetProfilKey(const Z_LStringW& value) { profil_key_ = value; }

  /// Number of the reinforcement build-up.
  int GetVstAufbauNr() const { return vst_aufbau_nr_; }
  void SetVstAufbauNr(const int& value) { vst_aufbau_nr_ = value; }

  /// Fills in the key text before an export. The wildcards have fixed texts; for another identifier that the
  /// map lacks, the key stays. Answers true.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys);

  static const tarv::Schema kSchema;

 private:
  friend class Z_Tarv_UfProfilkombinationProfileListe;
  struct Form;

  /// Takes the identifier that the key text stands for; false when there is none.
  bool ResolveProfil(const Z_TarvReferenceMapKeyZid& ids);

  Z_ID id_profil_ = tarv::kNoEntry;
  Z_LStringW profil_key_;
  int vst_aufbau_nr_ = 0;
};

/// An owning list of `Z_Tarv_UfProfilkombinationProfile`.
class TARV_API Z_Tarv_UfProfilkombinationProfileListe
    : public tarv::SubRecordList<Z_Tarv_UfProfilkombinationProfileListe, Z_Tarv_UfProfilkombinationProfile> {
 public:
  using SubRecordList::CanMove;
  using SubRecordList::MoveElement;

  /// Lets every row fill in its key text before an export. Answers true.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys);
  /// Resolves the key texts after an import, and deletes each row whose key is no wildcard and has no
  /// identifier of 0 or below in the map. "_ALL_" and "_NIX_" are always wildcards; the texts that an export
  /// gives the wildcards are so unless the map holds them. Answers true.
  bool PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids);
};
