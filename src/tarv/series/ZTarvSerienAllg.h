#pragma once

#include <array>

#include "tarv/foundation/Record.h"
#include "tarv/series/ZTarvMapSortAusfTab.h"

/// A series: one product line of a profile group. Its frames, sashes and permitted finishes and profiles
/// refer to it by its identifier.
class TARV_API Z_Tarv_SerienAllg : public tarv::Record<Z_Tarv_SerienAllg, 12> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Short name.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(2, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(3, bezeichnung_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(4, aktiv_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(5, online_, value); }

  /// Who edited the record.
  Z_LStringW GetBearbeiter() const { return bearbeiter_; }
  void SetBearbeiter(const Z_LStringW& value) { Set(6, bearbeiter_, value); }

  /// A date, which the host sets and interprets.
  Z_Date GetDatum() const { return datum_; }
  void SetDatum(const Z_Date& value) { Set(7, datum_, value); }

  /// Picture resource.
  Z_LStringW GetBildresource() const { return bildresource_; }
  void SetBildresource(const Z_LStringW& value) { Set(8, bildresource_, value); }

  /// Template reference.
  Z_LStringW GetVorlageBezug() const { return vorlage_bezug_; }
  void SetVorlageBezug(const Z_LStringW& value) { Set(9, vorlage_bezug_, value); }

  /// Print texts, which the library never opens.
  Z_RefBasis_SC<Z_Archive>& GetDruckTextArchiv() { return druck_text_archiv_; }
  void SetDruckTextArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(10, druck_text_archiv_, value); }

  /// The blob in which the sort settings and `DoUfProfilKombi` travel. Neither it nor they are ever marked as
  /// changed.
  Z_RefBasis_SC<Z_Archive>& GetSortierungArchiv() { return sortierung_archiv_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// Whether the U-values of profile combinations are used.
  int GetDoUfProfilKombi() const { return do_uf_profil_kombi_; }
  void SetDoUfProfilKombi(const int& value) { do_uf_profil_kombi_ = value; }

  // There are six sort settings, in the slots 0 to 5. Each has a text, a number, and a map that ranks the
  // finishes. Any other slot reads as empty and ignores what is written to it.

  /// The text and the number of a slot.
  void GetSortierEinstellung(const int& slot, Z_LStringW& text, int& number) const;
  void SetSortierEinstellung(const int& slot, const Z_LStringW& text, int number);
  /// The text alone.
  Z_LStringW GetSortstring(const int& slot) const;
  /// Whether the slot sorts: its number is 1 or more.
  bool HasSortierung(const int& slot) const;

  /// The rank of a finish in a slot; "9999999" when it has none.
  Z_LStringW GetRangfolge(const int& slot, const Z_LStringW& key) const;
  void SetRangfolge(const int& slot, const Z_LStringW& key, const Z_LStringW& rank);
  /// Removes the ranks of a slot.
  void ClearMap(const int& slot);
  /// Removes the ranks of a slot, and empties its text and its number too.
  void Rangfolge_Aufheben(const int& slot);

  /// Shares the handles, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& sortierung_archiv,
                          const Z_RefBasis_SC<Z_Archive>& druck_text_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  static constexpr int kSortSlots = 6;
  using RankMaps = std::array<Z_TarvMapSortAusfTab, kSortSlots>;

  static bool IsSortSlot(int slot) { return slot >= 0 && slot < kSortSlots; }
  static RankMaps EmptyRankMaps();

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int aktiv_ = 0;
  Z_LStringW online_;
  Z_LStringW bearbeiter_;
  X_Date datum_;
  Z_LStringW bildresource_;
  Z_LStringW vorlage_bezug_;
  tarv::Blob druck_text_archiv_;
  tarv::PackedBlob sortierung_archiv_;
  std::array<Z_LStringW, kSortSlots> sort_texts_;
  std::array<int, kSortSlots> sort_numbers_{};
  RankMaps ranks_ = EmptyRankMaps();
  int do_uf_profil_kombi_ = 0;
};

/// An owning list of `Z_Tarv_SerienAllg`. They have no key.
class TARV_API Z_Tarv_SerienAllgListe : public tarv::RecordList<Z_Tarv_SerienAllgListe, Z_Tarv_SerienAllg> {};
