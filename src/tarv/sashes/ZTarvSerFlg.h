#pragma once

#include <array>

#include "tarv/foundation/RecordWithPermittedProfiles.h"
#include "tarv/foundation/ZTarvReferenceMap.h"

/// One sash type of a series, with its size limits, its size diagrams and the profiles permitted in it.
///
/// The data blob and the permitted profiles travel packed. `StoreToArchive` writes both blobs as they were
/// last packed; call `GetArchiveSize` first, or changes since are not stored.
class TARV_API Z_Tarv_SerFlg : public tarv::RecordWithPermittedProfiles<Z_Tarv_SerFlg, 25, 23> {
 public:
  using RecordWithPermittedProfiles::RecordWithPermittedProfiles;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerieID() const { return serie_id_; }
  void SetSerieID(const Z_ID& value) { Set(2, serie_id_, value); }

  /// Composite-sash code.
  int GetKennungVerbund() const { return kennung_verbund_; }
  void SetKennungVerbund(const int& value) { Set(3, kennung_verbund_, value); }

  /// Short name; the list's key.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(4, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(5, bezeichnung_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(6, aktiv_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(7, online_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(8, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(9, datum_, value); }

  /// Picture resource.
  Z_LStringW GetBildresource() const { return bildresource_; }
  void SetBildresource(const Z_LStringW& value) { Set(10, bildresource_, value); }

  /// Standard use (code).
  int GetStandardverwendung() const { return standardverwendung_; }
  void SetStandardverwendung(const int& value) { Set(11, standardverwendung_, value); }

  /// Smallest frame width.
  double GetMinRahmenBreite() const { return min_rahmen_breite_; }
  void SetMinRahmenBreite(const double& value) { Set(12, min_rahmen_breite_, value); }

  /// Smallest frame height.
  double GetMinRahmenHoehe() const { return min_rahmen_hoehe_; }
  void SetMinRahmenHoehe(const double& value) { Set(13, min_rahmen_hoehe_, value); }

  /// Sash kind (code).
  int GetFluegelart() const { return fluegelart_; }
  void SetFluegelart(const int& value) { Set(14, fluegelart_, value); }

  /// Largest area in white.
  double GetMaxFlaecheweiss() const { return max_flaecheweiss_; }
  void SetMaxFlaecheweiss(const double& value) { Set(15, max_flaecheweiss_, value); }

  /// Largest area in a coloured finish.
  double GetMaxFlaechefarbig() const { return max_flaechefarbig_; }
  void SetMaxFlaechefarbig(const double& value) { Set(16, max_flaechefarbig_, value); }

  /// Largest width in white.
  double GetMaxBreiteweiss() const { return max_breiteweiss_; }
  void SetMaxBreiteweiss(const double& value) { Set(17, max_breiteweiss_, value); }

  /// Largest width in a coloured finish.
  double GetMaxBreitefarbig() const { return max_breitefarbig_; }
  void SetMaxBreitefarbig(const double& value) { Set(18, max_breitefarbig_, value); }

  /// Largest height in white.
  double GetMaxHoeheweiss() const { return max_hoeheweiss_; }
  void SetMaxHoeheweiss(const double& value) { Set(19, max_hoeheweiss_, value); }

  /// Largest height in a coloured finish.
  double GetMaxHoehefarbig() const { return max_hoehefarbig_; }
  void SetMaxHoehefarbig(const double& value) { Set(20, max_hoehefarbig_, value); }

