#pragma once

#include "tarv/foundation/ArchivedMap.h"

/// An order of finishes: key text to rank text.
class TARV_API Z_TarvMapSortAusfTab : public tarv::ArchivedMap<Z_TarvMapSortAusfTab, Z_LStringW, Z_LStringW> {
 public:
  using ArchivedMap::AddFromArchive;

  static const tarv::MapForm kForm;
};
