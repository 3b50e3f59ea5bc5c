#pragma once

#include <algorithm>

#include "tarv/runtime/ValueArray.h"

namespace tarv {

/// The library's own, behind the records' listings for a compare view. Lists two sequences side by side: for
/// each position its number, counted from 1, and the text of either side, which is empty where that side has
/// ended.
inline void ListByPosition(const Z_String_Array& own, const Z_String_Array& other, bool only_differences,
                           Z_String_Array& numbers, Z_String_Array& own_texts, Z_String_Array& other_texts) {
  for (int i = 0; i < std::max(own.Anzahl(), other.Anzahl()); ++i) {
    if (only_differences && own.ValueOrEmpty(i) == other.ValueOrEmpty(i)) continue;
    numbers.AddTail(MakeString(i + 1));
    own_texts.AddTail(own.ValueOrEmpty(i));
    other_texts.AddTail(other.ValueOrEmpty(i));
  }
}

}  // namespace tarv
