#pragma once

#include "tarv/foundation/Record.h"

/// The text for the code of a corner joint.
class TARV_API Z_Tarv_TexteEckVb : public tarv::Record<Z_Tarv_TexteEckVb, 7> {
 public:
  using Record::Record;

  /// The profile group that the text belongs to.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The code.
  int GetBezug() const { return bezug_; }
  void SetBezug(const int& value) { Set(2, bezug_, value); }

  /// Code text of the corner joint.
  Z_LStringW GetBezugkennung() const { return bezugkennung_; }
  void SetBezugkennung(const Z_LStringW& value) { Set(3, bezugkennung_, value); }

  /// The text for the code; the list's key.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(4, bezeichnung_, value); }

  /// Reduction of the glass inset.
  int GetRedGlasEinstand() const { return red_glas_einstand_; }
  void SetRedGlasEinstand(const int& value) { Set(5, red_glas_einstand_, value); }

  /// Sketch number.
  Z_LStringW GetSkizzennr() const { return skizzennr_; }
  void SetSkizzennr(const Z_LStringW& value) { Set(6, skizzennr_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  int bezug_ = 0;
  Z_LStringW bezugkennung_;
  Z_LStringW bezeichnung_;
  int red_glas_einstand_ = 0;
  Z_LStringW skizzennr_;
};

/// An owning list of `Z_Tarv_TexteEckVb`. It finds them by `Bezeichnung`.
class TARV_API Z_Tarv_TexteEckVbListe : public tarv::RecordList<Z_Tarv_TexteEckVbListe, Z_Tarv_TexteEckVb> {};
