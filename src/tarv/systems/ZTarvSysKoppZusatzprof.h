#pragma once

#include "tarv/foundation/Record.h"

/// An additional profile of a coupling system, and the conditions under which it is used.
class TARV_API Z_Tarv_SysKoppZusatzprof : public tarv::Record<Z_Tarv_SysKoppZusatzprof, 20> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The system that the row belongs to.
  Z_ID GetSystem() const { return system_; }
  void SetSystem(const Z_ID& value) { Set(2, system_, value); }

  /// Running number.
  int GetLfdnr() const { return lfdnr_; }
  void SetLfdnr(const int& value) { Set(3, lfdnr_, value); }

  /// The additional profile.
  Z_ID GetProfile() const { return profile_; }
  void SetProfile(const Z_ID& value) { Set(4, profile_, value); }

  /// Formula text.
  Z_LStringW GetFormel() const { return formel_; }
  void SetFormel(const Z_LStringW& value) { Set(5, formel_, value); }

  /// Position, as a text.
  Z_LStringW GetLage() const { return lage_; }
  void SetLage(const Z_LStringW& value) { Set(6, lage_, value); }

  /// Angle.
  int GetWinkel() const { return winkel_; }
  void SetWinkel(const int& value) { Set(7, winkel_, value); }

  /// Assignment code.
  int GetZuordnungIf() const { return zuordnung_if_; }
  void SetZuordnungIf(const int& value) { Set(8, zuordnung_if_, value); }

  /// Whether the profile comes loose.
  int GetLose() const { return lose_; }
  void SetLose(const int& value) { Set(9, lose_, value); }

  /// Active flag.
  int GetAktiv() const { return aktiv_; }
  void SetAktiv(const int& value) { Set(10, aktiv_, value); }

  /// Condition code.
  int GetBeding() const { return beding_; }
  void SetBeding(const int& value) { Set(11, beding_, value); }

  /// Online text.
  Z_LStringW GetOnline() const { return online_; }
  void SetOnline(const Z_LStringW& value) { Set(12, online_, value); }

  /// Sound-insulation class (SSK), lower bound.
  int GetSSKVon() const { return ssk_von_; }
  void SetSSKVon(const int& value) { Set(13, ssk_von_, value); }

  /// Internal running number: another name for `SSKVon`.
  int GetInternLfdNr() const { return GetSSKVon(); }
  void SetInternLfdNr(const int& value) { SetSSKVon(value); }

  /// Sound-insulation class (SSK), upper bound.
  int GetSSKBis() const { return ssk_bis_; }
  void SetSSKBis(const int& value) { Set(14, ssk_bis_, value); }

  /// Stress group, lower bound.
  int GetBeangrpVon() const { return beangrp_von_; }
  void SetBeangrpVon(const int& value) { Set(15, beangrp_von_, value); }

  /// Stress group, upper bound.
  int GetBeangrpBis() const { return beangrp_bis_; }
  void SetBeangrpBis(const int& value) { Set(16, beangrp_bis_, value); }

  /// Resistance class, lower bound.
  int GetWiderstklasseVon() const { return widerstklasse_von_; }
  void SetWiderstklasseVon(const int& value) { Set(17, widerstklasse_von_, value); }

  /// Resistance class, upper bound.
  int GetWiderstklasseBis() const { return widerstklasse_bis_; }
  void SetWiderstklasseBis(const int& value) { Set(18, widerstklasse_bis_, value); }

  /// Mounting kind.
  int GetMontageart() const { return montageart_; }
  void SetMontageart(const int& value) { Set(19, montageart_, value); }

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID system_ = tarv::kNoEntry;
  int lfdnr_ = 0;
  Z_ID profile_ = tarv::kNoEntry;
  Z_LStringW formel_;
  Z_LStringW lage_;
  int winkel_ = 0;
  int zuordnung_if_ = 0;
  int lose_ = 0;
  int aktiv_ = 0;
  int beding_ = 0;
  Z_LStringW online_;
  int ssk_von_ = 0;
  int ssk_bis_ = 0;
  int beangrp_von_ = 0;
  int beangrp_bis_ = 0;
  int widerstklasse_von_ = 0;
  int widerstklasse_bis_ = 0;
  int montageart_ = 0;
};

/// An owning list of `Z_Tarv_SysKoppZusatzprof`. They have no key.
class TARV_API Z_Tarv_SysKoppZusatzprofListe
    : public tarv::RecordList<Z_Tarv_SysKoppZusatzprofListe, Z_Tarv_SysKoppZusatzprof> {};
