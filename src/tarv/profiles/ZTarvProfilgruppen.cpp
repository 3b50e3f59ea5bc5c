#include "tarv/profiles/ZTarvProfilgruppen.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_Profilgruppen::Form {
  using R = Z_Tarv_Profilgruppen;
  static constexpr Facts kFacts{.name = "Z_Tarv_Profilgruppen",
                                .table = "TARV_PROFILGRUPPEN",
                                .tag = "prggrp",
                                .null_item = "Tarv_Profilgruppe-ExchangeClass invalid!"};
  static constexpr auto kKey = &R::kurzbezeichnung_;
  static constexpr Table kFields{
      kOwnId,
      Field{&R::hersteller_, "herst_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::materialart_, "matart"},
      Field{&R::vorlage_bezug_, "vbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      Field{&R::mappingdaten_, "maparchiv"},
  };
};

constinit const Schema Z_Tarv_Profilgruppen::kSchema = Describe<Form>();

void Z_Tarv_Profilgruppen::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& druck_text_archiv,
                                              const Z_RefBasis_SC<Z_Archive>& mappingdaten) {
  druck_text_archiv_ = druck_text_archiv;
  mappingdaten_ = mappingdaten;
}
