#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/rebates_glazing/ZTarvUfKorrekturFaktoren.h"

/// The remaining defaults of one profile group: cutting measures, switches and U-value corrections.
/// The four switches and the correction factors travel packed in a blob. `StoreToArchive` writes the blob as
/// it was last packed; call `GetArchiveSize` first, or changes to them since are not stored.
class TARV_API Z_Tarv_VorbelegSonst : public tarv::Record<Z_Tarv_VorbelegSonst, 10> {
 public:
  using Record::Record;

  /// The profile group whose defaults these are.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Limit angle.
  double GetGrenzWinkel() const { return grenz_winkel_; }
  void SetGrenzWinkel(const double& value) { Set(2, grenz_winkel_, value); }

  /// Option for how notched profiles are cut.
  int GetKlinkschnittZuschnitt() const { return klinkschnitt_zuschnitt_; }
  void SetKlinkschnittZuschnitt(const int& value) { Set(3, klinkschnitt_zuschnitt_, value); }

  /// Minimum residual width.
  double GetMinRestbreite() const { return min_restbreite_; }
  void SetMinRestbreite(const double& value) { Set(4, min_restbreite_, value); }

  /// Weld allowance.
  double GetSchweisszugabe() const { return schweisszugabe_; }
  void SetSchweisszugabe(const double& value) { Set(5, schweisszugabe_, value); }

  /// Stock bar length.
  int GetStangenlaenge() const { return stangenlaenge_; }
  void SetStangenlaenge(const int& value) { Set(6, stangenlaenge_, value); }

  /// Option for correcting the sash inset by level. It is exchanged as "flag3", which a host's table must
  /// know.
  int GetFlgEinstKorrEbene() const { return flg_einst_korr_ebene_; }
  void SetFlgEinstKorrEbene(const int& value) { Set(7, flg_einst_korr_ebene_, value); }

  /// Option for correcting the sash inset by fitting.
  int GetFlgEinstKorrBeschlag() const { return flg_einst_korr_beschlag_; }
  void SetFlgEinstKorrBeschlag(const int& value) { Set(8, flg_einst_korr_beschlag_, value); }

  /// The blob in which the four switches and the correction factors travel. Their setters mark nothing as
  /// changed.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves. Without a blob, the
  /// switches become false and the correction factors stay.
  void GibBlobWerte();

  /// Switch for the calculation of the fitting rebate.
  bool GetBeschlagFalzBerechnung() const { return beschlag_falz_berechnung_; }
  void SetBeschlagFalzBerechnung(const bool& value) { beschlag_falz_berechnung_ = value; }

  /// Switch for the message about seal variants.
  bool GetMeldungDichtungsvariante() const { return meldung_dichtungsvariante_; }
  void SetMeldungDichtungsvariante(const bool& value) { meldung_dichtungsvariante_ = value; }

  /// Switch for the check of the profile thickness.
  bool GetProfilstarkecheck() const { return profilstarkecheck_; }
  void SetProfilstarkecheck(const bool& value) { profilstarkecheck_ = value; }

  /// The factors that correct the frame's U-value, by infill thickness. The list stays owned here.
  Z_Tarv_UfKorrekturFaktorenListe* GetUfKorrekturFaktorenListe() const {
    return uf_korrektur_faktoren_liste_.Get();
  }
  /// Adopts `list`, or a new empty one for null. The former list becomes the caller's.
  void SetUfKorrekturFaktorenListe(Z_Tarv_UfKorrekturFaktorenListe* list) {
    uf_korrektur_faktoren_liste_.Adopt(list);
  }

  /// Switch for the U-value evaluation of doublings and couplings.
  bool GetUfAuswertungAufdopplungKopplung() const { return uf_auswertung_aufdopplung_kopplung_; }
  void SetUfAuswertungAufdopplungKopplung(const bool& value) { uf_auswertung_aufdopplung_kopplung_ = value; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv);

  /// Lists the correction factors of both records side by side for a compare view. For each position it
  /// appends the number, counted from 1, and either side's text, such as "24 / 0.9500", which is empty where
  /// that list has ended. A blob that has been handed to either record but not unpacked is unpacked first.
  /// False for null and for a damaged blob.
  bool GetDetailEntryListe_UFFaktoren(Z_Tarv_VorbelegSonst* other, Z_String_Array& numbers,
                                      Z_String_Array& own_texts, Z_String_Array& other_texts,
                                      bool only_differences);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  double grenz_winkel_ = 0;
  int klinkschnitt_zuschnitt_ = 0;
  double min_restbreite_ = 0;
  double schweisszugabe_ = 0;
  int stangenlaenge_ = 0;
  int flg_einst_korr_ebene_ = 0;
  int flg_einst_korr_beschlag_ = 0;
  tarv::PackedBlob daten_archiv_;
  bool beschlag_falz_berechnung_ = false;
  bool meldung_dichtungsvariante_ = false;
  bool profilstarkecheck_ = false;
  tarv::Owned<Z_Tarv_UfKorrekturFaktorenListe> uf_korrektur_faktoren_liste_;
  bool uf_auswertung_aufdopplung_kopplung_ = false;
};

/// An owning list of `Z_Tarv_VorbelegSonst`. They have no key.
class TARV_API Z_Tarv_VorbelegSonstListe
    : public tarv::RecordList<Z_Tarv_VorbelegSonstListe, Z_Tarv_VorbelegSonst> {};
