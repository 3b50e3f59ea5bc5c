#pragma once

#include "tarv/foundation/Record.h"
#include "tarv/reinforcement/ZTarvWindLastBerechnung.h"

/// The reinforcement and statics defaults of one profile group.
/// The wind-load rows, the two factors and the two switches travel packed in a blob. `StoreToArchive` writes
/// the blob as it was last packed or set; call `GetArchiveSize` first, or changes to them since are not
/// stored.
class TARV_API Z_Tarv_VorbelegVst : public tarv::Record<Z_Tarv_VorbelegVst, 15> {
 public:
  using Record::Record;

  /// The profile group whose defaults these are.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// Option for reinforcing frames.
  int GetBldVerstaerken() const { return bld_verstaerken_; }
  void SetBldVerstaerken(const int& value) { Set(2, bld_verstaerken_, value); }

  /// Option for the joint of frame and mullion.
  int GetBldPfosten() const { return bld_pfosten_; }
  void SetBldPfosten(const int& value) { Set(3, bld_pfosten_, value); }

  /// Option for the joint of frame and glazing bar.
  int GetBldSprosse() const { return bld_sprosse_; }
  void SetBldSprosse(const int& value) { Set(4, bld_sprosse_, value); }

  /// Option for the joint of two mullions.
  int GetPfostenPfosten() const { return pfosten_pfosten_; }
  void SetPfostenPfosten(const int& value) { Set(5, pfosten_pfosten_, value); }

  /// Option for the joint of mullion and glazing bar.
  int GetPfostenSprosse() const { return pfosten_sprosse_; }
  void SetPfostenSprosse(const int& value) { Set(6, pfosten_sprosse_, value); }

  /// Option for the joint of sash and glazing bar.
  int GetFluegelSprosse() const { return fluegel_sprosse_; }
  void SetFluegelSprosse(const int& value) { Set(7, fluegel_sprosse_, value); }

  /// Whether wind and glass loads count.
  int GetWindGlaslastAktiv() const { return wind_glaslast_aktiv_; }
  void SetWindGlaslastAktiv(const int& value) { Set(8, wind_glaslast_aktiv_, value); }

  /// Support distance.
  int GetAuflageAbstand() const { return auflage_abstand_; }
  void SetAuflageAbstand(const int& value) { Set(9, auflage_abstand_, value); }

  /// Deflection under the glass load.
  int GetGlaslastDurchbiegung() const { return glaslast_durchbiegung_; }
  void SetGlaslastDurchbiegung(const int& value) { Set(10, glaslast_durchbiegung_, value); }

  /// Maximum deflection under the glass load.
  int GetMaxGlaslastDurchbiegung() const { return max_glaslast_durchbiegung_; }
  void SetMaxGlaslastDurchbiegung(const int& value) { Set(11, max_glaslast_durchbiegung_, value); }

  /// Option for adapting the sash reinforcement.
  int GetAnpassungFlgVst() const { return anpassung_flg_vst_; }
  void SetAnpassungFlgVst(const int& value) { Set(12, anpassung_flg_vst_, value); }

  /// Option for adapting the profile position.
  int GetAnpassungProfillage() const { return anpassung_profillage_; }
  void SetAnpassungProfillage(const int& value) { Set(13, anpassung_profillage_, value); }

  /// The blob in which the wind-load rows, the two factors and the two switches travel. Their setters mark
  /// nothing as changed.
  Z_RefBasis_SC<Z_Archive>& GetVorbelegVstArchiv() { return vorbeleg_vst_archiv_.Handle(); }
  /// Shares the handle without unpacking it.
  void SetVorbelegVstArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(14, vorbeleg_vst_archiv_, value); }
  /// Packs the blob; `GetArchiveSize` and `ToExchangeItem` do so themselves.
  void SetListenInBlob() const;
  /// Unpacks the blob; loading, importing and `SetDataFromArchive` do so themselves. Without a blob, the
  /// wind-load list is emptied and the factors and switches stay.
  void GetListenFromBlob();

  /// The wind loads, each with its frame deflection. The list stays owned here.
  Z_Tarv_WindlastBerechnungListe* GetRahmendurchbeigungListe() { return &rahmendurchbeigung_liste_; }

  /// Load factor for mullions and transoms; 1 in an empty record.
  double GetFaktorPfostenRiegel() const { return faktor_pfosten_riegel_; }
  void SetFaktorPfostenRiegel(const double& value) { faktor_pfosten_riegel_ = value; }

  /// Load factor for meeting stiles; 1 in an empty record.
  double GetFaktorStulp() const { return faktor_stulp_; }
  void SetFaktorStulp(const double& value) { faktor_stulp_ = value; }

  /// Switches the calculation of the glass load off.
  int GetKeineGlaslastBerechnung() const { return keine_glaslast_berechnung_; }
  void SetKeineGlaslastBerechnung(const int& value) { keine_glaslast_berechnung_ = value; }

  /// Switches the calculation of the moment of inertia Iy off (FIB).
  int GetKeineIyBerechnungFib() const { return keine_iy_berechnung_fib_; }
  void SetKeineIyBerechnungFib(const int& value) { keine_iy_berechnung_fib_ = value; }

  /// Shares the handle, unpacks, and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& vorbeleg_vst_archiv);

  static const tarv::Schema kSchema;

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  int bld_verstaerken_ = 0;
  int bld_pfosten_ = 0;
  int bld_sprosse_ = 0;
  int pfosten_pfosten_ = 0;
  int pfosten_sprosse_ = 0;
  int fluegel_sprosse_ = 0;
  int wind_glaslast_aktiv_ = 0;
  int auflage_abstand_ = 0;
  int glaslast_durchbiegung_ = 0;
  int max_glaslast_durchbiegung_ = 0;
  int anpassung_flg_vst_ = 0;
  int anpassung_profillage_ = 0;
  tarv::PackedBlob vorbeleg_vst_archiv_;
  Z_Tarv_WindlastBerechnungListe rahmendurchbeigung_liste_;
  double faktor_pfosten_riegel_ = 1.0;
  double faktor_stulp_ = 1.0;
  int keine_glaslast_berechnung_ = 0;
  int keine_iy_berechnung_fib_ = 0;
};

/// An owning list of `Z_Tarv_VorbelegVst`. They have no key.
class TARV_API Z_Tarv_VorbelegVstListe
    : public tarv::RecordList<Z_Tarv_VorbelegVstListe, Z_Tarv_VorbelegVst> {};
