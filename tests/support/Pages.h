#pragma once

#include <vector>

#include "support/Testing.h"
#include "tarv/finishes_prices/ZTarvMaterialPreise.h"

// Pages of a price list, as a host sends them to fill the list bit by bit.
namespace tarv::test {

/// Row n of the host's table has the identifier n + 100, and a price scale.
inline Z_ExchangeItem* TableRow(int position) {
  Z_Tarv_MaterialPreise price(Z_ID(position + 100));
  price.GetStaffelPreise().AddStaffelPreis(true, position, Z_Currency());
  return Exported(price).Release();
}

inline Item PageOf(const X_Int32& start, const X_Int32& total, const std::vector<Z_ExchangeItem*>& rows) {
  auto* sequence = new Z_ExchangeItemSequence(L"liste");
  for (Z_ExchangeItem* row : rows) sequence->AddItem(row);
  Item page;
  page.With("startidx", start).With("endidx", X_Int32(-1)).With("anzahl", total).With(sequence);
  return page;
}

/// The `count` rows from `start` on, of a table with `total` rows.
inline Item Page(int start, int count, const X_Int32& total) {
  std::vector<Z_ExchangeItem*> rows;
  for (int i = 0; i < count; ++i) rows.push_back(TableRow(start + i));
  return PageOf(start, total, rows);
}

}  // namespace tarv::test
