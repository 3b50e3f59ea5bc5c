#pragma once

#include "tarv/foundation/ArchivedMap.h"

/// Permitted profiles or coupling systems: key text to true (permitted) or false (expressly not).
class TARV_API Z_TarvMapZulProf : public tarv::ArchivedMap<Z_TarvMapZulProf, Z_LStringW, bool> {
 public:
  using ArchivedMap::AddFromArchive;

  static const tarv::MapForm kForm;
};
