#pragma once

#include "tarv/runtime/Archive.h"

namespace tarv::test {

/// A value that answers whatever stored size it is given and stores nothing: for sums of sizes beyond what
/// memory holds.
struct ClaimedSize {
  int size = 0;

  int ArchiveSize(Z_ArchiveInfo*) const { return size; }
  void StoreToArchive(Z_Archive&, Z_ArchiveInfo*) const {}
  void LoadFromArchive(Z_Archive&, Z_ArchiveInfo*) {}
};

}  // namespace tarv::test
