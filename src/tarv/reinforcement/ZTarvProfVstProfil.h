#pragma once

#include "tarv/foundation/Row.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

/// One piece of reinforcement in a build-up. `IsEqual` goes by the key text instead of the identifier.
class TARV_API Z_Tarv_ProfVstProfil : public tarv::SubRecord<Z_Tarv_ProfVstProfil> {
 public:
  /// The reinforcement profile.
  Z_ID GetIdVstProfil() const { return id_vst_profil_; }
  void SetIdVstProfil(const Z_ID& value) { id_vst_profil_ = value; }

  /// Position inside the reinforced profile (code).
  int GetLageImProfil() const { return lage_im_profil_; }
  void SetLageImProfil(const int& value) { lage_im_profil_ = value; }

  /// The chamber that it refers to (code).
  int GetBezugKammer() const { return bezug_kammer_; }
  void SetBezugKammer(const int& value) { bezug_kammer_ = value; }

  /// Key text of the reinforcement profile, for a transfer between databases.
  Z_LStringW GetVstProfilKey() const { return vst_profil_key_; }
  void SetVstProfilKey(const Z_LStringW& value) { vst_profil_key_ = value; }

  static const tarv::Schema kSchema;

 private:
  friend class Z_Tarv_ProfVstProfilListe;
  struct Form;

  Z_ID id_vst_profil_;
  int lage_im_profil_ = 0;
  int bezug_kammer_ = 0;
  Z_LStringW vst_profil_key_;
};

/// An owning list of `Z_Tarv_ProfVstProfil`.
class TARV_API Z_Tarv_ProfVstProfilListe
    : public tarv::SubRecordList<Z_Tarv_ProfVstProfilListe, Z_Tarv_ProfVstProfil> {
 public:
  /// The first row with this `VstProfilKey`, letter case included; null when there is none.
  Z_Tarv_ProfVstProfil* GetElementByKey(const Z_LStringW& key) const;

  /// Fills in the key texts before an export; an identifier that the map lacks gives an empty one. Answers
  /// true.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& keys);
  /// Resolves the key texts after an import, and deletes each row whose key has no identifier of 0 or below
  /// in the map. Answers true.
  bool PrepareRefIDs(const Z_TarvReferenceMapKeyZid& ids);
};
