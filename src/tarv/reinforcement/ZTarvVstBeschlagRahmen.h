#pragma once

#include <optional>

#include "tarv/foundation/Record.h"
#include "tarv/reinforcement/ZTarvMapVSTHoBrZuordnung.h"

/// The raster of heights and widths that says which reinforcement a frame needs for its fitting.
///
/// The host packs the three blobs. The record carries them untouched and decodes one only when asked for its
/// content, so damage in a blob is reported then, and what was read whole before it is answered.
class TARV_API Z_Tarv_VstBeschlagRahmen : public tarv::Record<Z_Tarv_VstBeschlagRahmen, 10> {
 public:
  using Record::Record;

  /// The profile group.
  Z_ID GetProfilgruppe() const { return profilgruppe_; }
  void SetProfilgruppe(const Z_ID& value) { Set(1, profilgruppe_, value); }

  /// The table that the raster belongs to, a `Z_Tarv_VstBeschlagAllg`.
  Z_ID GetVstNachBeschTab() const { return vst_nach_besch_tab_; }
  void SetVstNachBeschTab(const Z_ID& value) { Set(2, vst_nach_besch_tab_, value); }

  /// The finish group.
  Z_ID GetAusfGruppen() const { return ausf_gruppen_; }
  void SetAusfGruppen(const Z_ID& value) { Set(3, ausf_gruppen_, value); }

  /// The reinforcement variant.
  Z_ID GetVstVar() const { return vst_var_; }
  void SetVstVar(const Z_ID& value) { Set(4, vst_var_, value); }

  /// Number of heights. Nothing checks it against the blob.
  int GetAnzHoehen() const { return anz_hoehen_; }
  void SetAnzHoehen(const int& value) { Set(5, anz_hoehen_, value); }

  /// Number of widths. Nothing checks it against the blob.
  int GetAnzBreiten() const { return anz_breiten_; }
  void SetAnzBreiten(const int& value) { Set(6, anz_breiten_, value); }

  /// The packed heights: an int that is skipped, an int count, and that many texts.
  Z_RefBasis_SC<Z_Archive>& GetHoehenArchiv() { return hoehen_archiv_; }
  void SetHoehenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(7, hoehen_archiv_, value); }

  /// The packed widths, in the same form.
  Z_RefBasis_SC<Z_Archive>& GetBreitenArchiv() { return breiten_archiv_; }
  void SetBreitenArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(8, breiten_archiv_, value); }

  /// The packed cells: the archive of a `Z_TarvMapVSTHoBrZuordnung`.
  Z_RefBasis_SC<Z_Archive>& GetZuordnungArchiv() { return zuordnung_archiv_; }
  void SetZuordnungArchiv(const Z_RefBasis_SC<Z_Archive>& value) { Set(9, zuordnung_archiv_, value); }

  /// Shares the handles and marks nothing as changed.
  void SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& hoehen_archiv,
                          const Z_RefBasis_SC<Z_Archive>& breiten_archiv,
                          const Z_RefBasis_SC<Z_Archive>& zuordnung_archiv);

  /// The heights and the widths, decoded at each call.
  Z_String_Array GetHoehen();
  Z_String_Array GetBreiten();

  /// The cells. They are decoded at the first call, and again, into the same map, once `ZuordnungArchiv` is
  /// another handle or `SetEmpty` has run. Until then the host's edits stay; they never reach the blob. The
  /// map stays owned here.
  Z_TarvMapVSTHoBrZuordnung* GetVSTHoBrZuordnung_Map();
  /// The cell of that map for exactly this height and width; an empty one when there is none.
  Z_Tarv_HoeheBreiteZuordnung GetZuordnung(const int& height, const int& width);

  void SetEmpty() override;

  static const tarv::Schema kSchema;

 protected:
  /// Each decodes one blob, whether or not it has changed.
  void GetHoehenAusArchive();
  void GetBreitenAusArchive();
  void GibBlobWerteZuordnung();

 private:
  struct Form;

  Z_ID profilgruppe_ = tarv::kNoEntry;
  Z_ID vst_nach_besch_tab_ = tarv::kNoEntry;
  Z_ID ausf_gruppen_ = tarv::kNoEntry;
  Z_ID vst_var_ = tarv::kNoEntry;
  int anz_hoehen_ = 0;
  int anz_breiten_ = 0;
  tarv::Blob hoehen_archiv_;
  tarv::Blob breiten_archiv_;
  tarv::Blob zuordnung_archiv_;

  // What was decoded. It is neither stored nor copied.
  Z_String_Array hoehen_;
  Z_String_Array breiten_;
  Z_TarvMapVSTHoBrZuordnung zuordnung_;
  /// The handle that `zuordnung_` was decoded from, which may be a null one.
  std::optional<tarv::Blob> decoded_from_;
};

/// An owning list of `Z_Tarv_VstBeschlagRahmen`. They have no key.
class TARV_API Z_Tarv_VstBeschlagRahmenListe
    : public tarv::RecordList<Z_Tarv_VstBeschlagRahmenListe, Z_Tarv_VstBeschlagRahmen> {};
