#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/reinforcement/ZTarvProfVstAufbauEntry.h"
#include "tarv/reinforcement/ZTarvProfVstTabellenZeile.h"

/// How one profile is reinforced: its numbered build-ups, and the table rows that choose among them.
///
/// Both lists travel packed, each in a blob of its own. `StoreToArchive` writes the blobs as they were last
/// packed, loaded or set, so a host asks `GetArchiveSize`, which packs, first.
class TARV_API Z_Tarv_ProfVstAufbau : public tarv::Record<Z_Tarv_ProfVstAufbau, 5> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile that is reinforced.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// The table rows as they were last packed, loaded or set.
  Z_RefBasis_SC<Z_Archive>& GetProfVstTabellen() { return prof_vst_tabellen_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetProfVstTabellen(const Z_RefBasis_SC<Z_Archive>& value) { Set(3, prof_vst_tabellen_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerteTabelle() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GetBlobWerteTabelle();

  /// The table rows. The list stays owned here.
  Z_Tarv_ProfVstTabellenZeileListe* GetVstTabellenZeileListe() const {
    return vst_tabellen_zeile_liste_.Get();
  }
  /// Adopts `list`, or a new empty one for null. The former list becomes the caller's.
  void SetVstTabellenZeileListe(Z_Tarv_ProfVstTabellenZeileListe* list) {
    vst_tabellen_zeile_liste_.Adopt(list);
  }

  /// The build-ups as they were last packed, loaded or set.
  Z_RefBasis_SC<Z_Archive>& GetProfVstAufbau() { return prof_vst_aufbau_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetProfVstAufbau(const Z_RefBasis_SC<Z_Archive>& value) { Set(4, prof_vst_aufbau_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerteAufbau() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GetBlobWerteAufbau();

  /// The build-ups. The list stays owned here.
  Z_Tarv_ProfVstAufbauEntryListe* GetVstAufbauEntryListe() const { return vst_aufbau_entry_liste_.Get(); }
  /// Adopts `list`, or a new empty one for null. The former list becomes the caller's.
  void SetVstAufbauEntryListe(Z_Tarv_ProfVstAufbauEntryListe* list) { vst_aufbau_entry_liste_.Adopt(list); }

  /// Shares the handles, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& prof_vst_tabellen,
                          const Z_RefBasis_SC<Z_Archive>& prof_vst_aufbau);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  tarv::PackedBlob prof_vst_tabellen_;
  tarv::Owned<Z_Tarv_ProfVstTabellenZeileListe> vst_tabellen_zeile_liste_;
  tarv::PackedBlob prof_vst_aufbau_;
  tarv::Owned<Z_Tarv_ProfVstAufbauEntryListe> vst_aufbau_entry_liste_;
};

/// An owning list of `Z_Tarv_ProfVstAufbau`. They have no key.
class TARV_API Z_Tarv_ProfVstAufbauListe
    : public tarv::RecordList<Z_Tarv_ProfVstAufbauListe, Z_Tarv_ProfVstAufbau> {};
