#pragma once

#include "tarv/foundation/Record.h"

/// The text for the code of a seal formula.
class TARV_API Z_Tarv_TextDichtFormeln : public tarv::Record<Z_Tarv_TextDichtFormeln, 4> {
 public:
  using Record::Record;

  /// The profile group that the text belongs to.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The code.
  int GetBezug() const { return bezug_; }
  void SetBezug(const int& value) { Set(2, bezug_, value); }

  /// The text for the code; the list's key.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  int bezug_ = 0;
  Z_LStringW bezeichnung_;
};

/// An owning list of `Z_Tarv_TextDichtFormeln`. It finds them by `Bezeichnung`.
class TARV_API Z_Tarv_TextDichtFormelnListe
    : public tarv::RecordList<Z_Tarv_TextDichtFormelnListe, Z_Tarv_TextDichtFormeln> {};
