#pragma once

#include "tarv/foundation/ArchivedMap.h"

/// U-values by key text. Its archive form is just the count and the entries.
class TARV_API Z_TarvMapUFWert : public tarv::ArchivedMap<Z_TarvMapUFWert, Z_LStringW, double> {
 public:
  int ArchiveSize(Z_ArchiveInfo* info) const override;
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const override;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) override;

  static const tarv::MapForm kForm;
};