  /// Template reference.
  Z_LStringW GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const Z_LStringW& value) { Set(21, vorlage_bezug_, value); }

  /// Print texts. Their content is the host's.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(22, druck_text_archiv_, value); }

  /// Shares the three handles, unpacks the first and the last, and marks nothing as changed. The record's own
  /// packed handles hold what it last packed: size it right before passing them, or the changes since are
  /// lost.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                          const Z_RefBasis_SC<Z_Archive>& druck_text_archiv,
                          const Z_RefBasis_SC<Z_Archive>& zul_profile_archiv);

  // The data blob and its content. These setters mark nothing as changed.

  /// The blob that carries the U-value, the mitre angle, the diagram lists and the filters.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// Heat transfer coefficient (Uf) of the sash.
  double GetUFWert() const { return uf_wert_; }
  void SetUFWert(const double& value) { uf_wert_ = value; }

  /// Smallest mitre angle.
  double GetGehrungKleinsterWinkel() const { return gehrung_kleinster_winkel_; }
  void SetGehrungKleinsterWinkel(const double& value) { gehrung_kleinster_winkel_ = value; }

  /// Size diagrams for standard sashes, and their key texts.
  Z_Zid_Array& GetFluegelGroessenDiagrammeStandard() { return diagramme_[kStandard]; }
  void SetFluegelGroessenDiagrammeStandard(const Z_Zid_Array& value) { diagramme_[kStandard] = value; }
  Z_String_Array& GetFluegelGroessenDiagramme_StandardKeys() { return diagramm_keys_[kStandard]; }

  /// Size diagrams for double sashes, and their key texts.
  Z_Zid_Array& GetFluegelGroessenDiagrammeStulp() { return diagramme_[kStulp]; }
  void SetFluegelGroessenDiagrammeStulp(const Z_Zid_Array& value) { diagramme_[kStulp] = value; }
  Z_String_Array& GetFluegelGroessenDiagramme_StulpKeys() { return diagramm_keys_[kStulp]; }

  /// Size diagrams for other sashes, and their key texts.
  Z_Zid_Array& GetFluegelGroessenDiagrammeSonstige() { return diagramme_[kSonstige]; }
  void SetFluegelGroessenDiagrammeSonstige(const Z_Zid_Array& value) { diagramme_[kSonstige] = value; }
  Z_String_Array& GetFluegelGroessenDiagramme_SonstigeKeys() { return diagramm_keys_[kSonstige]; }

  /// Filter values for the other sashes.
  Z_Int32_Array& GetFluegelSonstigeFilter() { return sonstige_filter_; }
  void SetFluegelSonstigeFilter(const Z_Int32_Array& value) { sonstige_filter_ = value; }

  // The size diagrams by kind: 1 means double sashes, 2 other sashes and anything else standard sashes.
  //
  // A key list holds the key text of each diagram at the same position, for transfers between databases and
  // for comparisons. It is archived and copied but not exchanged, and does not follow edits of the diagrams.

  Z_Zid_Array& GetFluegelGroessenDiagrammList(const int& kind) { return diagramme_[KindOf(kind)]; }
  Z_String_Array& GetFluegelGroessenDiagrammKeyList(const int& kind) { return diagramm_keys_[KindOf(kind)]; }

  /// Takes copies of the diagrams and the keys of `source`. Nothing happens for null.
  void CopyFlgDiagrammList(const int& kind, const Z_Tarv_SerFlg* source);
  /// Whether `other` has as many diagrams and the same key list. The identifiers are not compared. False for
  /// null.
  bool IsEqualFlgDiagrammList(const int& kind, const Z_Tarv_SerFlg* other) const;
  /// Appends, for each position of the two key lists or each at which they differ, its number from 1 and the
  /// name on either side: what follows the key's first tab, or else the whole key. False for null.
  bool GetDetailEntryListe_Diagramm(Z_String_Array& numbers, Z_String_Array& own_texts,
                                    Z_String_Array& other_texts, const Z_Tarv_SerFlg* other, const int& kind,
                                    bool only_differences) const;

  /// Before an export, appends the upper-cased key of each diagram that has none yet; it is empty when the
  /// map lacks the diagram. Only the first call for a kind does so, which archives and copies remember.
  /// Answers true.
  bool PrepareRefKeys(const int& kind, const Z_TarvReferenceMapZidKey& keys);
  /// After an import, gives each diagram the identifier of its upper-cased key, even a positive one, and
  /// removes it together with its key when the map lacks the key, so that the key list stays in line for
  /// the next transfer. A diagram without a key stays as it is. Answers true.
  bool PrepareRefIDs(const int& kind, const Z_TarvReferenceMapKeyZid& ids);

  /// Packs the permitted profiles; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerteZulProf() const { zul_profile_.Pack(); }
  /// Unpacks them; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerteZulProf() { zul_profile_.Unpack(); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  enum DiagramKind { kStandard, kStulp, kSonstige, kKindCount };
  static DiagramKind KindOf(int code) { return code == 1 ? kStulp : code == 2 ? kSonstige : kStandard; }

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_id_ = tarv::kNoEntry;
  int kennung_verbund_ = 0;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  int standardverwendung_ = 0;
  double min_rahmen_breite_ = 0;
  double min_rahmen_hoehe_ = 0;
  int fluegelart_ = 0;
  double max_flaecheweiss_ = 0;
  double max_flaechefarbig_ = 0;
  double max_breiteweiss_ = 0;
  double max_breitefarbig_ = 0;
  double max_hoeheweiss_ = 0;
  double max_hoehefarbig_ = 0;
  Z_LStringW vorlage_bezug_;
  tarv::Blob druck_text_archiv_;
  tarv::PackedBlob daten_archiv_;
  double uf_wert_ = 0;
  double gehrung_kleinster_winkel_ = 0;
  std::array<Z_Zid_Array, kKindCount> diagramme_;
  Z_Int32_Array sonstige_filter_;
  std::array<Z_String_Array, kKindCount> diagramm_keys_;
  std::array<bool, kKindCount> keys_prepared_ = {};
};

/// An owning list of `Z_Tarv_SerFlg`. It finds them by `Kurzbezeichnung`.
class TARV_API Z_Tarv_SerFlgListe : public tarv::RecordList<Z_Tarv_SerFlgListe, Z_Tarv_SerFlg> {};
