#include "tarv/foundation/ValueRules.h"

#include <cmath>

int ValidateKennung(const int& code) { return tarv::KeepRange<1, 5>(code); }

bool StringsDiffer(const Z_LStringW& a, const Z_LStringW& b) { return a != b; }

bool tarv::NearlyEqual(const double& own, const double& other) {
  return std::abs(own - other) <= (std::abs(own) + 1) * 1e-13;
}

bool tarv::EqualIgnoringCase(const Z_LStringW& a, const Z_LStringW& b) { return a.CompareNoCase(b) == 0; }
