#pragma once

#include <optional>
#include <string_view>

#include "tarv/runtime/Archive.h"

namespace tarv {

/// Marks one load on the calling thread for as long as it lives, so that a list of many rows of an unknown
/// version reports that version once, not once per row. A list, a record, a map and a blob each mark their
/// own loading, through `Loading`. Loads nest, and the outermost one ends the load.
///
/// A load of an archive that another load reads already is part of that one, and costs only a test, since
/// every record and row marks its loading. The archive must outlive the mark.
class TARV_API LoadScope {
 public:
  explicit LoadScope(Z_Archive& archive) : archive_(archive.in_load_ ? nullptr : &archive) {
    if (archive_ != nullptr) Begin();
  }
  ~LoadScope() {
    if (archive_ != nullptr) End();
  }
  LoadScope(const LoadScope&) = delete;
  LoadScope& operator=(const LoadScope&) = delete;

 private:
  void Begin();
  void End();

  /// Null when the archive was in a load already.
  Z_Archive* archive_;
};

/// Runs `read()` as a load of `archive`, marked by a `LoadScope`. A load that ends by an exception,
/// `std::bad_alloc` from an allocation or whatever a host's hook or error handler throws, leaves its archive
/// failed (`FailIfThrows`), and so does every load inside it that the exception passes, of whichever archive.
template <class Read>
inline TARV_FOLD void Loading(Z_Archive& archive, Read read) {
  const LoadScope one_load(archive);
  FailIfThrows(archive, read);
}

/// Reports an unknown or missing version of a `form`, which is "archive" or "exchange", in the one wording
/// for it. Within a load only the first report of each class and form goes out.
void ReportVersion(std::string_view form, std::optional<int> found, const VersionRange& known);

}  // namespace tarv
