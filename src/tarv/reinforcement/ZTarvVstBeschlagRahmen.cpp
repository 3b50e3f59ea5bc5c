/*
 * Binds three packed blobs to a table record and unpacks them on request. Heights and widths are
 * decoded afresh at each call, while the cell map is kept along with the handle it came from. A
 * cell lookup goes through the map's getter, so it also sees edits that the host made in the map.
 */
#include "tarv/reinforcement/ZTarvVstBeschlagRahmen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

Z_String_Array TextsIn(const Blob& blob) {
  Z_String_Array texts;
  ReadBlob(blob, [&](Z_Archive& archive) {
    archive.LoadInt32();  // The leading number is the host's own.
    // A failed archive or a negative count gives 0 here, so the loop does not run and the array
    // stays empty.
    for (int count = archive.LoadCount(); count > 0; --count) {
      Z_LStringW text;
      text.LoadFromArchive(archive);
      // Checked before the append, so a text that broke off is dropped and the whole ones before
      // it are returned.
      if (archive.HasFailed()) return;
      texts.AddTail(text);
    }
  });
  return texts;
}

}  // namespace

struct Z_Tarv_VstBeschlagRahmen::Form {
  using R = Z_Tarv_VstBeschlagRahmen;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VstBeschlagRahmen", .table = "TARV_VSTBESCHLAGRAHMEN", .tag = "vstbra"};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::vst_nach_besch_tab_, "vstbes_id"},
      Field{&R::ausf_gruppen_, "ausfgrp_id"},
      Field{&R::vst_var_, "vstvar_id"},
      Field{&R::anz_hoehen_, "imass1"},
      Field{&R::anz_breiten_, "imass2"},
      kModDate,
      Field{&R::hoehen_archiv_, "archiv1"},
      Field{&R::breiten_archiv_, "archiv2"},
      Field{&R::zuordnung_archiv_, "arcblob"},
  };
};

constinit const Schema Z_Tarv_VstBeschlagRahmen::kSchema = Describe<Form>();

void Z_Tarv_VstBeschlagRahmen::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& hoehen_archiv,
                                                  const Z_RefBasis_SC<Z_Archive>& breiten_archiv,
                                                  const Z_RefBasis_SC<Z_Archive>& zuordnung_archiv) {
  hoehen_archiv_ = hoehen_archiv;
  breiten_archiv_ = breiten_archiv;
  zuordnung_archiv_ = zuordnung_archiv;
}

void Z_Tarv_VstBeschlagRahmen::SetEmpty() {
  Record::SetEmpty();
  // An empty optional differs even from a null handle, so the next request for the map decodes
  // again.
  decoded_from_.reset();
}

Z_String_Array Z_Tarv_VstBeschlagRahmen::GetHoehen() {
  GetHoehenAusArchive();
  return hoehen_;
}

Z_String_Array Z_Tarv_VstBeschlagRahmen::GetBreiten() {
  GetBreitenAusArchive();
  return breiten_;
}

Z_TarvMapVSTHoBrZuordnung* Z_Tarv_VstBeschlagRahmen::GetVSTHoBrZuordnung_Map() {
  if (decoded_from_ != zuordnung_archiv_) GibBlobWerteZuordnung();
  return &zuordnung_;
}

Z_Tarv_HoeheBreiteZuordnung Z_Tarv_VstBeschlagRahmen::GetZuordnung(const int& height, const int& width) {
  Z_Tarv_HoeheBreiteZuordnung cell;
  // Height comes first in the key: 1200 by 800 is looked up as "1200|800".
  GetVSTHoBrZuordnung_Map()->Lookup(MakeString(height) + L"|" + MakeString(width), cell);
  return cell;
}

void Z_Tarv_VstBeschlagRahmen::GetHoehenAusArchive() { hoehen_ = TextsIn(hoehen_archiv_); }

void Z_Tarv_VstBeschlagRahmen::GetBreitenAusArchive() { breiten_ = TextsIn(breiten_archiv_); }

void Z_Tarv_VstBeschlagRahmen::GibBlobWerteZuordnung() {
  // Noted before decoding, so a damaged blob is not decoded and reported again at each request.
  decoded_from_ = zuordnung_archiv_;
  zuordnung_.RemoveAll();
  ReadBlob(zuordnung_archiv_, [&](Z_Archive& archive) { zuordnung_.LoadFromArchive(archive, nullptr); });
}
