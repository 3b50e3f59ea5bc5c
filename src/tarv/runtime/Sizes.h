#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// The arithmetic of stored sizes. The byte forms give sizes as ints, so no archive holds more than
// `kLargestArchive` bytes, and a size that would be larger is `kTooLarge` instead of a wrong number.
namespace tarv {

/// The most bytes that an archive holds.
inline constexpr std::uint64_t kLargestArchive = std::numeric_limits<std::int32_t>::max();

/// What a size answers for an object whose stored form would not fit into an archive. It is never the size of
/// anything, so a host that reserves it reserves nothing, and storing such an object fails.
inline constexpr int kTooLarge = -1;

/// A number of bytes as a size: itself when it fits into an archive, otherwise `kTooLarge`.
constexpr int SizeFrom(std::uint64_t bytes) {
  return bytes <= kLargestArchive ? static_cast<int>(bytes) : kTooLarge;
}

/// Adds up the sizes of the parts of a stored form without overflow. A part of `kTooLarge`, or of any other
/// negative size, makes the total `kTooLarge`, and so does a sum that does not fit.
class SizeSum {
 public:
  constexpr SizeSum() = default;
  constexpr explicit SizeSum(int size) { *this += size; }

  constexpr SizeSum& operator+=(int size) {
    // A negative int read as unsigned lies above every size that fits, and 2^32 such parts cannot overflow.
    bytes_ += static_cast<std::uint32_t>(size);
    return *this;
  }
  constexpr int Total() const { return SizeFrom(bytes_); }

 private:
  std::uint64_t bytes_ = 0;
};

/// The sum of two sizes, either of which may be `kTooLarge`.
constexpr int AddSizes(int a, int b) { return (SizeSum(a) += b).Total(); }

/// The stored size of a text of `length` bytes: the length in seven-bit groups (LEB128), then the bytes.
constexpr int TextSize(std::uint64_t length) {
  if (length >= kLargestArchive) return kTooLarge;
  std::uint64_t size = length + 1;
  for (std::uint64_t rest = length; rest >= 0x80; rest >>= 7) ++size;
  return SizeFrom(size);
}

}  // namespace tarv
