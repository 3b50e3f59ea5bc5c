/*
 * Keeps a profile group's remaining defaults partly in table columns and partly packed in one
 * blob, and compares the correction factors of two records. Form describes both layouts, and
 * kSchema, packing and unpacking work from it. The blob repeats values held in members, so packing
 * must follow a change to them and unpacking must follow a new handle.
 */
#include "tarv/defaults_texts/ZTarvVorbelegSonst.h"

#include "tarv/foundation/CompareListing.h"
#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

/// One text for each position of the list; that of a placeholder is empty.
Z_String_Array TextsOf(const Z_Tarv_UfKorrekturFaktorenListe& factors) {
  Z_String_Array texts;
  // The full size up front keeps a placeholder's slot, so later factors stay at their own
  // positions in the comparison.
  texts.SetAnzahlTo(factors.Anzahl());
  for (int i = 0; i < factors.Anzahl(); ++i) {
    if (const Z_Tarv_UfKorrekturFaktoren* factor = factors.pElement(i)) {
      texts[i] = MakeString(factor->GetFuellungsDicke()) + L" / " +
                 MakeString(factor->GetKorrekturFaktor(), 4, true);
    }
  }
  return texts;
}

}  // namespace

struct Z_Tarv_VorbelegSonst::Form {
  using R = Z_Tarv_VorbelegSonst;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_VorbelegSonst", .table = "TARV_VORBELEGSONST", .tag = "vorsonst", .version = 2};
  // A blob of version 3 ends after the profile thickness switch, so it brings neither the factors
  // nor the last switch. The factor list lacks EmptiedFirst, which is why it survives a missing
  // blob.
  static constexpr Packed kBlob{
      Field{&R::daten_archiv_, "arcblob"},
      ByteVersion(5),
      Field{&R::beschlag_falz_berechnung_}.EmptiedFirst(),
      Field{&R::meldung_dichtungsvariante_}.Since(2).EmptiedFirst(),
      Field{&R::profilstarkecheck_}.Since(3).EmptiedFirst(),
      Field{&R::uf_korrektur_faktoren_liste_}.Since(4),
      Field{&R::uf_auswertung_aufdopplung_kopplung_}.Since(5).EmptiedFirst(),
  };
  // flag3 stands before flag2 because the setters number them 7 and 8.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::grenz_winkel_, "winkel"},
      Field{&R::klinkschnitt_zuschnitt_, "flag1"},
      Field{&R::min_restbreite_, "mass1"},
      Field{&R::schweisszugabe_, "mass2"},
      Field{&R::stangenlaenge_, "imass1"},
      Field{&R::flg_einst_korr_ebene_, "flag3"}.Since(2),
      Field{&R::flg_einst_korr_beschlag_, "flag2"}.Since(2),
      kModDate,
      kBlob,
  };
};

constinit const Schema Z_Tarv_VorbelegSonst::kSchema = Describe<Form>();

void Z_Tarv_VorbelegSonst::SetzeBlobWerte() const { Form::kBlob.Pack(*this); }

void Z_Tarv_VorbelegSonst::GibBlobWerte() { Form::kBlob.Unpack(*this); }

void Z_Tarv_VorbelegSonst::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv) {
  // Unpacking reads daten_archiv_, so the new handle must be in place first.
  daten_archiv_ = daten_archiv;
  GibBlobWerte();
}

bool Z_Tarv_VorbelegSonst::GetDetailEntryListe_UFFaktoren(Z_Tarv_VorbelegSonst* other,
                                                          Z_String_Array& numbers, Z_String_Array& own_texts,
                                                          Z_String_Array& other_texts,
                                                          bool only_differences) {
  if (other == nullptr) return false;
  // A blob still waiting would leave old factors in the list. When the own one fails, the other is
  // not tried, and the output arrays stay untouched.
  if (!Form::kBlob.UnpackPending(*this) || !Form::kBlob.UnpackPending(*other)) return false;
  ListByPosition(TextsOf(*uf_korrektur_faktoren_liste_), TextsOf(*other->uf_korrektur_faktoren_liste_),
                 only_differences, numbers, own_texts, other_texts);
  return true;
}
