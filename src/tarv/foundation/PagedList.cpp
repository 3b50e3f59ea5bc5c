#include "tarv/foundation/PagedList.h"

#include <algorithm>
#include <new>

#include "tarv/foundation/ListExchange.h"

namespace tarv {
namespace {

/// A page begins this many rows early when those are missing too, for a host that scrolls upwards.
constexpr int kLookBack = 10;

/// Leaves `number` alone when the page has no such value; false when the value is no int.
bool ReadNumber(const Z_ExchangeItemClass& page, const Z_LStringW& name, int& number) {
  const Z_ExchangeValue* value = page.GetItemValueNotNull(name);
  return value == nullptr || value->Read(number) != Z_ExchangeValue::Outcome::kMismatch;
}

}  // namespace

bool PagedListBase::MakeRoom(int start, int rows) {
  const int held = Anzahl();
  const int needed = std::max(held, start + rows);
  if (needed > static_cast<int>(elements_.capacity())) {
    // Reserved before padding, since appending to a long run of placeholders would double it. The room grows
    // geometrically, so that pages in order copy the array only now and then; a page far past the end gets
    // what it needs and a little more, for the pages that follow it. Neither asks for more than a list holds.
    const int room = std::min(std::max(2 * held, needed + needed / 64), kMostRows);
    if (!Reserve(room) && !Reserve(needed)) return false;
  }
  SetAnzahlTo(std::max(held, start));
  return true;
}

bool PagedListBase::Reserve(int count) {
  try {
    SetMemoryTo(count);
    return true;
  } catch (const std::bad_alloc&) {
    return false;  // as for a row that cannot be allocated
  }
}

bool PagedListBase::AddFromExchangeItem(const Z_ExchangeItemClass* page, Z_ExchangeContainerInfo* info) {
  if (page == nullptr) return Refuse(GetSchema().NullListItemMessage());
  const Z_ExchangeItemSequence* rows = FindRows(*page);
  if (rows == nullptr) {
    SetUnsorted();
    RemoveAll();
    return true;
  }

  int start = 0;
  int total = GetGesamtAnzahl();
  if (!ReadNumber(*page, L"startidx", start) || !ReadNumber(*page, L"anzahl", total)) return false;
  if (start < 0 || start > kMostRows - rows->GetCount()) {
    return Refuse(ClassName().ToUtf8() + ": startidx " + std::to_string(start) + " is invalid!");
  }

  if (!MakeRoom(start, rows->GetCount())) return false;
  SetUnsorted();
  SetGesamtAnzahl(total);
  for (int i = 0; i < rows->GetCount(); ++i) {
    const Z_ExchangeItemClass* row_item = rows->GetItemByIdx(i)->GetExchangeItemClass();
    if (row_item == nullptr) return Refuse(BadPageRowMessage());
    if (pElement(start + i) != nullptr) continue;
    if (!ImportRow(*this, *row_item, info, [&](ITarvDataObject* row) { UpdateAtGrow(start + i, row); }))
      return false;
  }
  return true;
}

bool PagedListBase::HasItemToBeLoaded(const int& index, int& start) const {
  const int wanted = start = index;  // The two may be one variable.
  if (wanted < 0 || pElement(wanted) != nullptr) return false;
  if (wanted >= Anzahl()) return wanted < GetGesamtAnzahl();
  if (wanted >= kLookBack && pElement(wanted - kLookBack) == nullptr) start = wanted - kLookBack;
  return true;
}

bool PagedListBase::IsListCompletlyLoaded() const {
  return Anzahl() >= GetGesamtAnzahl() &&
         std::find(elements_.begin(), elements_.end(), nullptr) == elements_.end();
}

std::string PagedListBase::BadPageRowMessage() const { return GetSchema().BadChildMessage(); }

}  // namespace tarv
