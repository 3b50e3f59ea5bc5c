/*
 * Maps a material price, found by a price source and a row of key parts, to its columns and
 * archive, and packs its list of graduated prices into a blob. The archive has two versions, and
 * the table tells which fields an older one lacks. Setting the blob through `SetDataFromArchive`
 * refreshes the list at once.
 */
#include "tarv/finishes_prices/ZTarvMaterialPreise.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// Modes 1 to 4 stay as they are; 5 becomes 0.
int ValidateConfigMode(const int& code) { return KeepRange<1, 4>(code); }

}  // namespace

struct Z_Tarv_MaterialPreise::Form {
  using R = Z_Tarv_MaterialPreise;
  // The archive version here goes with the `Since(2)` entries in the table: a version 1 archive
  // holds neither of those fields.
  static constexpr Facts kFacts{.name = "Z_Tarv_MaterialPreise",
                                .table = "TARV_MATERIALPREISE",
                                .tag = "matpreis",
                                .version = 2,
                                .bad_child = "Tarv_MaterialPreiseListe: Tarv_MaterialPreise-Class invalid!"};
  static constexpr Packed kDaten{Field{&R::daten_archiv_, "arcblob"}, ByteVersion(1),
                                 Field{&R::staffel_preise_}};
  // The price source has two entries: it is exchanged right after the manufacturer, but archived
  // behind key 13. From a version 1 archive, it and key 14 come out empty, and reading goes on
  // with the default material.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::preisgeber_, "preiskey"}.NotArchived(),
      Field{&R::ident_key01_, "key01"},
      Field{&R::ident_key02_, "key02"},
      Field{&R::ident_key03_, "key03"},
      Field{&R::ident_key04_, "key04"},
      Field{&R::ident_key05_, "key05"},
      Field{&R::ident_key06_, "key06"},
      Field{&R::ident_key07_, "key07"},
      Field{&R::ident_key08_, "key08"},
      Field{&R::ident_key09_, "key09"},
      Field{&R::ident_key10_, "key10"},
      Field{&R::ident_key11_, "key11"},
      Field{&R::ident_key12_, "key12"},
      Field{&R::ident_key13_, "key13"},
      Field{&R::preisgeber_}.Since(2).ElseEmpty(),
      Field{&R::ident_key14_, "key14"}.Since(2).ElseEmpty(),
      Field{&R::default_mat_, "default"},
      Field{&R::config_mode_, "config"}.Coded(ValidateConfigMode),
      Field{&R::material_nr_, "matnr"},
      Field{&R::bezeichnung_, "matbez"},
      Field{&R::lieferzeit_, "dzeit"},
      Field{&R::mat_preis_, "price"},
      Field{&R::waehrung_, "curiso"},
      kModDate,
      kDaten,
  };
};

constinit const Schema Z_Tarv_MaterialPreise::kSchema = Describe<Form>();

void Z_Tarv_MaterialPreise::SetConfigMode(const int& value) {
  Set(18, config_mode_, ValidateConfigMode(value));
}

// Until this runs, changes to the graduated prices exist only in the list, not in the blob.
void Z_Tarv_MaterialPreise::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_MaterialPreise::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_MaterialPreise::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv) {
  // The handle must be replaced before unpacking, or the prices would come from the old blob.
  // Assigning it directly, without `Set`, marks no change.
  daten_archiv_ = daten_archiv;
  GibBlobWerte();
}

// This text lacks the list name that `bad_child` puts in front, so the two messages stay
// distinguishable.
std::string Z_Tarv_MaterialPreiseListe::BadPageRowMessage() const {
  return "Tarv_MaterialPreise-Class invalid!";
}
