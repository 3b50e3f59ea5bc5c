#include "tarv/profiles/ZTarvProfilSerienMap.h"

bool Z_TarvProfilSerienMap::GetSortetKeyListe(Z_String_Array& keys) const {
  std::vector<Z_LStringW> own_keys;
  ForEach([&](const Z_LStringW& key, int) { own_keys.push_back(key); });
  keys.AddAllSorted(std::move(own_keys));
  return true;
}
