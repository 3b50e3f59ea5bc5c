/*
 * Describes the fields of Z_Tarv_TexteDichtRahmenFlg for its schema and limits the codes of
 * zuordnung_, with one check shared by the setter and the table.
 */
#include "tarv/defaults_texts/ZTarvTexteDichtRahmenFlg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

namespace {

// 2 stays 2, while 3 and -1 become 0.
int ValidateZuordnung(const int& code) { return KeepRange<0, 2>(code); }

}  // namespace

struct Z_Tarv_TexteDichtRahmenFlg::Form {
  using R = Z_Tarv_TexteDichtRahmenFlg;
  static constexpr Facts kFacts{.name = "Z_Tarv_TexteDichtRahmenFlg",
                                .table = "TARV_TexteDichtRahmenFlg",
                                .tag = "txtrahmen",
                                .bad_child = "Tarv_TexteDichtRahmenFlg-Class invalid!"};
  static constexpr auto kKey = &R::bezeichnung_;
  // zuordnung_ is at position 5, counted from 0, which is the number its setter passes to Set.
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::kennung_rahmen_flg_, "kennz"},
      Field{&R::bezug_, "kennung"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::zuordnung_, "zuord"}.Coded(ValidateZuordnung),
      kModDate,
  };
};

constinit const Schema Z_Tarv_TexteDichtRahmenFlg::kSchema = Describe<Form>();

// The check comes before Set, so a code out of range is stored as 0.
void Z_Tarv_TexteDichtRahmenFlg::SetZuordnung(const int& value) {
  Set(5, zuordnung_, ValidateZuordnung(value));
}
