#pragma once

#include "tarv/foundation/RecordList.h"

namespace tarv {

/// A list of records that can be filled page by page. A row that has not come yet is a null placeholder.
/// Rows are placed by position, so sort the list only once it is complete.
class TARV_API PagedListBase : public RecordListBase {
 public:
  /// No page may end past this position.
  static constexpr int kMostRows = 16'777'216;

  /// The number of rows that a page should have.
  static int GetVirtualTransportSize() { return 50; }

  /// Places one page: the rows of its "liste" from "startidx" on, with "anzahl" as the total count. Pages may
  /// come in any order and may overlap; a row that is loaded already stays. A page without "liste" empties
  /// the list. A row that cannot be read stops the page with false. Memory for the page that cannot be had
  /// answers false too, with no message, and changes nothing. A negative start, or an end past `kMostRows`,
  /// is reported and changes nothing.
  virtual bool AddFromExchangeItem(const Z_ExchangeItemClass* page, Z_ExchangeContainerInfo* info);

  /// Whether the row at `index` is still to be fetched, and in `start` where the page for it should begin.
  bool HasItemToBeLoaded(const int& index, int& start) const;
  /// Whether the list holds the total count of rows, and no placeholder.
  bool IsListCompletlyLoaded() const;

 protected:
  using RecordListBase::RecordListBase;

  /// The message for a row of a page that is no class item.
  virtual std::string BadPageRowMessage() const;

 private:
  /// Pads the list with placeholders up to `start`, with room for `rows` more from there; false, with no
  /// message and nothing changed, when that memory cannot be had.
  bool MakeRoom(int start, int rows);
  /// Room for `count` rows in all; false when it cannot be had.
  bool Reserve(int count);
};

/// Base of `Derived`, the paged list of the record class `R`.
template <class Derived, class R>
class PagedList : public RecordList<Derived, R, PagedListBase> {
 public:
  R* GetElementByKey(const Z_LStringW&) const = delete;
};

}  // namespace tarv
