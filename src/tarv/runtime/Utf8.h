#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The encoding inside every text: UTF-8, extended by the three-byte form of an unpaired surrogate.
/// A surrogate pair is always held as the one character that it stands for.
namespace tarv::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;
/// What `Next` answers for a byte that starts no character.
inline constexpr char32_t kMalformed = 0xFFFFFFFF;

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// Takes what follows the first byte of a character of several bytes off `bytes`.
char32_t Finish(unsigned char lead, std::string_view& bytes);

/// Takes the first character, or one malformed byte, off `bytes`, which must not be empty.
inline char32_t Next(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  return lead < 0x80 ? lead : Finish(lead, bytes);
}

/// Appends a character. A low surrogate joins a high one before it; what is no character is replaced.
void Append(std::string& bytes, char32_t character);

bool IsWellFormed(std::string_view bytes);

/// The number of characters in well-formed bytes.
int Length(std::string_view bytes);

/// The offset of the character at `position`; the size when there are fewer characters.
std::size_t Offset(std::string_view bytes, int position);

}  // namespace tarv::utf8
