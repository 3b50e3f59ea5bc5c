// The byte form of a text. Most of an archive is short ASCII texts, so this is the library's hottest code.

#include <cstdint>
#include <cstring>

#include "tarv/runtime/Archive.h"
#include "tarv/runtime/Text.h"
#include "tarv/runtime/Utf8.h"

namespace {

constexpr unsigned kMoreFollows = 0x80;

bool IsAscii(std::string_view bytes) {
  std::uint64_t seen = 0;
  for (; bytes.size() >= sizeof seen; bytes.remove_prefix(sizeof seen)) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data(), sizeof word);
    seen |= word;
  }
  for (const char byte : bytes) seen |= static_cast<unsigned char>(byte);
  return (seen & 0x8080808080808080) == 0;
}

constexpr int kLongestLength = 5;

/// A LEB128 number of at most `kLongestLength` bytes.
bool ReadLength(Z_Archive& archive, std::int64_t& length) {
  length = 0;
  for (int shift = 0; shift < 7 * kLongestLength; shift += 7) {
    unsigned char byte = 0;
    if (!archive.Read(byte)) return false;
    length |= std::int64_t{byte & ~kMoreFollows} << shift;
    if ((byte & kMoreFollows) == 0) return true;
  }
  archive.Fail("the length of a text does not end", kLongestLength);
  return false;
}

}  // namespace

void Z_Archive::StoreLongText(std::string_view bytes) {
  if (!Admits(tarv::TextSize(bytes.size()))) return;
  std::size_t length = bytes.size();
  for (; length >= kMoreFollows; length >>= 7) StoreUByte(static_cast<unsigned char>(length | kMoreFollows));
  StoreUByte(static_cast<unsigned char>(length));
  // An empty view may have no data to copy from.
  if (bytes.empty()) return;
  if (std::byte* out = Claim(bytes.size())) std::memcpy(out, bytes.data(), bytes.size());
}

void Z_LStringW::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo*) const { archive.StoreText(bytes_); }

void Z_LStringW::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo*) {
  std::int64_t length = 0;
  std::span<const std::byte> taken;
  if (!ReadLength(archive, length) || !archive.Take(length, taken)) return;
  const std::string_view bytes(reinterpret_cast<const char*>(taken.data()), taken.size());
  if (IsAscii(bytes) || tarv::utf8::IsWellFormed(bytes)) {
    tarv::FailIfThrows(archive, [&] { bytes_ = bytes; });
  } else {
    archive.Fail("a text is not well-formed UTF-8", bytes.size());
  }
}
