#pragma once

#include "tarv/foundation/Record.h"

/// Names one reinforcement table of a profile group. Its rows lie in the `Z_Tarv_ProfVstAufbau` of each
/// profile.
class TARV_API Z_Tarv_VstTabelle : public tarv::Record<Z_Tarv_VstTabelle, 5> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  /// Running number; the list's key.
  int GetLfdNr() const { return lfd_nr_; }
  void SetLfdNr(const int& value) { Set(2, lfd_nr_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(4, online_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW bezeichnung_;
  int lfd_nr_ = 0;
  Z_LStringW online_;
};

/// An owning list of `Z_Tarv_VstTabelle`. It finds them by `LfdNr`, written as `MakeString` does.
class TARV_API Z_Tarv_VstTabelleListe : public tarv::RecordList<Z_Tarv_VstTabelleListe, Z_Tarv_VstTabelle> {};
