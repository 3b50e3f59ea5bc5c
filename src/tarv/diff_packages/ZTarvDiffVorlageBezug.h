#pragma once

#include "tarv/foundation/Row.h"

/// A template and the records that refer to it, each as a pair of identifier and key. The pairs lie in two
/// parallel arrays; a caller that changes one through its getter has to keep the other in step.
class TARV_API Z_TarvDiffVorlageBezug : public tarv::Archived<tarv::Row<Z_TarvDiffVorlageBezug>> {
 public:
  Z_TarvDiffVorlageBezug() = default;
  /// A template with its first pair.
  Z_TarvDiffVorlageBezug(const Z_LStringW& vorlage_key, const Z_ID& id, const Z_LStringW& key)
      : vorlage_key_(vorlage_key), vorlage_bezug_ids_{id}, vorlage_bezug_keys_{key} {}

  /// The template's key.
  Z_LStringW GetVorlageKey() const { return vorlage_key_; }

  /// The identifiers of the referring records.
  Z_Zid_Array& GetVorlageBezugIDs() { return vorlage_bezug_ids_; }
  const Z_Zid_Array& GetVorlageBezugIDs() const { return vorlage_bezug_ids_; }

  /// The keys of the referring records.
  Z_String_Array& GetVorlageBezugKeys() { return vorlage_bezug_keys_; }
  const Z_String_Array& GetVorlageBezugKeys() const { return vorlage_bezug_keys_; }

  /// Appends a pair. Without memory for it, it throws `std::bad_alloc` and leaves both arrays as they were.
  void SetVorlageBezug(const Z_ID& id, const Z_LStringW& key);
  /// Removes the first pair. When either array is empty, it removes nothing and answers false.
  bool RemoveFirstBezug();

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW vorlage_key_;
  Z_Zid_Array vorlage_bezug_ids_;
  Z_String_Array vorlage_bezug_keys_;
};

/// An owning list of `Z_TarvDiffVorlageBezug`, with an archive form.
class TARV_API Z_TarvDiffVorlageBezugListe
    : public tarv::RowList<Z_TarvDiffVorlageBezugListe, Z_TarvDiffVorlageBezug> {
 public:
  /// The first template with this key, ignoring letter case; null when there is none.
  Z_TarvDiffVorlageBezug* GetElementByKey(const Z_LStringW& vorlage_key) const;

  /// Adds a pair to that template. When there is none, it is appended, with its key as given. Without memory
  /// for either, it throws `std::bad_alloc` and leaves the list and its templates as they were.
  void AddVorlageBezug(const Z_LStringW& vorlage_key, const Z_ID& id, const Z_LStringW& key);
};
