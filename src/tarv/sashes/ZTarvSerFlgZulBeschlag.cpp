/*
 * Binds the record to its table and moves the list of entries in and out of a single blob column.
 * One packed description serves both directions, so SetzeBlobWerte and GibBlobWerte agree on field
 * order and version byte.
 */
#include "tarv/sashes/ZTarvSerFlgZulBeschlag.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerFlgZulBeschlag::Form {
  using R = Z_Tarv_SerFlgZulBeschlag;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_SerFlgZulBeschlag", .table = "TARV_SERFLGZULBESCHLAG", .tag = "serbes"};
  static constexpr Packed kDaten{
      Field{&R::daten_archiv_, "arcblob"},
      ByteVersion(1),
      Field{&R::parameter_liste_}.EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_, "serie_id"},
      Field{&R::serien_flg_, "serflg_id"},
      Field{&R::beschlagshersteller_, "zuord"},
      kModDate,
      kDaten,
  };
};

constinit const Schema Z_Tarv_SerFlgZulBeschlag::kSchema = Describe<Form>();

void Z_Tarv_SerFlgZulBeschlag::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_SerFlgZulBeschlag::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_SerFlgZulBeschlag::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv) {
  // Must come before GibBlobWerte, which reads from this member; direct assignment bypasses Set
  // and its change mark.
  daten_archiv_ = daten_archiv;
  GibBlobWerte();
}
