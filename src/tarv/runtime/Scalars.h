#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "tarv/runtime/Archive.h"

namespace tarv {

/// A value that is one whole number, and is archived as that number.
template <class Number>
class WholeNumber {
 public:
  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return sizeof(Number); }
  int GetArchiveSize() const { return sizeof(Number); }
  /// `out` is an archive or an `ArchiveWriter` on one.
  template <class Out>
  void StoreToArchive(Out& out, Z_ArchiveInfo* = nullptr) const {
    out.Write(number_);
  }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) { archive.Read(number_); }

 protected:
  constexpr explicit WholeNumber(Number number = 0) : number_(number) {}

  Number number_;
};

}  // namespace tarv

/// The identifier of a record; 0 by default.
class TARV_API Z_ID : public tarv::WholeNumber<std::int64_t> {
 public:
  constexpr Z_ID() {}
  constexpr explicit Z_ID(std::int64_t value) : WholeNumber(value) {}

  constexpr std::int64_t ToInt64() const { return number_; }
  constexpr bool operator==(const Z_ID& other) const { return number_ == other.number_; }
  constexpr std::strong_ordering operator<=>(const Z_ID& other) const { return number_ <=> other.number_; }
};

namespace tarv {
/// What a reference holds while it refers to no record.
inline constexpr Z_ID kNoEntry{std::numeric_limits<std::int64_t>::max()};
}  // namespace tarv

class TARV_API Z_ZidFactory {
 public:
  /// A fresh, negative identifier. Each process counts on from a random start. Safe from any thread.
  static Z_ID GetNewZid();
  /// The no-entry identifier.
  static constexpr Z_ID GetZidKeinenEintrag() { return tarv::kNoEntry; }
};

/// A calendar day, held as year × 10000 + month × 100 + day. The default is the empty date.
class TARV_API Z_Date : public tarv::WholeNumber<std::int32_t> {
 public:
  constexpr Z_Date() {}
  /// Parts whose combination an int cannot hold give the empty date.
  constexpr Z_Date(int year, int month, int day) : WholeNumber(Combine(year, month, day)) {}

  constexpr bool IsEmpty() const { return number_ == 0; }
  constexpr int Year() const { return number_ / 10000; }
  constexpr int Month() const { return number_ / 100 % 100; }
  constexpr int Day() const { return number_ % 100; }
  constexpr bool operator==(const Z_Date& other) const { return number_ == other.number_; }
  constexpr std::strong_ordering operator<=>(const Z_Date& other) const { return number_ <=> other.number_; }

 private:
  static constexpr std::int32_t Combine(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t combined = year * 10000 + month * 100 + day;
    using Limits = std::numeric_limits<std::int32_t>;
    return combined < Limits::min() || combined > Limits::max() ? 0 : static_cast<std::int32_t>(combined);
  }
};

/// An amount of money in whole ten-thousandths. Halves round away from zero; an amount beyond the range
/// becomes the nearest one within it.
class TARV_API Z_Currency : public tarv::WholeNumber<std::int64_t> {
 public:
  constexpr Z_Currency() {}
  /// The amount `value` × 10^-`decimals`: (1995, 2) is 19.95.
  Z_Currency(std::int64_t value, int decimals);
  explicit Z_Currency(double amount);

  double ToDouble() const;
  constexpr bool operator==(const Z_Currency& other) const { return number_ == other.number_; }
  constexpr std::strong_ordering operator<=>(const Z_Currency& other) const {
    return number_ <=> other.number_;
  }
};
