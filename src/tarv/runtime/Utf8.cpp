/*
 * Decodes and encodes single characters, and checks and measures byte strings with the same steps.
 * `Next` handles ASCII itself and passes other lead bytes to `Finish`; `Append` is the counterpart
 * that writes. `Append` and `IsWellFormed` keep one rule together: a high surrogate is not
 * followed by a low one, because the pair is held as one four-byte character.
 */
#include "tarv/runtime/Utf8.h"

#include <algorithm>

namespace tarv::utf8 {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

constexpr bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Takes a high surrogate off the end of `bytes`; 0 when they end otherwise.
char32_t TakeTrailingHighSurrogate(std::string& bytes) {
  if (bytes.size() < 3) return 0;
  // A surrogate takes three bytes. If these three start inside another character, `Next` answers
  // no high surrogate.
  std::string_view tail = std::string_view(bytes).substr(bytes.size() - 3);
  const char32_t last = Next(tail);
  if (!IsHighSurrogate(last)) return 0;
  bytes.resize(bytes.size() - 3);
  return last;
}

}  // namespace

char32_t Finish(unsigned char lead, std::string_view& bytes) {
  const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || bytes.size() < more) return kMalformed;
  // The mask keeps the payload of the lead byte: five, four or three bits for one, two or three
  // more bytes.
  char32_t character = lead & (0x3F >> more);
  for (std::size_t i = 0; i < more; ++i) {
    if (!IsContinuation(bytes[i])) return kMalformed;
    character = character << 6 | (bytes[i] & 0x3F);
  }
  // Refuses overlong forms: 0xC0 0x80 decodes to 0, which is below 0x80, the first character of
  // two bytes.
  if (character < kFirstOfLength[more] || character > kLastCharacter) return kMalformed;
  // Bytes are taken only on success, so after a malformed lead the next call starts at the byte
  // right behind it.
  bytes.remove_prefix(more);
  return character;
}

void Append(std::string& bytes, char32_t character) {
  if (character < 0x80) return bytes.push_back(static_cast<char>(character));
  if (character > kLastCharacter) character = kReplacement;
  if (IsLowSurrogate(character)) {
    if (const char32_t high = TakeTrailingHighSurrogate(bytes)) {
      // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      character = 0x10000 + ((high - 0xD800) << 10) + (character - 0xDC00);
    }
  }
  int more = character >= kFirstOfLength[3] ? 3 : character >= kFirstOfLength[2] ? 2 : 1;
  // The shifted constant leaves the lead mark 0xC0, 0xE0 or 0xF0 in the low byte: U+20AC is
  // written as 0xE2 0x82 0xAC.
  bytes.push_back(static_cast<char>(0xFF80 >> more | character >> 6 * more));
  while (more-- > 0) bytes.push_back(static_cast<char>(0x80 | (character >> 6 * more & 0x3F)));
}

bool IsWellFormed(std::string_view bytes) {
  char32_t previous = 0;
  while (!bytes.empty()) {
    const char32_t character = Next(bytes);
    if (character == kMalformed || (IsHighSurrogate(previous) && IsLowSurrogate(character))) return false;
    previous = character;
  }
  return true;
}

int Length(std::string_view bytes) {
  return static_cast<int>(bytes.size() - std::count_if(bytes.begin(), bytes.end(), IsContinuation));
}

std::size_t Offset(std::string_view bytes, int position) {
  std::string_view rest = bytes;
  // A position of 0 or less gives offset 0. The cost grows with the position.
  for (; position > 0 && !rest.empty(); --position) Next(rest);
  return bytes.size() - rest.size();
}

}  // namespace tarv::utf8
