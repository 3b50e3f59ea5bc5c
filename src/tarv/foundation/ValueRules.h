#pragma once

#include "tarv/runtime/Text.h"

/// Normalises a finish kind: 1 to 5 stay, everything else becomes 0.
TARV_API int ValidateKennung(const int& code);

/// Whether two texts differ in any character, letter case included.
TARV_API bool StringsDiffer(const Z_LStringW& a, const Z_LStringW& b);

namespace tarv {

/// Normalises a code: `kFirst` to `kLast` stay, everything else becomes `kOtherwise`.
template <int kFirst, int kLast, int kOtherwise = 0, class Code = int>
constexpr Code KeepRange(const Code& code) {
  return code >= kFirst && code <= kLast ? code : static_cast<Code>(kOtherwise);
}

/// Whether `other` lies within (|`own`| + 1) × 1e-13 of `own`. Never for a NaN.
bool NearlyEqual(const double& own, const double& other);

bool EqualIgnoringCase(const Z_LStringW& a, const Z_LStringW& b);

}  // namespace tarv
