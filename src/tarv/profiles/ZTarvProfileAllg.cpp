#include "tarv/profiles/ZTarvProfileAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

int KorrigiereProfilArt(const int& code) {
  return code == 10 || code == 11 ? code : KeepRange<1, 5, 1>(code);
}

struct Z_Tarv_ProfileAllg::Form {
  using R = Z_Tarv_ProfileAllg;
  static constexpr Facts kFacts{
      .name = "Z_Tarv_ProfileAllg", .table = "TARV_PROFILEALLG", .tag = "prfalg", .version = 2};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::profil_art_, "art"}.Coded(KorrigiereProfilArt),
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::skizzennr_, "skizze"},
      Field{&R::bestellcode_, "bestcode"},
      Field{&R::ean_code_, "aencode"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::kennung_, "kennung"},
      Field{&R::typnr_, "nr"},
      Field{&R::farbkz_, "farbkz"}.Coded(ValidateKennung),
      Field{&R::farb_zuordnung_, "farbzuordnung"}.Since(2),
      Field{&R::opt_kalkulation_, "optikalkulation"},
      Field{&R::free_date_},
      Field{&R::free_zid_},
      Field{&R::keine_bestellnummer_generierung_, "nobestellnrgen"},
      Field{&R::vorlage_bezug_, "vbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
  };
};

constinit const Schema Z_Tarv_ProfileAllg::kSchema = Describe<Form>();

void Z_Tarv_ProfileAllg::SetProfilArt(const int& value) { Set(3, profil_art_, KorrigiereProfilArt(value)); }

void Z_Tarv_ProfileAllg::SetFarbkz(const int& value) { Set(15, farbkz_, ValidateKennung(value)); }

void Z_Tarv_ProfileAllg::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv) {
  druck_text_archiv_ = druck_text_archiv;
}
