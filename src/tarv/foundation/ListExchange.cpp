/*
 * Looks up the "liste" entry; without one the answer is null, which `ImportRows` takes as no rows.
 */
#include "tarv/foundation/ListExchange.h"

const Z_ExchangeItemSequence* tarv::FindRows(const Z_ExchangeItemClass& item) {
  const Z_ExchangeItem* rows = item.GetItem(Z_LStringW::FromUtf8(kRowSequenceName));
  return rows != nullptr ? rows->GetExchangeItemSequence() : nullptr;
}
