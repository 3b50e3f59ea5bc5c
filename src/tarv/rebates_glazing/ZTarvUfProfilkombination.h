#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/rebates_glazing/ZTarvUfProfilkombinationProfile.h"

/// The frame U-value (Uf) of one combination of profiles in a series. The combination has three positions on
/// its left side and four on its right, each with a search text and a list of profiles.
///
/// Unlike other records it has no modification date, and `CopyDataTo` copies its identifier too. The copy
/// gets the profile lists as they stand, or those of a blob that was set and not yet unpacked.
///
/// `StoreToArchive` writes the blob as it was last packed; call `GetArchiveSize` first, which packs the
/// profile lists as they stand (also over a blob that was set and not yet unpacked).
class TARV_API Z_Tarv_UfProfilkombination : public tarv::Record<Z_Tarv_UfProfilkombination, 22> {
 public:
  using Record::Record;

  /// The record's own identifier. It is archived, but not exchanged.
  Z_ID GetID() const { return GetZid(); }
  void SetID(const Z_ID& value) { SetZid(value); }

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The series.
  Z_ID GetSerie() const { return serie_; }
  void SetSerie(const Z_ID& value) { Set(2, serie_, value); }

  /// Short name.
  Z_LStringW GetKurzbezeichnung() const { return kurzbezeichnung_; }
  void SetKurzbezeichnung(const Z_LStringW& value) { Set(3, kurzbezeichnung_, value); }

  /// Name.
  Z_LStringW GetBezeichnung() const { return bezeichnung_; }
  void SetBezeichnung(const Z_LStringW& value) { Set(4, bezeichnung_, value); }

  /// A code that the host interprets.
  int GetKennung() const { return kennung_; }
  void SetKennung(const int& value) { Set(5, kennung_, value); }

  /// Sort position.
  int GetReihenfolge() const { return reihenfolge_; }
  void SetReihenfolge(const int& value) { Set(6, reihenfolge_, value); }

  /// The frame U-value (Uf) of the combination.
  double GetUfWert() const { return uf_wert_; }
  void SetUfWert(const double& value) { Set(7, uf_wert_, value); }

  /// The least glass thickness that it applies to.
  int GetGlasDickeVon() const { return glas_dicke_von_; }
  void SetGlasDickeVon(const int& value) { Set(8, glas_dicke_von_, value); }

  /// The greatest glass thickness that it applies to.
  int GetGlasDickeBis() const { return glas_dicke_bis_; }
  void SetGlasDickeBis(const int& value) { Set(9, glas_dicke_bis_, value); }

  /// The reinforcement variant, a `Z_Tarv_VstVarAllg`.
  Z_ID GetVerstaerkungsvariante() const { return verstaerkungsvariante_; }
  void SetVerstaerkungsvariante(const Z_ID& value) { Set(10, verstaerkungsvariante_, value); }

  /// Glazing code of the outer side.
  int GetVerglasungskennungAussen() const { return verglasungskennung_aussen_; }
  void SetVerglasungskennungAussen(const int& value) { Set(11, verglasungskennung_aussen_, value); }

  /// Glazing code of the inner side.
  int GetVerglasungskennungInnen() const { return verglasungskennung_innen_; }
  void SetVerglasungskennungInnen(const int& value) { Set(12, verglasungskennung_innen_, value); }

  /// Search text: left side, position 1.
  Z_LStringW GetSuchString_Left1() const { return such_string_left1_; }
  void SetSuchString_Left1(const Z_LStringW& value) { Set(13, such_string_left1_, value); }

  /// Search text: left side, position 2.
  Z_LStringW GetSuchString_Left2() const { return such_string_left2_; }
  void SetSuchString_Left2(const Z_LStringW& value) { Set(14, such_string_left2_, value); }

  /// Search text: left side, position 3.
  Z_LStringW GetSuchString_Left3() const { return such_string_left3_; }
  void SetSuchString_Left3(const Z_LStringW& value) { Set(15, such_string_left3_, value); }

  /// Search text: right side, position 1.
  Z_LStringW GetSuchString_Right1() const { return such_string_right1_; }
  void SetSuchString_Right1(const Z_LStringW& value) { Set(16, such_string_right1_, value); }

  /// Search text: right side, position 2.
  Z_LStringW GetSuchString_Right2() const { return such_string_right2_; }
  void SetSuchString_Right2(const Z_LStringW& value) { Set(17, such_string_right2_, value); }

