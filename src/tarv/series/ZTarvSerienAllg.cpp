#include "tarv/series/ZTarvSerienAllg.h"

#include "tarv/foundation/table/Describe.h"

using namespace tarv;

struct Z_Tarv_SerienAllg::Form {
  using R = Z_Tarv_SerienAllg;
  static constexpr Facts kFacts{.name = "Z_Tarv_SerienAllg", .table = "TARV_SERIENALLG", .tag = "seralg"};
  static constexpr Packed kSortierung{
      Field{&R::sortierung_archiv_, "maparchiv"},
      ByteVersion(3),
      Field{&R::sort_texts_}.Since(2),
      Field{&R::sort_numbers_}.Since(2).EmptiedFirst(),
      Field{&R::ranks_}.Since(2),
      Field{&R::do_uf_profil_kombi_}.Since(3).EmptiedFirst(),
  };
  static constexpr Table kFields{
      kOwnId,
      Field{&R::profilgruppe_, "profgrp_id"},
      Field{&R::kurzbezeichnung_, "kurzbez"},
      Field{&R::bezeichnung_, "langbez"},
      Field{&R::aktiv_, "aktiv"},
      Field{&R::online_, "online"},
      Field{&R::bearbeiter_, "bearb"},
      Field{&R::datum_, "datum"},
      Field{&R::bildresource_, "bild"},
      Field{&R::vorlage_bezug_, "vbezug"},
      kModDate,
      Field{&R::druck_text_archiv_, "txtarchiv"},
      kSortierung,
  };
};

constinit const Schema Z_Tarv_SerienAllg::kSchema = Describe<Form>();

void Z_Tarv_SerienAllg::SetzeBlobWerte() const { Form::kSortierung.Pack(*this); }

void Z_Tarv_SerienAllg::GibBlobWerte() { Form::kSortierung.Unpack(*this); }

void Z_Tarv_SerienAllg::SetDataFromArchive(const Z_RefBasis_SC<Z_Archive>& sortierung_archiv,
                                           const Z_RefBasis_SC<Z_Archive>& druck_text_archiv) {
  sortierung_archiv_ = sortierung_archiv;
  druck_text_archiv_ = druck_text_archiv;
  GibBlobWerte();
}

void Z_Tarv_SerienAllg::GetSortierEinstellung(const int& slot, Z_LStringW& text, int& number) const {
  text = GetSortstring(slot);
  number = IsSortSlot(slot) ? sort_numbers_[slot] : 0;
}

void Z_Tarv_SerienAllg::SetSortierEinstellung(const int& slot, const Z_LStringW& text, int number) {
  if (!IsSortSlot(slot)) return;
  sort_texts_[slot] = text;
  sort_numbers_[slot] = number;
}

Z_LStringW Z_Tarv_SerienAllg::GetSortstring(const int& slot) const {
  return IsSortSlot(slot) ? sort_texts_[slot] : Z_LStringW();
}

bool Z_Tarv_SerienAllg::HasSortierung(const int& slot) const {
  return IsSortSlot(slot) && sort_numbers_[slot] >= 1;
}

Z_LStringW Z_Tarv_SerienAllg::GetRangfolge(const int& slot, const Z_LStringW& key) const {
  const Z_LStringW* rank = IsSortSlot(slot) ? ranks_[slot].pFind(key) : nullptr;
  return rank != nullptr ? *rank : Z_LStringW(L"9999999");
}

void Z_Tarv_SerienAllg::SetRangfolge(const int& slot, const Z_LStringW& key, const Z_LStringW& rank) {
  if (IsSortSlot(slot)) ranks_[slot].SetAt(key, rank);
}

void Z_Tarv_SerienAllg::ClearMap(const int& slot) {
  if (IsSortSlot(slot)) ranks_[slot].RemoveAll();
}

void Z_Tarv_SerienAllg::Rangfolge_Aufheben(const int& slot) {
  ClearMap(slot);
  SetSortierEinstellung(slot, Z_LStringW(), 0);
}

Z_Tarv_SerienAllg::RankMaps Z_Tarv_SerienAllg::EmptyRankMaps() {
  RankMaps maps;
  for (Z_TarvMapSortAusfTab& map : maps) map.InitHashTable(10);
  return maps;
}
