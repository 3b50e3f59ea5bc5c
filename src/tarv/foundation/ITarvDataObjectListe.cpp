/*
 * Keeps the list's total row count and its way of sorting beside the elements. `Sort` stores the
 * callback and direction first, because the inherited sort reaches them only through
 * `CompareElements`. Copying takes the records and the count, but not the way of sorting.
 */
#include "tarv/foundation/ITarvDataObjectListe.h"

#include <tuple>

ITarvDataObjectListe::ITarvDataObjectListe() = default;
ITarvDataObjectListe::ITarvDataObjectListe(const ITarvDataObjectListe&) = default;
ITarvDataObjectListe& ITarvDataObjectListe::operator=(const ITarvDataObjectListe&) = default;
ITarvDataObjectListe::~ITarvDataObjectListe() = default;

Z_LStringW ITarvDataObjectListe::ClassName() const { return StaticClassName(); }
Z_LStringW ITarvDataObjectListe::LowerClassName() const { return ClassName().MakeLower(); }

int ITarvDataObjectListe::GetGesamtAnzahl() const { return gesamt_anzahl_; }
void ITarvDataObjectListe::ResetGesamtAnzahl() { gesamt_anzahl_ = Anzahl(); }

void ITarvDataObjectListe::RemoveAll() {
  Z_PtrArray::RemoveAll();
  gesamt_anzahl_ = 0;
}

bool ITarvDataObjectListe::ToExchangeItem(Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) const {
  return false;
}
bool ITarvDataObjectListe::FromExchangeItem(const Z_ExchangeItemClass*, Z_ExchangeContainerInfo*) {
  return false;
}

void ITarvDataObjectListe::Sort(SortCallback callback, bool ascending) {
  if (callback == nullptr) return;
  // Copied by value before the members change, so that the handler can put back all three.
  const auto former = std::tuple(sort_callback_, ascending_, order_);
  sort_callback_ = callback;
  ascending_ = ascending;
  try {
    // Ascending whatever the caller chose: `CompareElements` applies the direction, and passing it
    // here too would reverse it twice.
    Sort(AT_Aufsteigend);
  } catch (...) {
    // A callback that throws leaves the order and the former way of sorting.
    std::tie(sort_callback_, ascending_, order_) = former;
    throw;
  }
}

AT_Ordnung ITarvDataObjectListe::CompareElements(const void* a, const void* b) const {
  if (sort_callback_ == nullptr) return AT_Gleich;
  const AT_Ordnung order = sort_callback_(Typed(const_cast<void*>(a)), Typed(const_cast<void*>(b)));
  if (ascending_) return order;
  // Descending, 3 against 5 turns from `AT_Kleiner` into `AT_Groesser`, so 5 comes first; equal
  // stays equal.
  return order == AT_Kleiner ? AT_Groesser : order == AT_Groesser ? AT_Kleiner : AT_Gleich;
}

bool ITarvDataObjectListe::CopyFrom(const Z_Basis& source) { return tarv::AssignIfSameKind(*this, source); }

void ITarvDataObjectListe::CopyRecords(const ITarvDataObjectListe& source) {
  if (&source == this) return;
  CopyList(source);
  gesamt_anzahl_ = source.gesamt_anzahl_;
  // The copies stand in the source's order, which fits this list only if callback and direction
  // both match.
  if (sort_callback_ != source.sort_callback_ || ascending_ != source.ascending_) SetUnsorted();
}
