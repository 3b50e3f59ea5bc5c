/*
 * Describes a profile's data in a finish group, including a nested blob that holds the stock bar
 * lengths and the calculation flag.
 */
#include "tarv/finishes_prices/ZTarvProfAusfuehrungGruppenTab.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_ProfAusfuehrungGruppenTab::Form {
  using R = Z_Tarv_ProfAusfuehrungGruppenTab;
  static constexpr Facts kFacts{.name = "Z_Tarv_ProfAusfuehrungGruppenTab",
                                .table = "TARV_PROFAUSFUEHRUNGGRUPPENTAB",
                                .tag = "prfgrup"};
  // The list is emptied before it is read, so unpacking twice does not double the bar lengths. The
  // flag belongs to the blob only from version 2 on; a version-1 blob ends after the list.
  static constexpr Packed kStangen{
      Field{&R::stangen_archiv_, "arcblob"},
      ByteVersion(2),
      Field{&R::stangen_liste_}.EmptiedFirst(),
      Field{&R::optimierte_kalkulation_}.Since(2),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_, "prof_id"},
      Field{&R::ausfgruppe_, "ausfgrp_id"},
      Field{&R::ausf_art_, "farbkz"},
      Field{&R::dicht_opt_, "prof1_id"},
      Field{&R::laenge_, "mass1"},
      Field{&R::verschnitt_, "mass2"},
      Field{&R::vglas_tab_, "vgtab_id"},
      Field{&R::verst_tab_id_, "vsttab_id"},
      Field{&R::plus_mass_, "mass3"},
      Field{&R::laktor_, "mass4"},
      Field{&R::online_daten_, "online"},
      Field{&R::laenge2_, "mass5"},
      Field{&R::kammerbetrachtung_, "kennung"},
      kModDate,
      kStangen,
  };
};

constinit const Schema Z_Tarv_ProfAusfuehrungGruppenTab::kSchema = Describe<Form>();

void Z_Tarv_ProfAusfuehrungGruppenTab::SetzeBlobWerte() const { Form::kStangen.Pack(*this); }

void Z_Tarv_ProfAusfuehrungGruppenTab::GibBlobWerte() { Form::kStangen.Unpack(*this); }

bool Z_Tarv_ProfAusfuehrungGruppenTab::IsNullOrEmptyArchive() const {
  // The size of a version-1 blob with an empty list.
  constexpr int kEmptySize = 6;
  // This looks at the blob as it stands and does not pack first, so unpacked edits to the list do
  // not count. The null test has to come first, since the size is read through the handle.
  const Blob& blob = stangen_archiv_.Handle();
  return blob.IsNull() || blob->Bufsize() <= kEmptySize;
}

void Z_Tarv_ProfAusfuehrungGruppenTab::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& stangen_archiv) {
  // The handle is assigned before unpacking, because GibBlobWerte reads from this member;
  // assigning directly instead of through Set leaves the change marks alone.
  stangen_archiv_ = stangen_archiv;
  GibBlobWerte();
}
