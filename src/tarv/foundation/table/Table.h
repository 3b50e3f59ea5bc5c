#pragma once

#include <utility>

#include "tarv/foundation/table/Field.h"

namespace tarv {

/// Unpacks what was just read from `archive` by `unpack()`, which answers false for a blob that is damaged
/// inside. That fails the archive, since the object was not read whole, also when the report of the damage
/// throws.
template <class Unpack>
TARV_FOLD void UnpackOrFail(Z_Archive& archive, Unpack unpack) {
  if (!FailIfThrows(archive, unpack)) archive.MarkFailed();
}

// A flat stand-in for `std::tuple`, which is slow to compile at this length.
template <std::size_t kIndex, class Row>
struct TableCell {
  Row row;
};
template <class Indices, class... Rows>
struct TableCells;
template <std::size_t... kIndices, class... Rows>
struct TableCells<std::index_sequence<kIndices...>, Rows...> : TableCell<kIndices, Rows>... {
  /// Calls `action(row)` for each row in order.
  template <class Action>
  TARV_FOLD constexpr void ForEach(Action action) const {
    (action(TableCell<kIndices, Rows>::row), ...);
  }
  /// Calls `action(at, row)` for each row in order, with its place as a `std::integral_constant`.
  template <class Action>
  TARV_FOLD constexpr void ForEachAt(Action action) const {
    (action(std::integral_constant<std::size_t, kIndices>(), TableCell<kIndices, Rows>::row), ...);
  }
  /// Answers what `action(rows...)` answers, with all rows at once.
  template <class Action>
  TARV_FOLD constexpr decltype(auto) Apply(Action action) const {
    return action(TableCell<kIndices, Rows>::row...);
  }
};

/// The fields of a class or of a packed blob, in the order of the archive. Every operation walks this one
/// table, so they cannot disagree.
template <class... Rows>
struct Table : TableCells<std::index_sequence_for<Rows...>, Rows...> {
  constexpr explicit Table(Rows... rows) : TableCells<std::index_sequence_for<Rows...>, Rows...>{{rows}...} {}

  /// Packs the blobs, then adds up.
  template <class R>
  TARV_FOLD int Size(const R& object, Z_ArchiveInfo* info) const {
    SizeSum size;
    this->ForEach([&](const auto& row) TARV_FOLD {
      if (!row.archived) return;
      row.Pack(object);
      size += row.Size(object, info);
    });
    return size.Total();
  }

  template <class R>
  TARV_FOLD void Store(const R& object, ArchiveWriter& out, Z_ArchiveInfo* info) const {
    this->ForEach([&](const auto& row) TARV_FOLD {
      if (row.archived) row.Store(object, out, info);
    });
  }

  /// Whether `archive` is one of the object's own blobs, into which the object cannot be stored. A row that
  /// stores its archive so that it may be the one written to says so by `stores_into_itself`.
  template <class R>
  TARV_FOLD bool IsOwnBlob(const R& object, const Z_Archive& archive) const {
    bool own = false;
    this->ForEach([&]<class Row>(const Row& row) TARV_FOLD {
      if constexpr (!requires { Row::stores_into_itself; }) {
        ForEachBlobOf(row, object,
                      [&](const Blob& blob) { own = own || (!blob.IsNull() && &*blob == &archive); });
      }
    });
    return own;
  }
  template <class R>
  TARV_FOLD void Store(const R& object, Z_Archive& archive, Z_ArchiveInfo* info) const {
    ArchiveWriter out(archive);
    Store(object, out, info);
  }

  /// Stops where the archive fails, and fails it for a damaged blob. Each member that it replaces it first
  /// moves into `aside` (a `SetAside` over the members by their rows), for an unpacking that gives them back
  /// should it end by an exception.
  template <class R, class Aside = SetsNothingAside>
  TARV_FOLD void Load(R& object, const Reading& in, Aside&& aside = {}) const {
    this->ForEachAt([&]<std::size_t kAt>(std::integral_constant<std::size_t, kAt>, const auto& row)
                        TARV_FOLD {
                          if (!row.archived || in.archive.HasFailed()) return;
                          if (row.IsIn(in)) {
                            KeepSource(row, object, in);
                            const bool taken = aside.template Take<kAt>();
                            row.Load(object, in);
                            if (!in.archive.HasFailed()) {
                              UnpackOrFail(in.archive, [&] { return row.Unpack(object); });
                            } else if (taken) {
                              aside.template AfterDamage<kAt>();
                            }
                          } else if (row.empty_if_older) {
                            aside.template Take<kAt>();
                            EmptyOne(row, object);
                          }
                        });
  }

  /// Calls `action(row)` for each row with a name, in the order of the exchange form.
  template <class Action>
  TARV_FOLD constexpr void ForEachExchanged(Action action) const {
    this->ForEach([&](const auto& row) TARV_FOLD {
      if (!row.name.empty() && !row.exchanged_last) action(row);
    });
    this->ForEach([&](const auto& row) TARV_FOLD {
      if (!row.name.empty() && row.exchanged_last) action(row);
    });
  }

  template <class R>
  TARV_FOLD void Export(const R& object, Exporter& out) const {
    ForEachExchanged([&](const auto& row) TARV_FOLD {
      row.Pack(object);
      row.Export(object, out);
    });
  }

  template <class R>
  TARV_FOLD void Import(R& object, Importer& in) const {
    ForEachExchanged([&](const auto& row) TARV_FOLD {
      const int failures = in.Failures();
      row.Import(object, in);
      if (in.Failures() == failures && !row.Unpack(object)) in.Fail();
    });
  }

  template <class R>
  void Copy(const R& source, R& target) const {
    this->ForEach([&](const auto& row) { row.Copy(source, target); });
  }

  template <class R>
  void Empty(R& object, Blank<R>& blank) const {
    this->ForEach([&](const auto& row) { row.Empty(object, blank); });
  }

  template <class R>
  bool Equal(const R& own, const R& other) const {
    bool equal = true;
    this->ForEach([&](const auto& row) { equal = equal && row.Equal(own, other); });
    return equal;
  }

 private:
  /// An object may be read from an archive that one of its own blobs holds: that must outlive the reading.
  template <class Row, class R>
  TARV_FOLD static void KeepSource(const Row& row, const R& object, const Reading& in) {
    ForEachBlobOf(row, object, [&](const Blob& blob) { in.KeepIfSource(blob); });
  }

  /// Calls `action(handle)` for each blob that the row's member holds.
  template <class Row, class R, class Action>
  TARV_FOLD static void ForEachBlobOf(const Row& row, const R& object, Action action) {
    if constexpr (requires { object.*row.member; }) members::ForEachBlob(object.*row.member, action);
  }

  template <class Row, class R>
  [[gnu::cold]] static void EmptyOne(const Row& row, R& object) {
    Blank<R> blank;
    row.Empty(object, blank);
  }
};

}  // namespace tarv
