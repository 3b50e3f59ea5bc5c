#pragma once

#include "tarv/foundation/Row.h"

/// One term of the condition under which a fitting entry applies. The host evaluates it.
class TARV_API Z_Tarv_BeschlagBedingung : public tarv::SubRecord<Z_Tarv_BeschlagBedingung> {
 public:
  /// The link to the other terms.
  Z_LStringW GetVerknuepfung() const { return verknuepfung_; }
  void SetVerknuepfung(const Z_LStringW& value) { verknuepfung_ = value; }

  /// The attribute that is tested.
  Z_LStringW GetAttribut() const { return attribut_; }
  void SetAttribut(const Z_LStringW& value) { attribut_ = value; }

  /// Code of that attribute.
  int GetAttributKennung() const { return attribut_kennung_; }
  void SetAttributKennung(int value) { attribut_kennung_ = value; }

  /// How the attribute is tested.
  Z_LStringW GetOperation() const { return operation_; }
  void SetOperation(const Z_LStringW& value) { operation_ = value; }

  /// The value that it is tested against.
  Z_LStringW GetWert() const { return wert_; }
  void SetWert(const Z_LStringW& value) { wert_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW verknuepfung_;
  Z_LStringW attribut_;
  int attribut_kennung_ = 0;
  Z_LStringW operation_;
  Z_LStringW wert_;
};

/// An owning list of `Z_Tarv_BeschlagBedingung`.
class TARV_API Z_Tarv_BeschlagBedingungListe
    : public tarv::SubRecordList<Z_Tarv_BeschlagBedingungListe, Z_Tarv_BeschlagBedingung> {
 public:
  using SubRecordList::CanMove;
  using SubRecordList::MoveElement;
  using SubRecordList::UpdateDataListEntries;
};

/// The reinforcement and the size diagram that go with a fitting under certain conditions.
class TARV_API Z_Tarv_BeschlagEntry : public tarv::SubRecord<Z_Tarv_BeschlagEntry> {
 public:
  /// Key text of the reinforcement table.
  Z_LStringW GetVsttabelle() const { return vsttabelle_; }
  void SetVsttabelle(const Z_LStringW& value) { vsttabelle_ = value; }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { aktiv_ = value; }

  /// The conditions, which `IsEqual` ignores. The list stays owned here.
  Z_Tarv_BeschlagBedingungListe* GetListeBedingungen() { return &liste_bedingungen_; }

  /// The reinforcement variant, which `IsEqual` ignores.
  Z_ID GetVstvariante() const { return vstvariante_; }
  void SetVstvariante(const Z_ID& value) { vstvariante_ = value; }

  /// Sash-size diagram code. Loading turns anything outside 0 to 7 into 0; the setter does not.
  int GetFlgGroessenDiagramm() const { return flg_groessen_diagramm_; }
  void SetFlgGroessenDiagramm(const int& value) { flg_groessen_diagramm_ = value; }

  /// Extra-reinforcement flag. Loading turns anything but 1 into 0; the setter does not.
  int GetPlusVerstaerkenNachBeschlag() const { return plus_verstaerken_nach_beschlag_; }
  void SetPlusVerstaerkenNachBeschlag(const int& value) { plus_verstaerken_nach_beschlag_ = value; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_LStringW vsttabelle_;
  int aktiv_ = 0;
  Z_Tarv_BeschlagBedingungListe liste_bedingungen_;
  Z_ID vstvariante_;
  int flg_groessen_diagramm_ = 0;
  int plus_verstaerken_nach_beschlag_ = 0;
};

/// An owning list of `Z_Tarv_BeschlagEntry`.
class TARV_API Z_Tarv_BeschlagEntryListe
    : public tarv::SubRecordList<Z_Tarv_BeschlagEntryListe, Z_Tarv_BeschlagEntry> {
 public:
  using SubRecordList::UpdateDataListEntries;
};
