#pragma once

#include "tarv/foundation/Row.h"
#include "tarv/foundation/ZTarvReferenceMap.h"
#include "tarv/reinforcement/ZTarvVstStaffelung.h"

/// Which build-up a profile gets at which width and height, under one reinforcement table and variant.
/// `IsEqual` goes by the key texts instead of the identifiers.
class TARV_API Z_Tarv_ProfVstTabellenZeile : public tarv::SubRecord<Z_Tarv_ProfVstTabellenZeile> {
 public:
  /// The reinforcement table.
  Z_ID GetIdVstTabelle() const { return id_vst_tabelle_; }
  void SetIdVstTabelle(const Z_ID& value) { id_vst_tabelle_ = value; }

  /// The reinforcement variant.
  Z_ID GetIdVstVariante() const { return id_vst_variante_; }
  void SetIdVstVariante(const Z_ID& value) { id_vst_variante_ = value; }

  /// Description.
  Z_LStringW GetLangbezeichnung() const { return langbezeichnung_; }
  void SetLangbezeichnung(const Z_LStringW& value) { langbezeichnung_ = value; }

  /// The graduations by width. The map stays owned here.
  Z_Tarv_VstStaffelungListe* GetBreitenStaffelungListe() const { return breiten_staffelung_.Get(); }
  /// Adopts `map`, or a new empty one for null. The former map becomes the caller's.
  void SetBreitenStaffelungListe(Z_Tarv_VstStaffelungListe* map) { breiten_staffelung_.Adopt(map); }

  /// The graduations by height. The map stays owned here.
  Z_Tarv_VstStaffelungListe* GetHoehenStaffelungListe() const { return hoehen_staffelung_.Get(); }
  /// Adopts `map`, or a new empty one for null. The former map becomes the caller's.
  void SetHoehenStaffelungListe(Z_Tarv_VstStaffelungListe* map) { hoehen_staffelung_.Adopt(map); }

  /// Key text of the table, for a transfer between databases. Its letter case matters.
  Z_LStringW GetVstTabelleKey() const { return vst_tabelle_key_; }
  void SetVstTabelleKey(const Z_LStringW& value) { vst_tabelle_key_ = value; }

  /// Key text of the variant, for a transfer between databases. Its letter case does not matter.
  Z_LStringW GetVstVarianteKey() const { return vst_variante_key_; }
  void SetVstVarianteKey(const Z_LStringW& value) { vst_variante_key_ = value; }

  static const tarv::Schema kSchema;

 private:
  friend class Z_Tarv_ProfVstTabellenZeileListe;
  struct Form;

  static Z_Tarv_VstStaffelungListe* NewGraduations();

  Z_ID id_vst_tabelle_;
  Z_ID id_vst_variante_;
  Z_LStringW langbezeichnung_;
  tarv::Owned<Z_Tarv_VstStaffelungListe> breiten_staffelung_{NewGraduations()};
  tarv::Owned<Z_Tarv_VstStaffelungListe> hoehen_staffelung_{NewGraduations()};
  Z_LStringW vst_tabelle_key_;
  Z_LStringW vst_variante_key_;
};

/// An owning list of `Z_Tarv_ProfVstTabellenZeile`. It tells its rows apart by their two key texts, so
/// `PrepareRefKeys` comes before a lookup, a comparison or a merge.
class TARV_API Z_Tarv_ProfVstTabellenZeileListe
    : public tarv::SubRecordList<Z_Tarv_ProfVstTabellenZeileListe, Z_Tarv_ProfVstTabellenZeile> {
 public:
  /// The first row with both keys, of which only the variant's ignores letter case; null when there is none.
  Z_Tarv_ProfVstTabellenZeile* GetElementByKey(const Z_LStringW& table_key,
                                               const Z_LStringW& variant_key) const;

  /// Whether both hold as many rows, and each row of either list equals the row of the other with its keys,
  /// wherever that stands. Placeholders count as no row, as in the archive. A list in which a key is empty
  /// equals none, not even itself. False for null.
  bool IsEqual(const Z_Tarv_ProfVstTabellenZeileListe* other) const;

  /// Fills in the key texts before an export; an identifier that its map lacks gives an empty one. Answers
  /// true.
  bool PrepareRefKeys(const Z_TarvReferenceMapZidKey& table_keys,
                      const Z_TarvReferenceMapZidKey& variant_keys);
  /// Resolves the key texts after an import, looking them up in upper case, and deletes each row unless both
  /// have an identifier of 0 or below in their maps. Answers true.
  bool PrepareRefIDs(const Z_TarvReferenceMapKeyZid& table_ids, const Z_TarvReferenceMapKeyZid& variant_ids);

  /// Merges this list into `target` by keys. Rows that `target` lacks are appended and the others are
  /// overwritten; with `only_unchanged`, only those that still equal the row of `reference` with their keys.
  /// Nothing is removed. The third argument has no effect. False when a list that is needed is null.
  bool UpdateDataListEntries(Z_Tarv_ProfVstTabellenZeileListe* target,
                             const Z_Tarv_ProfVstTabellenZeileListe* reference, bool,
                             bool only_unchanged) const;

 private:
  static Element* Counterpart(const Z_Tarv_ProfVstTabellenZeileListe& list, const Element& row);
  /// The rows, without the placeholders.
  int RowCount() const;
  /// Whether every row of `other` has non-empty keys and equals the row of this list with them.
  bool MatchesEveryRowIn(const Z_Tarv_ProfVstTabellenZeileListe& other) const;
};
