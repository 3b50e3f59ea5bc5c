/*
 * Maps a palette finish to its columns and archive, and carries its flags for side and code inside
 * a packed blob. The flags live in an array while in use; packing writes them to the blob and
 * unpacking reads them back, so the two agree only after one of these steps. Index checks in one
 * helper guard the accessors that take a side or a code.
 */
#include "tarv/finishes_prices/ZTarvAusfPalTech.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_AusfPalTech::Form {
  using R = Z_Tarv_AusfPalTech;

  /// A blob may end before the last flag. That is no damage.
  struct FlagsUpToTheEnd : Field<R, Flags> {
    // Flags are read side by side, 15 codes each. A blob that holds 20 flags fills side 0 and
    // codes 0 to 4 of side 1; the other 25 flags stay as they were.
    void Load(R& record, const Reading& in) const {
      for (auto& side : record.flags_) {
        for (bool& flag : side) {
          if (in.archive.CurrentIdx() < in.archive.Bufsize()) in.archive.Read(flag);
        }
      }
    }
  };

  static constexpr Facts kFacts{.name = "Z_Tarv_AusfPalTech",
                                .table = "TARV_AUSFTALTECH",  // No typo: the host's table has a T there.
                                .tag = "ausfpal",
                                .bad_child = "Tarv_AusfPalTechListe: Tarv_AusfPalTech-Class invalid!"};
  static constexpr auto kKey = &R::attribut_;
  // One layout serves both packing and unpacking, so a change to its order or content also changes
  // how existing blobs are read.
  static constexpr Packed kDaten{Field{&R::daten_archiv_, "arcblob"}, ByteVersion(1),
                                 FlagsUpToTheEnd{Field{&R::flags_}}};
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::attribut_, "kurzbez"},
      Field{&R::ausftext_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::farbe_rot_, "rgbr"},
      Field{&R::farbe_gruen_, "rgbg"},
      Field{&R::farbe_blau_, "rgbb"},
      Field{&R::ral_ton_, "ral"},
      Field{&R::bestell_code_, "bestcode"},
      Field{&R::farbgruppe_, "fg"},
      Field{&R::free_date_},
      Field{&R::free_zid_},
      Field{&R::free_status_},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      kDaten,
  };
};

constinit const Schema Z_Tarv_AusfPalTech::kSchema = Describe<Form>();

Z_Tarv_AusfPalTech::Flags Z_Tarv_AusfPalTech::AllSet() {
  // This declaration leaves the array's values indeterminate; the loop below gives all 45 flags a
  // value.
  Flags flags;
  for (auto& side : flags) side.fill(true);
  return flags;
}

bool Z_Tarv_AusfPalTech::HasFlag(int side, int code) {
  // The last valid pair is side 2 with code 14, since both upper bounds are excluded.
  return side >= 0 && side < kSides && code >= 0 && code < kCodes;
}

void Z_Tarv_AusfPalTech::SetFlag(int side, int code, bool flag) {
  if (HasFlag(side, code)) flags_[side][code] = flag;
}

bool Z_Tarv_AusfPalTech::GetTechnKennung(const int& side, const int& code) const {
  // The range test must stay on the left: for side 3 it yields true before the array is indexed.
  return !HasFlag(side, code) || flags_[side][code];
}

void Z_Tarv_AusfPalTech::SetTechnKennung(const int& side, const int& code, bool flag) {
  // All flags share position 10, so the changed-field set tells that some flag changed, but not
  // which.
  if (HasFlag(side, code)) Set(10, flags_[side][code], flag);
}

bool Z_Tarv_AusfPalTech::IsEqualArchive(const Z_Tarv_AusfPalTech* other) const {
  return other != nullptr && flags_ == other->flags_;
}

void Z_Tarv_AusfPalTech::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_AusfPalTech::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_AusfPalTech::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                                            const Z_RefBasis_SC<Z_Archive>& druck_text_archiv) {
  daten_archiv_ = daten_archiv;
  druck_text_archiv_ = druck_text_archiv;
  // Has to follow the assignments, or the flags would be read from the previous blob.
  GibBlobWerte();
}
