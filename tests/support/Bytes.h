#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string_view>
#include <vector>

#include "tarv/runtime/Archive.h"

namespace tarv::test {

/// Stored bytes, built by hand without the library's own writers.
class Bytes {
 public:
  Bytes() = default;
  explicit Bytes(std::span<const std::byte> bytes) : bytes_(bytes.begin(), bytes.end()) {}
  explicit Bytes(const Z_Archive& archive) : Bytes(archive.Bytes()) {}

  Bytes& U8(int value) { return LittleEndian(value, 1); }
  Bytes& Bool(bool value) { return U8(value ? 1 : 0); }
  Bytes& I32(std::int32_t value) { return LittleEndian(value, 4); }
  /// Also an identifier, or an amount in ten-thousandths.
  Bytes& I64(std::int64_t value) { return LittleEndian(value, 8); }
  Bytes& F64(double value) { return I64(std::bit_cast<std::int64_t>(value)); }
  Bytes& Text(std::string_view utf8) {
    std::size_t length = utf8.size();
    for (; length > 127; length /= 128) U8(128 + length % 128);
    U8(static_cast<int>(length));
    for (const char byte : utf8) U8(byte);
    return *this;
  }
  Bytes& Raw(const Bytes& more) {
    bytes_.insert(bytes_.end(), more.bytes_.begin(), more.bytes_.end());
    return *this;
  }
  /// The head of a list: its version and its count.
  Bytes& List(int count) { return U8(1).I32(count); }
  /// A blob field that is present. An absent one is `Bool(false)`.
  Bytes& BlobField(const Bytes& content) {
    return Bool(true).I32(content.Size() + 4).I32(content.Size()).Raw(content);
  }

  int Size() const { return static_cast<int>(bytes_.size()); }
  Bytes First(int count) const { return Bytes(std::span(bytes_).first(count)); }
  /// With the first run of bytes that equals `old` replaced by `now`: for a stored form that no writer makes.
  /// Empty when there is no such run.
  Bytes Replaced(const Bytes& old, const Bytes& now) const {
    const auto found = std::search(bytes_.begin(), bytes_.end(), old.bytes_.begin(), old.bytes_.end());
    if (found == bytes_.end()) return {};
    Bytes replaced(std::span(bytes_.begin(), found));
    replaced.bytes_.insert(replaced.bytes_.end(), now.bytes_.begin(), now.bytes_.end());
    replaced.bytes_.insert(replaced.bytes_.end(), found + old.Size(), bytes_.end());
    return replaced;
  }
  Z_Archive ToArchive() const { return Z_Archive(bytes_); }
  Blob ToBlob() const { return new Z_Archive(bytes_); }

  bool operator==(const Bytes&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Bytes& bytes) {
    for (const std::byte byte : bytes.bytes_)
      out << std::hex << std::setw(2) << std::setfill('0') << int(byte) << ' ';
    return out << std::dec;
  }

 private:
  Bytes& LittleEndian(std::int64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::byte>(value >> 8 * i));
    return *this;
  }

  std::vector<std::byte> bytes_;
};

}  // namespace tarv::test
