/*
 * Maps an order-number pattern to its columns and archive, with the segment list packed into a
 * blob. Edits to the segments reach the blob only by packing, and a newly shared blob reaches the
 * list only by unpacking.
 */
#include "tarv/finishes_prices/ZTarvBestellnummer.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// Here 0 is a valid code, so the fallback is the third argument: 0 stays 0, while 10 and -1 become
// 7.
int ValidateProfilart(const int& code) { return KeepRange<0, 9, 7>(code); }

}  // namespace

struct Z_Tarv_Bestellnummer::Form {
  using R = Z_Tarv_Bestellnummer;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_Bestellnummer", .table = "TARV_BESTELLNUMMER", .tag = "bestellnr"};
  static constexpr auto kKey = &R::bezeichnung_;
  static constexpr Packed kDaten{Field{&R::daten_archiv_, "arcblob"}, ByteVersion(1),
                                 Field{&R::bestell_segment_liste_}};
  static constexpr Table kFields{
      CopiedOwnId{"zid"},
      Field{&R::hersteller_, "herst_id"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::profilart_, "kennung"}.Coded(ValidateProfilart),
      kDaten,
  };
};

constinit const Schema Z_Tarv_Bestellnummer::kSchema = Describe<Form>();

void Z_Tarv_Bestellnummer::SetProfilart(const int& value) { Set(3, profilart_, ValidateProfilart(value)); }

void Z_Tarv_Bestellnummer::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_Bestellnummer::GibBlobWerte() { Form::kDaten.Unpack(*this); }
