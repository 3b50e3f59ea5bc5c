#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/series/ZTarvVerweistabelleRollladen.h"

/// The finish-reference table of a series: which finish each coloured part of a window gets.
///
/// Many fields share an exchange name. They come back apart from an item that holds a value for each of them,
/// in order; from any other item they all take the first value of their name.
class TARV_API Z_Tarv_SerVerweisTab : public tarv::Record<Z_Tarv_SerVerweisTab, 35> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// Finish: two-coloured.
  Z_ID GetAusf2f() const { return ausf2f_; }
  void SetAusf2f(const Z_ID& value) { Set(3, ausf2f_, value); }

  /// Finish: one-coloured, outside.
  Z_ID Get1Farbig_Aussen() const { return einfarbig_aussen_; }
  void Set1Farbig_Aussen(const Z_ID& value) { Set(4, einfarbig_aussen_, value); }

  /// Finish: one-coloured, inside.
  Z_ID Get1Farbig_Innen() const { return einfarbig_innen_; }
  void Set1Farbig_Innen(const Z_ID& value) { Set(5, einfarbig_innen_, value); }

  /// Finish: one-coloured, rebate.
  Z_ID Get1Farbig_Falz() const { return einfarbig_falz_; }
  void Set1Farbig_Falz(const Z_ID& value) { Set(6, einfarbig_falz_, value); }

  /// Finish: glass seal, outside.
  Z_ID GetDichtGlas_Aussen() const { return dicht_glas_aussen_; }
  void SetDichtGlas_Aussen(const Z_ID& value) { Set(7, dicht_glas_aussen_, value); }

  /// Finish: glass seal, inside.
  Z_ID GetDichtGlas_Innen() const { return dicht_glas_innen_; }
  void SetDichtGlas_Innen(const Z_ID& value) { Set(8, dicht_glas_innen_, value); }

  /// Finish: glass seal, rebate.
  Z_ID GetDichtGlas_Falz() const { return dicht_glas_falz_; }
  void SetDichtGlas_Falz(const Z_ID& value) { Set(9, dicht_glas_falz_, value); }

  /// Finish: frame seal, outside.
  Z_ID GetDichtRahmen_Aussen() const { return dicht_rahmen_aussen_; }
  void SetDichtRahmen_Aussen(const Z_ID& value) { Set(10, dicht_rahmen_aussen_, value); }

  /// Finish: frame seal, inside.
  Z_ID GetDichtRahmen_Innen() const { return dicht_rahmen_innen_; }
  void SetDichtRahmen_Innen(const Z_ID& value) { Set(11, dicht_rahmen_innen_, value); }

  /// Finish: frame seal, rebate.
  Z_ID GetDichtRahmen_Falz() const { return dicht_rahmen_falz_; }
  void SetDichtRahmen_Falz(const Z_ID& value) { Set(12, dicht_rahmen_falz_, value); }

  /// Finish: sash seal, outside.
  Z_ID GetDichtFlg_Aussen() const { return dicht_flg_aussen_; }
  void SetDichtFlg_Aussen(const Z_ID& value) { Set(13, dicht_flg_aussen_, value); }

  /// Finish: sash seal, inside.
  Z_ID GetDichtFlg_Innen() const { return dicht_flg_innen_; }
  void SetDichtFlg_Innen(const Z_ID& value) { Set(14, dicht_flg_innen_, value); }

  /// Finish: sash seal, rebate.
  Z_ID GetDichtFlg_Falz() const { return dicht_flg_falz_; }
  void SetDichtFlg_Falz(const Z_ID& value) { Set(15, dicht_flg_falz_, value); }

  /// Finish: special parts, outside.
  Z_ID GetSonder_Aussen() const { return sonder_aussen_; }
  void SetSonder_Aussen(const Z_ID& value) { Set(16, sonder_aussen_, value); }

  /// Finish: special parts, inside.
  Z_ID GetSonder_Innen() const { return sonder_innen_; }
  void SetSonder_Innen(const Z_ID& value) { Set(17, sonder_innen_, value); }

  /// Finish: special parts, rebate.
  Z_ID GetSonder_Falz() const { return sonder_falz_; }
  void SetSonder_Falz(const Z_ID& value) { Set(18, sonder_falz_, value); }

  /// Finish: rails, outside.
  Z_ID GetSchienen_Aussen() const { return schienen_aussen_; }
  void SetSchienen_Aussen(const Z_ID& value) { Set(19, schienen_aussen_, value); }

  /// Finish: rails, inside.
  Z_ID GetSchienen_Innen() const { return schienen_innen_; }
  void SetSchienen_Innen(const Z_ID& value) { Set(20, schienen_innen_, value); }

  /// Finish: rails, rebate.
  Z_ID GetSchienen_Falz() const { return schienen_falz_; }
  void SetSchienen_Falz(const Z_ID& value) { Set(21, schienen_falz_, value); }

  /// Glazing-bar type 5.
  Z_LStringW GetSprosseTyp5() const { return sprosse_typ5_; }
  void SetSprosseTyp5(const Z_LStringW& value) { Set(22, sprosse_typ5_, value); }

  /// Name for glazing-bar type 5.
  Z_LStringW GetSprosseTyp5Bez() const { return sprosse_typ5_bez_; }
  void SetSprosseTyp5Bez(const Z_LStringW& value) { Set(23, sprosse_typ5_bez_, value); }

  /// Glazing-bar type 6.
  Z_LStringW GetSprosseTyp6() const { return sprosse_typ6_; }
  void SetSprosseTyp6(const Z_LStringW& value) { Set(24, sprosse_typ6_, value); }

  /// Name for glazing-bar type 6.
  Z_LStringW GetSprosseTyp6Bez() const { return sprosse_typ6_bez_; }
  void SetSprosseTyp6Bez(const Z_LStringW& value) { Set(25, sprosse_typ6_bez_, value); }

  /// Glazing-bar type 6, outside.
  Z_LStringW GetSprTyp6_Aussen() const { return spr_typ6_aussen_; }
  void SetSprTyp6_Aussen(const Z_LStringW& value) { Set(26, spr_typ6_aussen_, value); }

  /// Glazing-bar type 6, inside.
  Z_LStringW GetSprTyp6_Innen() const { return spr_typ6_innen_; }
  void SetSprTyp6_Innen(const Z_LStringW& value) { Set(27, spr_typ6_innen_, value); }

  /// Finish: composite sash, outside.
  Z_ID GetVbFlg_Aussen() const { return vb_flg_aussen_; }
  void SetVbFlg_Aussen(const Z_ID& value) { Set(28, vb_flg_aussen_, value); }

  /// Finish: composite sash, outside glazing bead, outside.
  Z_ID GetVbFlg_Aussen_Glasleiste_Aussen() const { return vb_flg_aussen_glasleiste_aussen_; }
  void SetVbFlg_Aussen_Glasleiste_Aussen(const Z_ID& value) {
    Set(29, vb_flg_aussen_glasleiste_aussen_, value);
  }

  /// Finish: composite sash, outside glazing bead, rebate.
  Z_ID GetVbFlg_Aussen_Glasleiste_Falz() const { return vb_flg_aussen_glasleiste_falz_; }
  void SetVbFlg_Aussen_Glasleiste_Falz(const Z_ID& value) { Set(30, vb_flg_aussen_glasleiste_falz_, value); }

  /// Finish: composite sash, inside.
  Z_ID GetVbFlg_Innen() const { return vb_flg_innen_; }
  void SetVbFlg_Innen(const Z_ID& value) { Set(31, vb_flg_innen_, value); }

  /// Finish: composite sash, inside glazing bead, inside.
  Z_ID GetVbFlg_Innen_Glasleiste_Innen() const { return vb_flg_innen_glasleiste_innen_; }
  void SetVbFlg_Innen_Glasleiste_Innen(const Z_ID& value) { Set(32, vb_flg_innen_glasleiste_innen_, value); }

  /// Finish: composite sash, inside glazing bead, rebate.
  Z_ID GetVbFlg_Innen_Glasleiste_Falz() const { return vb_flg_innen_glasleiste_falz_; }
  void SetVbFlg_Innen_Glasleiste_Falz(const Z_ID& value) { Set(33, vb_flg_innen_glasleiste_falz_, value); }

  /// The blob in which the roller-shutter rows travel, as it was last packed or read. It is never marked as
  /// changed.
  X_Blob GetArcBlob() const { return arc_blob_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GetBlobWerte();

  /// The references for roller shutters, by maker. The list stays owned here.
  Z_Tarv_VerweistabelleRollladenListe* GetVerweistabelleRollladenListe() { return &rollladen_liste_; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& arc_blob);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID ausf2f_ = tarv::kNoEntry;
  Z_ID einfarbig_aussen_ = tarv::kNoEntry;
  Z_ID einfarbig_innen_ = tarv::kNoEntry;
  Z_ID einfarbig_falz_ = tarv::kNoEntry;
  Z_ID dicht_glas_aussen_ = tarv::kNoEntry;
  Z_ID dicht_glas_innen_ = tarv::kNoEntry;
  Z_ID dicht_glas_falz_ = tarv::kNoEntry;
  Z_ID dicht_rahmen_aussen_ = tarv::kNoEntry;
  Z_ID dicht_rahmen_innen_ = tarv::kNoEntry;
  Z_ID dicht_rahmen_falz_ = tarv::kNoEntry;
  Z_ID dicht_flg_aussen_ = tarv::kNoEntry;
  Z_ID dicht_flg_innen_ = tarv::kNoEntry;
  Z_ID dicht_flg_falz_ = tarv::kNoEntry;
  Z_ID sonder_aussen_ = tarv::kNoEntry;
  Z_ID sonder_innen_ = tarv::kNoEntry;
  Z_ID sonder_falz_ = tarv::kNoEntry;
  Z_ID schienen_aussen_ = tarv::kNoEntry;
  Z_ID schienen_innen_ = tarv::kNoEntry;
  Z_ID schienen_falz_ = tarv::kNoEntry;
  Z_LStringW sprosse_typ5_;
  Z_LStringW sprosse_typ5_bez_;
  Z_LStringW sprosse_typ6_;
  Z_LStringW sprosse_typ6_bez_;
  Z_LStringW spr_typ6_aussen_;
  Z_LStringW spr_typ6_innen_;
  Z_ID vb_flg_aussen_ = tarv::kNoEntry;
  Z_ID vb_flg_aussen_glasleiste_aussen_ = tarv::kNoEntry;
  Z_ID vb_flg_aussen_glasleiste_falz_ = tarv::kNoEntry;
  Z_ID vb_flg_innen_ = tarv::kNoEntry;
  Z_ID vb_flg_innen_glasleiste_innen_ = tarv::kNoEntry;
  Z_ID vb_flg_innen_glasleiste_falz_ = tarv::kNoEntry;
  tarv::PackedBlob arc_blob_;
  Z_Tarv_VerweistabelleRollladenListe rollladen_liste_;
};

/// An owning list of `Z_Tarv_SerVerweisTab`. They have no key.
class TARV_API Z_Tarv_SerVerweisTabListe
    : public tarv::RecordList<Z_Tarv_SerVerweisTabListe, Z_Tarv_SerVerweisTab> {};
