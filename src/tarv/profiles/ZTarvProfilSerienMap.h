#pragma once

#include "tarv/foundation/ZMap.h"
#include "tarv/runtime/ValueArray.h"

/// Key text to number, in which a host relates profiles and series. It is neither archived nor exchanged.
class TARV_API Z_TarvProfilSerienMap : public Z_KeyValue_Map<Z_LStringW, int> {
 public:
  /// Adds every key at its sorted place among the texts that `keys` holds already, which are expected in
  /// sorted order; nothing is removed. In one pass, so that a large map costs no more than sorting it.
  /// Answers true.
  bool GetSortetKeyListe(Z_String_Array& keys) const;
};
