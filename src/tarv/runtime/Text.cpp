/*
 * Builds, searches, cuts and compares texts by walking their UTF-8 bytes with `utf8::Next` and
 * writing characters with `utf8::Append`. Callers count in characters, so `Find` and `Mid` scan
 * from the front to turn positions into byte offsets. Text from outside passes through `Append`,
 * which joins surrogate halves and replaces what is no character; pieces of an existing text are
 * copied as they are.
 */
#include "tarv/runtime/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

#include "tarv/runtime/LetterCase.h"
#include "tarv/runtime/Utf8.h"

namespace utf8 = tarv::utf8;

Z_LStringW::Z_LStringW(const wchar_t* text) : Z_LStringW(std::wstring_view(text != nullptr ? text : L"")) {}

Z_LStringW::Z_LStringW(std::wstring_view text) {
  bytes_.reserve(text.size());
  // Sixteen-bit units arrive one by one, and `Append` joins the two halves of a pair.
  for (const wchar_t unit : text) utf8::Append(bytes_, static_cast<std::make_unsigned_t<wchar_t>>(unit));
}

// Checks nothing: the bytes must already be well-formed, as a piece cut between two characters is.
Z_LStringW Z_LStringW::FromWellFormed(std::string_view bytes) {
  Z_LStringW text;
  text.bytes_ = bytes;
  return text;
}

Z_LStringW Z_LStringW::FromUtf8(std::string_view bytes) {
  Z_LStringW text;
  text.bytes_.reserve(bytes.size());
  while (!bytes.empty()) utf8::Append(text.bytes_, utf8::Next(bytes));
  return text;
}

std::wstring Z_LStringW::ToWide() const {
  std::wstring wide;
  for (std::string_view rest = bytes_; !rest.empty();) {
    char32_t character = utf8::Next(rest);
    // A 16-bit `wchar_t` needs two units here: U+1F600 becomes 0xD83D and 0xDE00.
    if (sizeof(wchar_t) == 2 && character >= 0x10000) {
      wide.push_back(static_cast<wchar_t>(0xD800 + ((character - 0x10000) >> 10)));
      character = 0xDC00 + (character & 0x3FF);
    }
    wide.push_back(static_cast<wchar_t>(character));
  }
  return wide;
}

int Z_LStringW::Length() const { return utf8::Length(bytes_); }

Z_LStringW& Z_LStringW::MapCharacters(char32_t (*map)(char32_t)) {
  // A mapped character may need another number of bytes, so the result is built apart from the
  // source.
  std::string mapped;
  mapped.reserve(bytes_.size());
  for (std::string_view rest = bytes_; !rest.empty();) utf8::Append(mapped, map(utf8::Next(rest)));
  bytes_ = std::move(mapped);
  return *this;
}

Z_LStringW& Z_LStringW::MakeLower() { return MapCharacters(tarv::ToLower); }

Z_LStringW& Z_LStringW::MakeUpper() { return MapCharacters(tarv::ToUpper); }

int Z_LStringW::Find(const Z_LStringW& part, int start) const {
  // A byte search suffices, because a well-formed part starts with a lead byte and so matches only
  // where a character starts.
  const std::size_t found = bytes_.find(part.bytes_, utf8::Offset(bytes_, start));
  return found == std::string::npos ? -1 : utf8::Length(std::string_view(bytes_).substr(0, found));
}

Z_LStringW Z_LStringW::Mid(int start) const { return Mid(start, std::numeric_limits<int>::max()); }

Z_LStringW Z_LStringW::Mid(int start, int count) const {
  const std::string_view rest = std::string_view(bytes_).substr(utf8::Offset(bytes_, start));
  return FromWellFormed(rest.substr(0, utf8::Offset(rest, count)));
}

// A count above the length makes the start negative, which `Offset` treats as 0, so the whole text
// results.
Z_LStringW Z_LStringW::Right(int count) const { return Mid(Length() - std::max(count, 0)); }

int Z_LStringW::Compare(const Z_LStringW& other) const {
  // The bytes compare as unsigned, which in UTF-8 is the order of the code points.
  return std::clamp(bytes_.compare(other.bytes_), -1, 1);
}

int Z_LStringW::CompareNoCase(const Z_LStringW& other) const {
  std::string_view left = bytes_;
  std::string_view right = other.bytes_;
  while (!left.empty() && !right.empty()) {
    const char32_t a = utf8::Next(left);
    const char32_t b = utf8::Next(right);
    if (a == b) continue;
    const auto order = tarv::FoldCase(a) <=> tarv::FoldCase(b);
    if (order != 0) return order < 0 ? -1 : 1;
  }
  // At least one side is used up here: the longer text comes last, and two used-up sides give 0.
  return right.empty() - left.empty();
}

Z_LStringW& Z_LStringW::operator+=(const Z_LStringW& tail) {
  if (tail.IsEmpty()) return *this;
  // Appending may move the buffer that `rest` would still view, so a text is added to itself by
  // way of a copy.
  if (&tail == this) return *this += Z_LStringW(tail);
  // The first character may be the second half of a surrogate pair.
  std::string_view rest = tail.bytes_;
  utf8::Append(bytes_, utf8::Next(rest));
  bytes_ += rest;
  return *this;
}

Z_LStringW MakeString(int number) { return Z_LStringW::FromUtf8(std::to_string(number)); }

Z_LStringW MakeString(double number, int decimals, bool keep_zeros) {
  decimals = std::max(decimals, 0);
  // The largest double has `max_exponent10` + 1 digits before the point; the sign and the point
  // make it + 3.
  constexpr std::size_t kSignDigitsAndPoint = std::numeric_limits<double>::max_exponent10 + 3;
  std::string digits(kSignDigitsAndPoint + decimals, '\0');
  char* const first = digits.data();
  digits.resize(std::to_chars(first, first + digits.size(), number, std::chars_format::fixed, decimals).ptr -
                first);

  // Without a point the zeros are part of the number, as in 100. With one, 2.500000 becomes 2.5,
  // and 3.000000 first 3. and then 3.
  if (!keep_zeros && digits.find('.') != std::string::npos) {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  // A small negative number can round to zero: -0.001 at two decimals gives -0.00, which loses its
  // sign here.
  const bool negative_zero = digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos;
  return Z_LStringW::FromUtf8(std::string_view(digits).substr(negative_zero ? 1 : 0));
}