  /// Search text: right side, position 3.
  Z_LStringW GetSuchString_Right3() const { return such_string_right3_; }
  void SetSuchString_Right3(const Z_LStringW& value) { Set(18, such_string_right3_, value); }

  /// Search text: right side, position 4.
  Z_LStringW GetSuchString_Right4() const { return such_string_right4_; }
  void SetSuchString_Right4(const Z_LStringW& value) { Set(19, such_string_right4_, value); }

  /// Code of the reinforcement build-up.
  int GetKennungVstAufbau() const { return kennung_vst_aufbau_; }
  void SetKennungVstAufbau(const int& value) { Set(20, kennung_vst_aufbau_, value); }

  /// The profiles at each position. The lists stay owned here.
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Left1() { return &left1_; }
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Left2() { return &left2_; }
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Left3() { return &left3_; }
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right1() { return &right1_; }
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right2() { return &right2_; }
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right3() { return &right3_; }
  Z_Tarv_UfProfilkombinationProfileListe* GetUfProfilkombinationProfileListe_Right4() { return &right4_; }

  /// The blob in which the seven profile lists travel.
  Z_RefBasis_SC<Z_Archive>& GetUfProfilArchiv() { return uf_profil_archiv_.Handle(); }
  /// Shares the handle without unpacking it, and marks nothing as changed.
  void SetUfProfilArchiv(const Z_RefBasis_SC<Z_Archive>& value) { uf_profil_archiv_ = value; }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetBlobWerte() const;
  /// Unpacks the blob; loading, importing a blob and `SetDataFromArchive` do so themselves.
  void GetBlobWerte();

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& uf_profil_archiv);

  /// A blob that was set and not yet unpacked is exported as it is, instead of the lists. False for null,
  /// without a message.
  bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const override;
  /// Marks the fields that it assigns as changed. Without a blob in the item the profile lists stay as they
  /// are. False for null, without a message.
  bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) override;

  static const tarv::Schema kSchema;

 private:
  struct Form;

  using Record::GetZid;
  using Record::SetZid;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID serie_ = tarv::kNoEntry;
  Z_LStringW kurzbezeichnung_;
  Z_LStringW bezeichnung_;
  int kennung_ = 0;
  int reihenfolge_ = 0;
  double uf_wert_ = 0;
  int glas_dicke_von_ = 0;
  int glas_dicke_bis_ = 0;
  Z_ID verstaerkungsvariante_ = tarv::kNoEntry;
  int verglasungskennung_aussen_ = 0;
  int verglasungskennung_innen_ = 0;
  Z_LStringW such_string_left1_;
  Z_LStringW such_string_left2_;
  Z_LStringW such_string_left3_;
  Z_LStringW such_string_right1_;
  Z_LStringW such_string_right2_;
  Z_LStringW such_string_right3_;
  Z_LStringW such_string_right4_;
  int kennung_vst_aufbau_ = 0;
  tarv::PackedBlob uf_profil_archiv_;
  Z_Tarv_UfProfilkombinationProfileListe left1_;
  Z_Tarv_UfProfilkombinationProfileListe left2_;
  Z_Tarv_UfProfilkombinationProfileListe left3_;
  Z_Tarv_UfProfilkombinationProfileListe right1_;
  Z_Tarv_UfProfilkombinationProfileListe right2_;
  Z_Tarv_UfProfilkombinationProfileListe right3_;
  Z_Tarv_UfProfilkombinationProfileListe right4_;
};

/// An owning list of `Z_Tarv_UfProfilkombination`. They have no key, and the list cannot be assigned.
class TARV_API Z_Tarv_UfProfilkombinationListe
    : public tarv::RecordList<Z_Tarv_UfProfilkombinationListe, Z_Tarv_UfProfilkombination> {
 public:
  Z_Tarv_UfProfilkombinationListe() = default;
  Z_Tarv_UfProfilkombinationListe(const Z_Tarv_UfProfilkombinationListe&) = default;
  Z_Tarv_UfProfilkombinationListe& operator=(const Z_Tarv_UfProfilkombinationListe&) = delete;

  /// The first record with this identifier, or null.
  Z_Tarv_UfProfilkombination* GetElementByZID(const Z_ID& id) const { return GetElementByZid(id); }

  /// The list has no exchange form: both do nothing and answer true.
  bool ToExchangeItem(Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) const override { return true; }
  bool FromExchangeItem(const Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) override { return true; }

 private:
  using RecordList::GetElementByZid;
};
