#pragma once

#include "tarv/foundation/Record.h"

/// The text for the code of a frame or sash seal.
class TARV_API Z_Tarv_TexteDichtRahmenFlg : public tarv::Record<Z_Tarv_TexteDichtRahmenFlg, 6> {
 public:
  using Record::Record;

  /// The profile group that the text belongs to.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Code text of the seal.
  Z_LStringW GetKennungRahmenFlg() const { return kennung_rahmen_flg_; }
  void SetKennungRahmenFlg(const Z_LStringW& value) { Set(2, kennung_rahmen_flg_, value); }

  /// The code.
  int GetBezug() const { return bezug_; }
  void SetBezug(const int& value) { Set(3, bezug_, value); }

  /// The text for the code; the list's key.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(4, bezeichnung_, value); }

  /// Assignment: 0, 1 or 2. Any other value becomes 0.
  int GetZuordnung() const { return zuordnung_; }
  void SetZuordnung(const int& value);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW kennung_rahmen_flg_;
  int bezug_ = 0;
  Z_LStringW bezeichnung_;
  int zuordnung_ = 0;
};

/// An owning list of `Z_Tarv_TexteDichtRahmenFlg`. It finds them by `Bezeichnung`.
class TARV_API Z_Tarv_TexteDichtRahmenFlgListe
    : public tarv::RecordList<Z_Tarv_TexteDichtRahmenFlgListe, Z_Tarv_TexteDichtRahmenFlg> {};
