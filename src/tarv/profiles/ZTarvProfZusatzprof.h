#pragma once

#include "tarv/foundation/Record.h"

/// An additional profile that goes with a profile, and the conditions under which it does.
class TARV_API Z_Tarv_ProfZusatzprof : public tarv::Record<Z_Tarv_ProfZusatzprof, 33> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The profile.
  Z_ID GetProfil() const { return profil_; }
  void SetProfil(const Z_ID& value) { Set(2, profil_, value); }

  /// Running number.
  int GetLfdNr() const { return lfd_nr_; }
  void SetLfdNr(const int& value) { Set(3, lfd_nr_, value); }

  /// The additional profile.
  Z_ID GetZusProfil() const { return zus_profil_; }
  void SetZusProfil(const Z_ID& value) { Set(4, zus_profil_, value); }

  /// Formula text.
  Z_LStringW GetFormel() const { return formel_; }
  void SetFormel(const Z_LStringW& value) { Set(5, formel_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(11, online_, value); }

  /// Conditions and codes. Access by index grows the array and marks nothing as changed.
  int GetIntValues(const int& slot) const { return int_values_.Get(slot); }
  void SetIntValues(const int& slot, const int& value) { int_values_.Set(slot, value); }
  /// The number of named slots.
  int GetIntValuesAnzahl() const { return int_values_.NamedCount(); }

  /// Angle.
  int GetWinkel() const { return int_values_.Get(0); }
  void SetWinkel(const int& value) { SetSlot(6, int_values_, 0, value); }

  /// Assignment code.
  int GetZuordnungAif() const { return int_values_.Get(1); }
  void SetZuordnungAif(const int& value) { SetSlot(7, int_values_, 1, value); }

  /// Loose.
  int GetLose() const { return int_values_.Get(2); }
  void SetLose(const int& value) { SetSlot(8, int_values_, 2, value); }

  /// Active.
  int GetAktiv() const { return int_values_.Get(3); }
  void SetAktiv(const int& value) { SetSlot(9, int_values_, 3, value); }

  /// Condition.
  int GetBeding() const { return int_values_.Get(4); }
  void SetBeding(const int& value) { SetSlot(10, int_values_, 4, value); }

  /// Sound-insulation class (SSK), lower bound.
  int GetSSKVon() const { return int_values_.Get(5); }
  void SetSSKVon(const int& value) { SetSlot(12, int_values_, 5, value); }

  /// Internal running number. It shares the slot of `SSKVon`, and its setter marks nothing as changed.
  int GetInternLfdNr() const { return int_values_.Get(5); }
  void SetInternLfdNr(const int& value) { int_values_.Set(5, value); }

  /// Sound-insulation class (SSK), upper bound.
  int GetSSKBis() const { return int_values_.Get(6); }
  void SetSSKBis(const int& value) { SetSlot(13, int_values_, 6, value); }

  /// Stress group, lower bound.
  int GetBeangrpVon() const { return int_values_.Get(7); }
  void SetBeangrpVon(const int& value) { SetSlot(14, int_values_, 7, value); }

  /// Stress group, upper bound.
  int GetBeangrpBis() const { return int_values_.Get(8); }
  void SetBeangrpBis(const int& value) { SetSlot(15, int_values_, 8, value); }

  /// Resistance class, lower bound.
  int GetWiderstklasseVon() const { return int_values_.Get(9); }
  void SetWiderstklasseVon(const int& value) { SetSlot(16, int_values_, 9, value); }

  /// Resistance class, upper bound.
  int GetWiderstklasseBis() const { return int_values_.Get(10); }
  void SetWiderstklasseBis(const int& value) { SetSlot(17, int_values_, 10, value); }

  /// Rebate code of the counter rebate.
  int GetFalzkzGegenfalz() const { return int_values_.Get(11); }
  void SetFalzkzGegenfalz(const int& value) { SetSlot(24, int_values_, 11, value); }

  /// Existing reinforcement (code).
  int GetVorhVerst() const { return int_values_.Get(12); }
  void SetVorhVerst(const int& value) { SetSlot(25, int_values_, 12, value); }

  /// FIB field.
  int GetFIBFeld() const { return int_values_.Get(13); }
  void SetFIBFeld(const int& value) { SetSlot(26, int_values_, 13, value); }

  /// Sash field.
  int GetFlgFeld() const { return int_values_.Get(14); }
  void SetFlgFeld(const int& value) { SetSlot(27, int_values_, 14, value); }

  /// Front doors.
  int GetHaustueren() const { return int_values_.Get(15); }
  void SetHaustueren(const int& value) { SetSlot(28, int_values_, 15, value); }

  /// Rebate code of the installation rebate.
  int GetFalzkzEinbaufalz() const { return int_values_.Get(16); }
  void SetFalzkzEinbaufalz(const int& value) { SetSlot(29, int_values_, 16, value); }

  /// Width of the counterpart, lower bound.
  double GetBreiteGegenVon() const { return breite_gegen_von_; }
  void SetBreiteGegenVon(const double& value) { Set(18, breite_gegen_von_, value); }

  /// Width of the counterpart, upper bound.
  double GetBreiteGegenBis() const { return breite_gegen_bis_; }
  void SetBreiteGegenBis(const double& value) { Set(19, breite_gegen_bis_, value); }

  /// Additional length, lower bound.
  double GetZusatzlaengeVon() const { return zusatzlaenge_von_; }
  void SetZusatzlaengeVon(const double& value) { Set(20, zusatzlaenge_von_, value); }

  /// Additional length, upper bound.
  double GetZusatzlaengeBis() const { return zusatzlaenge_bis_; }
  void SetZusatzlaengeBis(const double& value) { Set(21, zusatzlaenge_bis_, value); }

  /// Corner-joint angle, lower bound.
  double GetWinkelEckvbVon() const { return winkel_eckvb_von_; }
  void SetWinkelEckvbVon(const double& value) { Set(22, winkel_eckvb_von_, value); }

  /// Corner-joint angle, upper bound.
  double GetWinkelEckvbBis() const { return winkel_eckvb_bis_; }
  void SetWinkelEckvbBis(const double& value) { Set(23, winkel_eckvb_bis_, value); }

  /// Infill thickness, lower bound.
  double GetFuellstaerkeVon() const { return fuellstaerke_von_; }
  void SetFuellstaerkeVon(const double& value) { Set(30, fuellstaerke_von_, value); }

  /// Infill thickness, upper bound.
  double GetFuellstaerkeBis() const { return fuellstaerke_bis_; }
  void SetFuellstaerkeBis(const double& value) { Set(31, fuellstaerke_bis_, value); }

  /// Mounting kind.
  int GetMontageart() const { return montageart_; }
  void SetMontageart(const int& value) { Set(32, montageart_, value); }

  /// Takes a copy of the slot array as it is, and marks nothing as changed.
  void SetDataFromArchive(const Z_Int32_Array& slots) { int_values_ = slots; }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID profil_ = tarv::kNoEntry;
  int lfd_nr_ = 0;
  Z_ID zus_profil_ = tarv::kNoEntry;
  Z_LStringW formel_;
  Z_LStringW online_;
  tarv::Slots<int, 17> int_values_;
  double breite_gegen_von_ = 0;
  double breite_gegen_bis_ = 0;
  double zusatzlaenge_von_ = 0;
  double zusatzlaenge_bis_ = 0;
  double winkel_eckvb_von_ = 0;
  double winkel_eckvb_bis_ = 0;
  double fuellstaerke_von_ = 0;
  double fuellstaerke_bis_ = 0;
  int montageart_ = 0;
};

/// An owning list of `Z_Tarv_ProfZusatzprof`. They have no key.
class TARV_API Z_Tarv_ProfZusatzprofListe
    : public tarv::RecordList<Z_Tarv_ProfZusatzprofListe, Z_Tarv_ProfZusatzprof> {};
