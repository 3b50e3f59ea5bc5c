#pragma once

#include "tarv/foundation/Record.h"

/// One way of building a double sash: two sashes that meet without a fixed mullion.
///
/// `Stulpausfuehrung` travels packed in a blob. `StoreToArchive` writes the blob as it was last packed; call
/// `GetArchiveSize` first, or a value set since is not stored.
class TARV_API Z_Tarv_SerFlgStulp : public tarv::Record<Z_Tarv_SerFlgStulp, 45> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// The sash (`Z_Tarv_SerFlg`) that the row belongs to.
  Z_ID GetSerienFlg() const { return serien_flg_; }
  void SetSerienFlg(const Z_ID& value) { Set(3, serien_flg_, value); }

  /// Variant number.
  int GetStulpVariante() const { return stulp_variante_; }
  void SetStulpVariante(const int& value) { Set(4, stulp_variante_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(5, bezeichnung_, value); }

  /// Offset of the meeting stile.
  double GetVersStulp() const { return vers_stulp_; }
  void SetVersStulp(const double& value) { Set(10, vers_stulp_, value); }

  /// Position of the handle.
  double GetGriffsitz() const { return griffsitz_; }
  void SetGriffsitz(const double& value) { Set(12, griffsitz_, value); }

  /// The profile of sash 1.
  Z_ID GetProfile_1() const { return profile_1_; }
  void SetProfile_1(const Z_ID& value) { Set(13, profile_1_, value); }

  /// The profile of sash 2.
  Z_ID GetProfile_2() const { return profile_2_; }
  void SetProfile_2(const Z_ID& value) { Set(16, profile_2_, value); }

  /// Profile P of the meeting.
  Z_ID GetProfile_P() const { return profile_p_; }
  void SetProfile_P(const Z_ID& value) { Set(19, profile_p_, value); }

  /// Profile Z of the meeting.
  Z_ID GetProfile_Z() const { return profile_z_; }
  void SetProfile_Z(const Z_ID& value) { Set(25, profile_z_, value); }

  /// The inner profile of sash 1.
  Z_ID GetProfile_1_Innen() const { return profile_1_innen_; }
  void SetProfile_1_Innen(const Z_ID& value) { Set(32, profile_1_innen_, value); }

  /// The outer profile of sash 1.
  Z_ID GetProfile_1_Aussen() const { return profile_1_aussen_; }
  void SetProfile_1_Aussen(const Z_ID& value) { Set(35, profile_1_aussen_, value); }

  /// The inner profile of sash 2.
  Z_ID GetProfile_2_Innen() const { return profile_2_innen_; }
  void SetProfile_2_Innen(const Z_ID& value) { Set(38, profile_2_innen_, value); }

  /// The outer profile of sash 2.
  Z_ID GetProfile_2_Aussen() const { return profile_2_aussen_; }
  void SetProfile_2_Aussen(const Z_ID& value) { Set(41, profile_2_aussen_, value); }

  /// Upper limit for this design of the meeting.
  double GetMaxStulpausfuehrung() const { return max_stulpausfuehrung_; }
  void SetMaxStulpausfuehrung(const double& value) { Set(44, max_stulpausfuehrung_, value); }

  /// Online and joint texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetStrValues(const int& slot) const { return str_values_.Get(slot); }
  void SetStrValues(const int& slot, const Z_LStringW& value) { str_values_.Set(slot, value); }
  /// The number of named slots.
  int GetStrValuesAnzahl() const { return str_values_.NamedCount(); }

  /// First online text.
  Z_LStringW GetOnline1() const { return str_values_.Get(0); }
  void SetOnline1(const Z_LStringW& value) { SetSlot(6, str_values_, 0, value); }

  /// Second online text.
  Z_LStringW GetOnline2() const { return str_values_.Get(1); }
  void SetOnline2(const Z_LStringW& value) { SetSlot(7, str_values_, 1, value); }

  /// Profile P: right-angled joint at the left or lower end.
  Z_LStringW GetVerb90lu_P() const { return str_values_.Get(2); }
  void SetVerb90lu_P(const Z_LStringW& value) { SetSlot(20, str_values_, 2, value); }

  /// Profile P: right-angled joint at the right or upper end.
  Z_LStringW GetVerb90ro_P() const { return str_values_.Get(3); }
  void SetVerb90ro_P(const Z_LStringW& value) { SetSlot(21, str_values_, 3, value); }

  /// Profile P: joint at the left or lower end.
  Z_LStringW GetVerblu_P() const { return str_values_.Get(4); }
  void SetVerblu_P(const Z_LStringW& value) { SetSlot(22, str_values_, 4, value); }

  /// Profile P: joint at the right or upper end.
  Z_LStringW GetVerbro_P() const { return str_values_.Get(5); }
  void SetVerbro_P(const Z_LStringW& value) { SetSlot(23, str_values_, 5, value); }

  /// Profile Z: right-angled joint at the left or lower end.
  Z_LStringW GetVerb90lu_Z() const { return str_values_.Get(6); }
  void SetVerb90lu_Z(const Z_LStringW& value) { SetSlot(26, str_values_, 6, value); }

  /// Profile Z: right-angled joint at the right or upper end.
  Z_LStringW GetVerb90ro_Z() const { return str_values_.Get(7); }
  void SetVerb90ro_Z(const Z_LStringW& value) { SetSlot(27, str_values_, 7, value); }

  /// Profile Z: joint at the left or lower end.
  Z_LStringW GetVerblu_Z() const { return str_values_.Get(8); }
  void SetVerblu_Z(const Z_LStringW& value) { SetSlot(28, str_values_, 8, value); }

  /// Profile Z: joint at the right or upper end.
  Z_LStringW GetVerbro_Z() const { return str_values_.Get(9); }
  void SetVerbro_Z(const Z_LStringW& value) { SetSlot(29, str_values_, 9, value); }

  /// Flags and codes. Access by index grows the array and marks nothing as changed.
  int GetIntValues(const int& slot) const { return int_values_.Get(slot); }
  void SetIntValues(const int& slot, const int& value) { int_values_.Set(slot, value); }
  /// The number of named slots.
  int GetIntValuesAnzahl() const { return int_values_.NamedCount(); }

  /// Active flag.
  int GetAktiv() const { return int_values_.Get(0); }
  void SetAktiv(const int& value) { SetSlot(8, int_values_, 0, value); }

  /// Marks the standard variant.
  int GetStandard() const { return int_values_.Get(1); }
  void SetStandard(const int& value) { SetSlot(9, int_values_, 1, value); }

  /// Whether the handle divides the meeting stile.
  int GetGriffteiltStulp() const { return int_values_.Get(2); }
  void SetGriffteiltStulp(const int& value) { SetSlot(11, int_values_, 2, value); }

  /// Profile of sash 1: run-through setting.
  int GetUeberweg_1() const { return int_values_.Get(3); }
  void SetUeberweg_1(const int& value) { SetSlot(14, int_values_, 3, value); }

  /// Profile of sash 1: seal setting.
  int GetDichtung_1() const { return int_values_.Get(4); }
  void SetDichtung_1(const int& value) { SetSlot(15, int_values_, 4, value); }

  /// Profile of sash 2: run-through setting.
  int GetUeberweg_2() const { return int_values_.Get(5); }
  void SetUeberweg_2(const int& value) { SetSlot(17, int_values_, 5, value); }

  /// Profile of sash 2: seal setting.
  int GetDichtung_2() const { return int_values_.Get(6); }
  void SetDichtung_2(const int& value) { SetSlot(18, int_values_, 6, value); }

  /// Profile P: assignment code.
  int GetZuordnungaif_P() const { return int_values_.Get(7); }
  void SetZuordnungaif_P(const int& value) { SetSlot(24, int_values_, 7, value); }

  /// Profile Z: assignment code.
  int GetZuordnungaif_Z() const { return int_values_.Get(8); }
  void SetZuordnungaif_Z(const int& value) { SetSlot(30, int_values_, 8, value); }

  /// Dimension of the fitting rebate.
  int GetBeschlagfalzmass() const { return int_values_.Get(9); }
  void SetBeschlagfalzmass(const int& value) { SetSlot(31, int_values_, 9, value); }

  /// Inner profile of sash 1: run-through setting.
  int GetUeberweg_1_Innen() const { return int_values_.Get(10); }
  void SetUeberweg_1_Innen(const int& value) { SetSlot(33, int_values_, 10, value); }

  /// Inner profile of sash 1: seal setting.
  int GetDichtung_1_Innen() const { return int_values_.Get(11); }
  void SetDichtung_1_Innen(const int& value) { SetSlot(34, int_values_, 11, value); }

  /// Outer profile of sash 1: run-through setting.
  int GetUeberweg_1_Aussen() const { return int_values_.Get(12); }
  void SetUeberweg_1_Aussen(const int& value) { SetSlot(36, int_values_, 12, value); }

  /// Outer profile of sash 1: seal setting.
  int GetDichtung_1_Aussen() const { return int_values_.Get(13); }
  void SetDichtung_1_Aussen(const int& value) { SetSlot(37, int_values_, 13, value); }

  /// Inner profile of sash 2: run-through setting.
  int GetUeberweg_2_Innen() const { return int_values_.Get(14); }
  void SetUeberweg_2_Innen(const int& value) { SetSlot(39, int_values_, 14, value); }

  /// Inner profile of sash 2: seal setting.
  int GetDichtung_2_Innen() const { return int_values_.Get(15); }
  void SetDichtung_2_Innen(const int& value) { SetSlot(40, int_values_, 15, value); }

  /// Outer profile of sash 2: run-through setting.
  int GetUeberweg_2_Aussen() const { return int_values_.Get(16); }
  void SetUeberweg_2_Aussen(const int& value) { SetSlot(42, int_values_, 16, value); }

  /// Outer profile of sash 2: seal setting.
  int GetDichtung_2_Aussen() const { return int_values_.Get(17); }
  void SetDichtung_2_Aussen(const int& value) { SetSlot(43, int_values_, 17, value); }

  /// The blob that carries `Stulpausfuehrung`.
  Z_RefBasis_SC<Z_Archive>& GetDatenArchiv() { return daten_archiv_.Handle(); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetzeBlobWerte() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves.
  void GibBlobWerte();

  /// Design of the meeting (code). Its setter marks nothing as changed.
  int GetStulpausfuehrung() const { return stulpausfuehrung_; }
  void SetStulpausfuehrung(const int& value) { stulpausfuehrung_ = value; }

  /// Copies of the slot arrays as they stand, every slot past the named ones included: what
  /// `SetDataFromArchive` takes to keep them.
  Z_String_Array GetStrValuesArray() const { return str_values_.Values(); }
  Z_Int32_Array GetIntValuesArray() const { return int_values_.Values(); }

  /// Shares the handle and unpacks it, takes copies of the slot arrays as they are, and marks nothing as
  /// changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv, const Z_String_Array& str_values,
                          const Z_Int32_Array& int_values);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_ID serien_flg_ = tarv::kNoEntry;
  int stulp_variante_ = 0;
  Z_LStringW bezeichnung_;
  double vers_stulp_ = 0;
  double griffsitz_ = 0;
  Z_ID profile_1_ = tarv::kNoEntry;
  Z_ID profile_2_ = tarv::kNoEntry;
  Z_ID profile_p_ = tarv::kNoEntry;
  Z_ID profile_z_ = tarv::kNoEntry;
  Z_ID profile_1_innen_ = tarv::kNoEntry;
  Z_ID profile_1_aussen_ = tarv::kNoEntry;
  Z_ID profile_2_innen_ = tarv::kNoEntry;
  Z_ID profile_2_aussen_ = tarv::kNoEntry;
  double max_stulpausfuehrung_ = 0;
  tarv::Slots<Z_LStringW, 10> str_values_;
  tarv::Slots<int, 18> int_values_;
  tarv::PackedBlob daten_archiv_;
  int stulpausfuehrung_ = 0;
};

/// An owning list of `Z_Tarv_SerFlgStulp`. They have no key.
class TARV_API Z_Tarv_SerFlgStulpListe
    : public tarv::RecordList<Z_Tarv_SerFlgStulpListe, Z_Tarv_SerFlgStulp> {};
