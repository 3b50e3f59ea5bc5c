#include "tarv/profiles/ZTarvProfilSerienMap.h"

bool Z_TarvProfilSerienMap::GetSortetKeyListe(Z_String_Array& keys) const {
  // Key by key, so that a list that the host hands over unsorted gets each key where `AddSortiert` puts it.
  ForEach([&](const Z_LStringW& key, int) { keys.AddSortiert(key); });
  return true;
}
