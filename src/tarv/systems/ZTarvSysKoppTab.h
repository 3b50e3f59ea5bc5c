#pragma once

#include "tarv/foundation/Record.h"

/// One coupling profile in a system's coupling table.
class TARV_API Z_Tarv_SysKoppTab : public tarv::Record<Z_Tarv_SysKoppTab, 14> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The system that the row belongs to.
  Z_ID GetSystem() const { return system_; }
  void SetSystem(const Z_ID& value) { Set(2, system_, value); }

  /// Running number.
  int GetLfdnr() const { return lfdnr_; }
  void SetLfdnr(const int& value) { Set(3, lfdnr_, value); }

  /// Use code.
  int GetVerwendung() const { return verwendung_; }
  void SetVerwendung(const int& value) { Set(4, verwendung_, value); }

  /// The coupling profile.
  Z_ID GetProfile() const { return profile_; }
  void SetProfile(const Z_ID& value) { Set(5, profile_, value); }

  /// Joint at the left or bottom end.
  Z_LStringW GetVerbLU() const { return verb_lu_; }
  void SetVerbLU(const Z_LStringW& value) { Set(6, verb_lu_, value); }

  /// Joint at the right or top end.
  Z_LStringW GetVerbRO() const { return verb_ro_; }
  void SetVerbRO(const Z_LStringW& value) { Set(7, verb_ro_, value); }

  /// Evaluation code.
  int GetAuswertung() const { return auswertung_; }
  void SetAuswertung(const int& value) { Set(8, auswertung_, value); }

  /// Assignment code.
  int GetZuordnungAif() const { return zuordnung_aif_; }
  void SetZuordnungAif(const int& value) { Set(9, zuordnung_aif_, value); }

  /// From where on the profile is reinforced.
  int GetVerstaerkenab() const { return verstaerkenab_; }
  void SetVerstaerkenab(const int& value) { Set(10, verstaerkenab_, value); }

  /// Whether the profile comes loose.
  int GetLose() const { return lose_; }
  void SetLose(const int& value) { Set(11, lose_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(12, aktiv_, value); }

  /// Variable width. It is archived and exchanged only inside the row's blob.
  int GetVariableBreite() const { return variable_breite_; }
  void SetVariableBreite(const int& value) { Set(13, variable_breite_, value); }

  /// Key texts of the profile group and the system. Nothing fills them, so they are always empty.
  Z_LStringW GetProfilgruppeKey() const { return {}; }
  Z_LStringW GetSystemKey() const { return {}; }

  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves. `StoreToArchive` does not: it
  /// writes the blob that the row holds, from the last packing or as it was read or given, or none.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// Shares the handle, unpacks it, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& blob);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID system_ = tarv::kNoEntry;
  int lfdnr_ = 0;
  int verwendung_ = 0;
  Z_ID profile_ = tarv::kNoEntry;
  Z_LStringW verb_lu_;
  Z_LStringW verb_ro_;
  int auswertung_ = 0;
  int zuordnung_aif_ = 0;
  int verstaerkenab_ = 0;
  int lose_ = 0;
  int aktiv_ = 0;
  tarv::PackedBlob blob_;
  int variable_breite_ = 0;
};

/// An owning list of `Z_Tarv_SysKoppTab`. They have no key.
class TARV_API Z_Tarv_SysKoppTabListe : public tarv::RecordList<Z_Tarv_SysKoppTabListe, Z_Tarv_SysKoppTab> {};
