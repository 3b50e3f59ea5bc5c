/*
 * Maps the frame record to its table and keeps its blobs in step with the members they carry.
 * Three of the four blobs are unpacked: one into plain values, two into maps of permitted keys.
 * The print texts are only passed along.
 */
#include "tarv/series/ZTarvSerBld.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerBld::Form {
  using R = Z_Tarv_SerBld;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerBld", .table = "TARV_SERBLD", .tag = "serbld"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  // Entries stand in stored order, not by age, and Since leaves out those that a blob is too old
  // to hold. A version 2 blob yields the U-value and Standardverwendung; version 3 adds
  // ZusatzprofilVerwendungAls, and version 4 puts the mitre angle second.
  static constexpr Packed kDaten{
      Field{&R::daten_archiv_, "arcblob"},
      ByteVersion(4),
      Field{&R::uf_wert_},
      Field{&R::gehrung_kleinster_winkel_}.Since(4),
      Field{&R::standardverwendung_}.Since(2),
      Field{&R::zusatzprofil_verwendung_als_}.Since(3),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::serie_id_, "serie_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::gehrung_falz_, "flag1"},
      Field{&R::min_rahmen_breite_, "mass1"},
      Field{&R::min_rahmen_hoehe_, "mass2"},
      Field{&R::eingez_dichtung_, "flag2"},
      Field{&R::anextr_dichtung_, "flag3"},
      Field{&R::vorlage_bezug_, "vbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      kDaten,
      Field{&R::zul_profile_, "archiv1"},
      Field{&R::zul_kopplung_, "archiv2"},
  };
};

constinit const Schema Z_Tarv_SerBld::kSchema = Describe<Form>();

void Z_Tarv_SerBld::SetzeBlobWerte() const { Form::kDaten.Pack(*this); }

void Z_Tarv_SerBld::GibBlobWerte() { Form::kDaten.Unpack(*this); }

void Z_Tarv_SerBld::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& daten_archiv,
                                       const Z_RefBasis_SC<Z_Archive>& druck_text_archiv,
                                       const Z_RefBasis_SC<Z_Archive>& zul_profile_archiv,
                                       const Z_RefBasis_SC<Z_Archive>& zul_kopplung_archiv) {
  // Each handle has to be in place before its unpack call below, or the old blob would be read
  // again. SetZulKopplungArchiv is not used because it goes through Set with field 19.
  daten_archiv_ = daten_archiv;
  druck_text_archiv_ = druck_text_archiv;
  zul_profile_.Packed() = zul_profile_archiv;
  zul_kopplung_.Packed() = zul_kopplung_archiv;
  GibBlobWerte();
  GibBlobWerteZulProf();
  GibBlobWerteZulKoppsystem();
}

// A null record counts as unequal.
bool Z_Tarv_SerBld::IsEqualZulKoppMap(Z_Tarv_SerBld* other) {
  return other != nullptr && zul_kopplung_.IsEqual(other->zul_kopplung_);
}

// With a null record the result is false and the three arrays stay as the caller passed them, not
// emptied.
bool Z_Tarv_SerBld::GetDetailEntryListe_Kopplung(Z_String_Array& keys, Z_String_Array& own_texts,
                                                 Z_String_Array& other_texts, Z_Tarv_SerBld* other,
                                                 bool only_differences) {
  return other != nullptr &&
         zul_kopplung_.ListDifferences(keys, own_texts, other_texts, other->zul_kopplung_, only_differences);
}
