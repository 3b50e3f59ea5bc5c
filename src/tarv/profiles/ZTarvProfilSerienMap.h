#pragma once

#include "tarv/foundation/ZMap.h"
#include "tarv/runtime/ValueArray.h"

/// Key text to number, in which a host relates profiles and series. It is neither archived nor exchanged.
class TARV_API Z_TarvProfilSerienMap : public Z_KeyValue_Map<Z_LStringW, int> {
 public:
  /// Adds every key, in the map's order, through `AddSortiert`, in among the texts that `keys` holds already;
  /// nothing is removed. Answers true.
  bool GetSortetKeyListe(Z_String_Array& keys) const;
};
