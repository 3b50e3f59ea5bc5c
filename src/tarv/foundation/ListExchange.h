#pragma once

#include <memory>
#include <new>

#include "tarv/foundation/Schema.h"
#include "tarv/foundation/ZPtrArray.h"
#include "tarv/runtime/Exchange.h"

// The exchange form of every list: one sequence with a class item for each row. The library's own, behind the
// lists' `ToExchangeItem` and `FromExchangeItem`.
namespace tarv {

inline constexpr std::string_view kRowSequenceName = "liste";

/// The rows of a list's item; null when it has none.
TARV_API const Z_ExchangeItemSequence* FindRows(const Z_ExchangeItemClass& item);

/// Adds the sequence to `item`, unless a row fails to write itself. Placeholders are left out.
template <class Row>
bool ExportRows(const Z_PtrArray<Row>& list, const Schema& schema, Z_ExchangeItemClass& item,
                Z_ExchangeContainerInfo* info) {
  std::unique_ptr<Z_ExchangeItemSequence> rows(new Z_ExchangeItemSequence(kRowSequenceName));
  if (rows == nullptr) return false;
  for (int i = 0; i < list.Anzahl(); ++i) {
    const Row* row = list.pElement(i);
    if (row == nullptr) continue;
    auto* row_item = new Z_ExchangeItemClass(schema.facts.tag);
    rows->AddItem(row_item);
    if (row_item == nullptr || !row->ToExchangeItem(row_item, info)) return false;
  }
  item.AddItem(rows.release());
  return true;
}

/// Makes a row for `list` that reads itself from `item`, and hands it to `place`, which adopts it. False when
/// the row cannot read itself, and also when there is no memory for it, for what it holds or for its place,
/// which is no fault of the item's and so reported by nobody.
template <class Row, class Place>
bool ImportRow(const Z_PtrArray<Row>& list, const Z_ExchangeItemClass& item, Z_ExchangeContainerInfo* info,
               Place place) {
  try {
    std::unique_ptr<Row> row(static_cast<Row*>(list.pCreateElement(list.ElementTyp())));
    if (row == nullptr || !row->FromExchangeItem(&item, info)) return false;
    place(row.get());  // Released only once adopted, should the list's hook throw.
    static_cast<void>(row.release());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

/// Appends the rows of `item`, and stops with false at the first that cannot be read.
template <class Row>
bool ImportRows(Z_PtrArray<Row>& list, const Schema& schema, const Z_ExchangeItemClass& item,
                Z_ExchangeContainerInfo* info) {
  const Z_ExchangeItemSequence* rows = FindRows(item);
  for (int i = 0; rows != nullptr && i < rows->GetCount(); ++i) {
    const Z_ExchangeItemClass* row_item = rows->GetItemByIdx(i)->GetExchangeItemClass();
    if (row_item == nullptr) return Refuse(schema.BadChildMessage());
    if (!ImportRow(list, *row_item, info, [&](Row* row) { list.AddTail(row); })) return false;
  }
  return true;
}

}  // namespace tarv
