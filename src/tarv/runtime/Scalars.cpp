/*
 * Converts amounts into whole ten-thousandths and hands out record identifiers that count down
 * from a random start. Both currency constructors go through a `ToUnits` overload, which stops at
 * the 64-bit ends instead of overflowing.
 */
#include "tarv/runtime/Scalars.h"

#include <atomic>
#include <cmath>
#include <random>

namespace {

using Limits = std::numeric_limits<std::int64_t>;

constexpr int kCurrencyDecimals = 4;
constexpr double kUnitsPerWhole = 10000;

/// Somewhere between -2^62 and -2^32: room to count down, and clear of small hand-made identifiers.
std::int64_t RandomFirstZid() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::int64_t>(Limits::min() / 2, -(std::int64_t{1} << 32))(entropy);
}

std::int64_t ToUnits(std::int64_t value, int decimals) {
  for (; decimals < kCurrencyDecimals && value != 0; ++decimals) {
    if (value > Limits::max() / 10) return Limits::max();
    if (value < Limits::min() / 10) return Limits::min();
    value *= 10;
  }
  // Only the last digit that is dropped decides the rounding.
  for (; decimals > kCurrencyDecimals + 1 && value != 0; --decimals) value /= 10;
  // The remainder has the sign of the value, so halves move away from zero: 123456 at five
  // decimals gives 12345 + 1, and -15 gives -1 - 1.
  return decimals > kCurrencyDecimals ? value / 10 + value % 10 / 5 : value;
}

std::int64_t ToUnits(double amount) {
  const double units = amount * kUnitsPerWhole;
  if (std::isnan(units)) return 0;
  // `llround` has no specified result outside 64 bits, so infinities and huge amounts are clamped
  // first.
  if (std::abs(units) >= 0x1p63) return units > 0 ? Limits::max() : Limits::min();
  return std::llround(units);
}

}  // namespace

Z_ID Z_ZidFactory::GetNewZid() {
  // Relaxed order is enough, since the atomic step alone keeps the numbers distinct.
  static std::atomic<std::int64_t> next{RandomFirstZid()};
  return Z_ID(next.fetch_sub(1, std::memory_order_relaxed));
}

Z_Currency::Z_Currency(std::int64_t value, int decimals) : WholeNumber(ToUnits(value, decimals)) {}

Z_Currency::Z_Currency(double amount) : WholeNumber(ToUnits(amount)) {}

double Z_Currency::ToDouble() const { return static_cast<double>(number_) / kUnitsPerWhole; }
