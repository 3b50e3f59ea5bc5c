#pragma once

#include "tarv/foundation/Record.h"

/// The bars of a glazing-bar variant of type 2: an outside, an inside and a web profile, each with its end
/// texts. `tarv::BarWithEndTexts` explains their names.
class TARV_API Z_Tarv_SysSprossenTyp2 : public tarv::Record<Z_Tarv_SysSprossenTyp2, 78> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The glazing-bar variant that the row belongs to.
  Z_ID GetVariante() const { return variante_; }
  void SetVariante(const Z_ID& value) { Set(2, variante_, value); }

  /// The outside profile.
  Z_ID GetProfilAus() const { return profil_aus_; }
  void SetProfilAus(const Z_ID& value) { Set(3, profil_aus_, value); }

  /// The inside profile.
  Z_ID GetProfilInn() const { return profil_inn_; }
  void SetProfilInn(const Z_ID& value) { Set(28, profil_inn_, value); }

  /// The web profile.
  Z_ID GetProfilSteg() const { return profil_steg_; }
  void SetProfilSteg(const Z_ID& value) { Set(53, profil_steg_, value); }

  /// The outside profile's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValuesAus(const int& slot) const { return as_values_aus_.Get(slot); }
  void SetASValuesAus(const int& slot, const Z_LStringW& value) { as_values_aus_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesAusAnzahl() const { return as_values_aus_.NamedCount(); }

  /// Outside, left or bottom end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenLU1Aus() const { return as_values_aus_.Get(0); }
  void SetAn90RahmenLU1Aus(const Z_LStringW& value) { SetSlot(4, as_values_aus_, 0, value); }

  /// Outside, left or bottom end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenLU2Aus() const { return as_values_aus_.Get(1); }
  void SetAn90RahmenLU2Aus(const Z_LStringW& value) { SetSlot(5, as_values_aus_, 1, value); }

  /// Outside, right or top end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenRO1Aus() const { return as_values_aus_.Get(2); }
  void SetAn90RahmenRO1Aus(const Z_LStringW& value) { SetSlot(6, as_values_aus_, 2, value); }

  /// Outside, right or top end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenRO2Aus() const { return as_values_aus_.Get(3); }
  void SetAn90RahmenRO2Aus(const Z_LStringW& value) { SetSlot(7, as_values_aus_, 3, value); }

  /// Outside, left or bottom end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossLU1Aus() const { return as_values_aus_.Get(4); }
  void SetAn90SprossLU1Aus(const Z_LStringW& value) { SetSlot(8, as_values_aus_, 4, value); }

  /// Outside, left or bottom end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossLU2Aus() const { return as_values_aus_.Get(5); }
  void SetAn90SprossLU2Aus(const Z_LStringW& value) { SetSlot(9, as_values_aus_, 5, value); }

  /// Outside, right or top end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossRO1Aus() const { return as_values_aus_.Get(6); }
  void SetAn90SprossRO1Aus(const Z_LStringW& value) { SetSlot(10, as_values_aus_, 6, value); }

  /// Outside, right or top end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossRO2Aus() const { return as_values_aus_.Get(7); }
  void SetAn90SprossRO2Aus(const Z_LStringW& value) { SetSlot(11, as_values_aus_, 7, value); }

  /// Outside, left or bottom end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzLU1Aus() const { return as_values_aus_.Get(8); }
  void SetAn90KreuzLU1Aus(const Z_LStringW& value) { SetSlot(12, as_values_aus_, 8, value); }

  /// Outside, left or bottom end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzLU2Aus() const { return as_values_aus_.Get(9); }
  void SetAn90KreuzLU2Aus(const Z_LStringW& value) { SetSlot(13, as_values_aus_, 9, value); }

  /// Outside, right or top end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzRO1Aus() const { return as_values_aus_.Get(10); }
  void SetAn90KreuzRO1Aus(const Z_LStringW& value) { SetSlot(14, as_values_aus_, 10, value); }

  /// Outside, right or top end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzRO2Aus() const { return as_values_aus_.Get(11); }
  void SetAn90KreuzRO2Aus(const Z_LStringW& value) { SetSlot(15, as_values_aus_, 11, value); }

  /// Outside, left or bottom end, at the frame: text 1.
  Z_LStringW GetAnRahmenLU1Aus() const { return as_values_aus_.Get(12); }
  void SetAnRahmenLU1Aus(const Z_LStringW& value) { SetSlot(16, as_values_aus_, 12, value); }

  /// Outside, left or bottom end, at the frame: text 2.
  Z_LStringW GetAnRahmenLU2Aus() const { return as_values_aus_.Get(13); }
  void SetAnRahmenLU2Aus(const Z_LStringW& value) { SetSlot(17, as_values_aus_, 13, value); }

  /// Outside, right or top end, at the frame: text 1.
  Z_LStringW GetAnRahmenRO1Aus() const { return as_values_aus_.Get(14); }
  void SetAnRahmenRO1Aus(const Z_LStringW& value) { SetSlot(18, as_values_aus_, 14, value); }

  /// Outside, right or top end, at the frame: text 2.
  Z_LStringW GetAnRahmenRO2Aus() const { return as_values_aus_.Get(15); }
  void SetAnRahmenRO2Aus(const Z_LStringW& value) { SetSlot(19, as_values_aus_, 15, value); }

  /// Outside, left or bottom end, at another bar: text 1.
  Z_LStringW GetAnSprossLU1Aus() const { return as_values_aus_.Get(16); }
  void SetAnSprossLU1Aus(const Z_LStringW& value) { SetSlot(20, as_values_aus_, 16, value); }

  /// Outside, left or bottom end, at another bar: text 2.
  Z_LStringW GetAnSprossLU2Aus() const { return as_values_aus_.Get(17); }
  void SetAnSprossLU2Aus(const Z_LStringW& value) { SetSlot(21, as_values_aus_, 17, value); }

  /// Outside, right or top end, at another bar: text 1.
  Z_LStringW GetAnSprossRO1Aus() const { return as_values_aus_.Get(18); }
  void SetAnSprossRO1Aus(const Z_LStringW& value) { SetSlot(22, as_values_aus_, 18, value); }

  /// Outside, right or top end, at another bar: text 2.
  Z_LStringW GetAnSprossRO2Aus() const { return as_values_aus_.Get(19); }
  void SetAnSprossRO2Aus(const Z_LStringW& value) { SetSlot(23, as_values_aus_, 19, value); }

  /// Outside, left or bottom end, at a crossing: text 1.
  Z_LStringW GetAnKreuzLU1Aus() const { return as_values_aus_.Get(20); }
  void SetAnKreuzLU1Aus(const Z_LStringW& value) { SetSlot(24, as_values_aus_, 20, value); }

  /// Outside, left or bottom end, at a crossing: text 2.
  Z_LStringW GetAnKreuzLU2Aus() const { return as_values_aus_.Get(21); }
  void SetAnKreuzLU2Aus(const Z_LStringW& value) { SetSlot(25, as_values_aus_, 21, value); }

  /// Outside, right or top end, at a crossing: text 1.
  Z_LStringW GetAnKreuzRO1Aus() const { return as_values_aus_.Get(22); }
  void SetAnKreuzRO1Aus(const Z_LStringW& value) { SetSlot(26, as_values_aus_, 22, value); }

  /// Outside, right or top end, at a crossing: text 2.
  Z_LStringW GetAnKreuzRO2Aus() const { return as_values_aus_.Get(23); }
  void SetAnKreuzRO2Aus(const Z_LStringW& value) { SetSlot(27, as_values_aus_, 23, value); }

  /// The inside profile's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValuesInn(const int& slot) const { return as_values_inn_.Get(slot); }
  void SetASValuesInn(const int& slot, const Z_LStringW& value) { as_values_inn_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesInnAnzahl() const { return as_values_inn_.NamedCount(); }

  /// Inside, left or bottom end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenLU1Inn() const { return as_values_inn_.Get(0); }
  void SetAn90RahmenLU1Inn(const Z_LStringW& value) { SetSlot(29, as_values_inn_, 0, value); }

  /// Inside, left or bottom end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenLU2Inn() const { return as_values_inn_.Get(1); }
  void SetAn90RahmenLU2Inn(const Z_LStringW& value) { SetSlot(30, as_values_inn_, 1, value); }

  /// Inside, right or top end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenRO1Inn() const { return as_values_inn_.Get(2); }
  void SetAn90RahmenRO1Inn(const Z_LStringW& value) { SetSlot(31, as_values_inn_, 2, value); }

  /// Inside, right or top end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenRO2Inn() const { return as_values_inn_.Get(3); }
  void SetAn90RahmenRO2Inn(const Z_LStringW& value) { SetSlot(32, as_values_inn_, 3, value); }

  /// Inside, left or bottom end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossLU1Inn() const { return as_values_inn_.Get(4); }
  void SetAn90SprossLU1Inn(const Z_LStringW& value) { SetSlot(33, as_values_inn_, 4, value); }

  /// Inside, left or bottom end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossLU2Inn() const { return as_values_inn_.Get(5); }
  void SetAn90SprossLU2Inn(const Z_LStringW& value) { SetSlot(34, as_values_inn_, 5, value); }

  /// Inside, right or top end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossRO1Inn() const { return as_values_inn_.Get(6); }
  void SetAn90SprossRO1Inn(const Z_LStringW& value) { SetSlot(35, as_values_inn_, 6, value); }

  /// Inside, right or top end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossRO2Inn() const { return as_values_inn_.Get(7); }
  void SetAn90SprossRO2Inn(const Z_LStringW& value) { SetSlot(36, as_values_inn_, 7, value); }

  /// Inside, left or bottom end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzLU1Inn() const { return as_values_inn_.Get(8); }
  void SetAn90KreuzLU1Inn(const Z_LStringW& value) { SetSlot(37, as_values_inn_, 8, value); }

  /// Inside, left or bottom end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzLU2Inn() const { return as_values_inn_.Get(9); }
  void SetAn90KreuzLU2Inn(const Z_LStringW& value) { SetSlot(38, as_values_inn_, 9, value); }

  /// Inside, right or top end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzRO1Inn() const { return as_values_inn_.Get(10); }
  void SetAn90KreuzRO1Inn(const Z_LStringW& value) { SetSlot(39, as_values_inn_, 10, value); }

  /// Inside, right or top end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzRO2Inn() const { return as_values_inn_.Get(11); }
  void SetAn90KreuzRO2Inn(const Z_LStringW& value) { SetSlot(40, as_values_inn_, 11, value); }

  /// Inside, left or bottom end, at the frame: text 1.
  Z_LStringW GetAnRahmenLU1Inn() const { return as_values_inn_.Get(12); }
  void SetAnRahmenLU1Inn(const Z_LStringW& value) { SetSlot(41, as_values_inn_, 12, value); }

  /// Inside, left or bottom end, at the frame: text 2.
  Z_LStringW GetAnRahmenLU2Inn() const { return as_values_inn_.Get(13); }
  void SetAnRahmenLU2Inn(const Z_LStringW& value) { SetSlot(42, as_values_inn_, 13, value); }

  /// Inside, right or top end, at the frame: text 1.
  Z_LStringW GetAnRahmenRO1Inn() const { return as_values_inn_.Get(14); }
  void SetAnRahmenRO1Inn(const Z_LStringW& value) { SetSlot(43, as_values_inn_, 14, value); }

  /// Inside, right or top end, at the frame: text 2.
  Z_LStringW GetAnRahmenRO2Inn() const { return as_values_inn_.Get(15); }
  void SetAnRahmenRO2Inn(const Z_LStringW& value) { SetSlot(44, as_values_inn_, 15, value); }

  /// Inside, left or bottom end, at another bar: text 1.
  Z_LStringW GetAnSprossLU1Inn() const { return as_values_inn_.Get(16); }
  void SetAnSprossLU1Inn(const Z_LStringW& value) { SetSlot(45, as_values_inn_, 16, value); }

  /// Inside, left or bottom end, at another bar: text 2.
  Z_LStringW GetAnSprossLU2Inn() const { return as_values_inn_.Get(17); }
  void SetAnSprossLU2Inn(const Z_LStringW& value) { SetSlot(46, as_values_inn_, 17, value); }

  /// Inside, right or top end, at another bar: text 1.
  Z_LStringW GetAnSprossRO1Inn() const { return as_values_inn_.Get(18); }
  void SetAnSprossRO1Inn(const Z_LStringW& value) { SetSlot(47, as_values_inn_, 18, value); }

  /// Inside, right or top end, at another bar: text 2.
  Z_LStringW GetAnSprossRO2Inn() const { return as_values_inn_.Get(19); }
  void SetAnSprossRO2Inn(const Z_LStringW& value) { SetSlot(48, as_values_inn_, 19, value); }

  /// Inside, left or bottom end, at a crossing: text 1.
  Z_LStringW GetAnKreuzLU1Inn() const { return as_values_inn_.Get(20); }
  void SetAnKreuzLU1Inn(const Z_LStringW& value) { SetSlot(49, as_values_inn_, 20, value); }

  /// Inside, left or bottom end, at a crossing: text 2.
  Z_LStringW GetAnKreuzLU2Inn() const { return as_values_inn_.Get(21); }
  void SetAnKreuzLU2Inn(const Z_LStringW& value) { SetSlot(50, as_values_inn_, 21, value); }

  /// Inside, right or top end, at a crossing: text 1.
  Z_LStringW GetAnKreuzRO1Inn() const { return as_values_inn_.Get(22); }
  void SetAnKreuzRO1Inn(const Z_LStringW& value) { SetSlot(51, as_values_inn_, 22, value); }

  /// Inside, right or top end, at a crossing: text 2.
  Z_LStringW GetAnKreuzRO2Inn() const { return as_values_inn_.Get(23); }
  void SetAnKreuzRO2Inn(const Z_LStringW& value) { SetSlot(52, as_values_inn_, 23, value); }

  /// The web profile's end texts. Access by index grows the array and marks nothing as changed.
  Z_LStringW GetASValuesSteg(const int& slot) const { return as_values_steg_.Get(slot); }
  void SetASValuesSteg(const int& slot, const Z_LStringW& value) { as_values_steg_.Set(slot, value); }
  /// The number of named slots.
  int GetASValuesStegAnzahl() const { return as_values_steg_.NamedCount(); }

  /// Web, left or bottom end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenLU1Steg() const { return as_values_steg_.Get(0); }
  void SetAn90RahmenLU1Steg(const Z_LStringW& value) { SetSlot(54, as_values_steg_, 0, value); }

  /// Web, left or bottom end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenLU2Steg() const { return as_values_steg_.Get(1); }
  void SetAn90RahmenLU2Steg(const Z_LStringW& value) { SetSlot(55, as_values_steg_, 1, value); }

  /// Web, right or top end, at the frame, 90°: text 1.
  Z_LStringW GetAn90RahmenRO1Steg() const { return as_values_steg_.Get(2); }
  void SetAn90RahmenRO1Steg(const Z_LStringW& value) { SetSlot(56, as_values_steg_, 2, value); }

  /// Web, right or top end, at the frame, 90°: text 2.
  Z_LStringW GetAn90RahmenRO2Steg() const { return as_values_steg_.Get(3); }
  void SetAn90RahmenRO2Steg(const Z_LStringW& value) { SetSlot(57, as_values_steg_, 3, value); }

  /// Web, left or bottom end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossLU1Steg() const { return as_values_steg_.Get(4); }
  void SetAn90SprossLU1Steg(const Z_LStringW& value) { SetSlot(58, as_values_steg_, 4, value); }

  /// Web, left or bottom end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossLU2Steg() const { return as_values_steg_.Get(5); }
  void SetAn90SprossLU2Steg(const Z_LStringW& value) { SetSlot(59, as_values_steg_, 5, value); }

  /// Web, right or top end, at another bar, 90°: text 1.
  Z_LStringW GetAn90SprossRO1Steg() const { return as_values_steg_.Get(6); }
  void SetAn90SprossRO1Steg(const Z_LStringW& value) { SetSlot(60, as_values_steg_, 6, value); }

  /// Web, right or top end, at another bar, 90°: text 2.
  Z_LStringW GetAn90SprossRO2Steg() const { return as_values_steg_.Get(7); }
  void SetAn90SprossRO2Steg(const Z_LStringW& value) { SetSlot(61, as_values_steg_, 7, value); }

  /// Web, left or bottom end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzLU1Steg() const { return as_values_steg_.Get(8); }
  void SetAn90KreuzLU1Steg(const Z_LStringW& value) { SetSlot(62, as_values_steg_, 8, value); }

  /// Web, left or bottom end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzLU2Steg() const { return as_values_steg_.Get(9); }
  void SetAn90KreuzLU2Steg(const Z_LStringW& value) { SetSlot(63, as_values_steg_, 9, value); }

  /// Web, right or top end, at a crossing, 90°: text 1.
  Z_LStringW GetAn90KreuzRO1Steg() const { return as_values_steg_.Get(10); }
  void SetAn90KreuzRO1Steg(const Z_LStringW& value) { SetSlot(64, as_values_steg_, 10, value); }

  /// Web, right or top end, at a crossing, 90°: text 2.
  Z_LStringW GetAn90KreuzRO2Steg() const { return as_values_steg_.Get(11); }
  void SetAn90KreuzRO2Steg(const Z_LStringW& value) { SetSlot(65, as_values_steg_, 11, value); }

  /// Web, left or bottom end, at the frame: text 1.
  Z_LStringW GetAnRahmenLU1Steg() const { return as_values_steg_.Get(12); }
  void SetAnRahmenLU1Steg(const Z_LStringW& value) { SetSlot(66, as_values_steg_, 12, value); }

  /// Web, left or bottom end, at the frame: text 2.
  Z_LStringW GetAnRahmenLU2Steg() const { return as_values_steg_.Get(13); }
  void SetAnRahmenLU2Steg(const Z_LStringW& value) { SetSlot(67, as_values_steg_, 13, value); }

  /// Web, right or top end, at the frame: text 1.
  Z_LStringW GetAnRahmenRO1Steg() const { return as_values_steg_.Get(14); }
  void SetAnRahmenRO1Steg(const Z_LStringW& value) { SetSlot(68, as_values_steg_, 14, value); }

  /// Web, right or top end, at the frame: text 2.
  Z_LStringW GetAnRahmenRO2Steg() const { return as_values_steg_.Get(15); }
  void SetAnRahmenRO2Steg(const Z_LStringW& value) { SetSlot(69, as_values_steg_, 15, value); }

  /// Web, left or bottom end, at another bar: text 1.
  Z_LStringW GetAnSprossLU1Steg() const { return as_values_steg_.Get(16); }
  void SetAnSprossLU1Steg(const Z_LStringW& value) { SetSlot(70, as_values_steg_, 16, value); }

  /// Web, left or bottom end, at another bar: text 2.
  Z_LStringW GetAnSprossLU2Steg() const { return as_values_steg_.Get(17); }
  void SetAnSprossLU2Steg(const Z_LStringW& value) { SetSlot(71, as_values_steg_, 17, value); }

  /// Web, right or top end, at another bar: text 1.
  Z_LStringW GetAnSprossRO1Steg() const { return as_values_steg_.Get(18); }
  void SetAnSprossRO1Steg(const Z_LStringW& value) { SetSlot(72, as_values_steg_, 18, value); }

  /// Web, right or top end, at another bar: text 2.
  Z_LStringW GetAnSprossRO2Steg() const { return as_values_steg_.Get(19); }
  void SetAnSprossRO2Steg(const Z_LStringW& value) { SetSlot(73, as_values_steg_, 19, value); }

  /// Web, left or bottom end, at a crossing: text 1.
  Z_LStringW GetAnKreuzLU1Steg() const { return as_values_steg_.Get(20); }
  void SetAnKreuzLU1Steg(const Z_LStringW& value) { SetSlot(74, as_values_steg_, 20, value); }

  /// Web, left or bottom end, at a crossing: text 2.
  Z_LStringW GetAnKreuzLU2Steg() const { return as_values_steg_.Get(21); }
  void SetAnKreuzLU2Steg(const Z_LStringW& value) { SetSlot(75, as_values_steg_, 21, value); }

  /// Web, right or top end, at a crossing: text 1.
  Z_LStringW GetAnKreuzRO1Steg() const { return as_values_steg_.Get(22); }
  void SetAnKreuzRO1Steg(const Z_LStringW& value) { SetSlot(76, as_values_steg_, 22, value); }

  /// Web, right or top end, at a crossing: text 2.
  Z_LStringW GetAnKreuzRO2Steg() const { return as_values_steg_.Get(23); }
  void SetAnKreuzRO2Steg(const Z_LStringW& value) { SetSlot(77, as_values_steg_, 23, value); }

  /// Takes copies of the slot arrays as they are, and marks nothing as changed.
  void SetDataFromArchive(const Z_String_Array& as_values_aus, const Z_String_Array& as_values_inn,
                          const Z_String_Array& as_values_steg) {
    as_values_aus_ = as_values_aus;
    as_values_inn_ = as_values_inn;
    as_values_steg_ = as_values_steg;
  }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID variante_ = tarv::kNoEntry;
  Z_ID profil_aus_ = tarv::kNoEntry;
  Z_ID profil_inn_ = tarv::kNoEntry;
  Z_ID profil_steg_ = tarv::kNoEntry;
  tarv::Slots<Z_LStringW, 24> as_values_aus_;
  tarv::Slots<Z_LStringW, 24> as_values_inn_;
  tarv::Slots<Z_LStringW, 24> as_values_steg_;
};

/// An owning list of `Z_Tarv_SysSprossenTyp2`. They have no key.
class TARV_API Z_Tarv_SysSprossenTyp2Liste
    : public tarv::RecordList<Z_Tarv_SysSprossenTyp2Liste, Z_Tarv_SysSprossenTyp2> {};
