#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "tarv/runtime/Export.h"
#include "tarv/runtime/Sizes.h"

class Z_Archive;
class Z_ArchiveInfo;

/// A text: wide at the interface and UTF-8 inside, so that its bytes and its order are the same on every
/// platform. Positions and lengths count characters.
class TARV_API Z_LStringW {
 public:
  Z_LStringW() = default;
  /// Null gives the empty text.
  Z_LStringW(const wchar_t* text);
  Z_LStringW(std::wstring_view text);
  Z_LStringW(const std::wstring& text) : Z_LStringW(std::wstring_view(text)) {}

  /// Each byte that is not well-formed becomes U+FFFD.
  static Z_LStringW FromUtf8(std::string_view bytes);
  const std::string& ToUtf8() const& { return bytes_; }
  std::string ToUtf8() && { return std::move(bytes_); }
  std::wstring ToWide() const;

  bool IsEmpty() const { return bytes_.empty(); }
  int Length() const;
  /// Makes the text empty.
  void Empty() { bytes_.clear(); }

  /// Letter case covers Latin with its accented letters, Greek and Cyrillic, and ignores the locale.
  Z_LStringW& MakeLower();
  Z_LStringW& MakeUpper();

  /// The position of the first `part` at or after `start`; -1 when there is none.
  int Find(const Z_LStringW& part, int start = 0) const;
  int Find(wchar_t character, int start = 0) const { return Find(std::wstring_view(&character, 1), start); }
  /// The characters from `start` on, `count` of them at most.
  Z_LStringW Mid(int start) const;
  Z_LStringW Mid(int start, int count) const;
  /// The last `count` characters, or all when there are fewer.
  Z_LStringW Right(int count) const;

  /// -1, 0 or 1, in the order of the code points.
  int Compare(const Z_LStringW& other) const;
  int CompareNoCase(const Z_LStringW& other) const;

  Z_LStringW& operator+=(const Z_LStringW& tail);
  friend Z_LStringW operator+(Z_LStringW head, const Z_LStringW& tail) { return std::move(head += tail); }
  friend bool operator==(const Z_LStringW&, const Z_LStringW&) = default;
  friend std::strong_ordering operator<=>(const Z_LStringW&, const Z_LStringW&) = default;

  /// Archived as the number of bytes, seven bits at a time (LEB128), and the bytes.
  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return tarv::TextSize(bytes_.size()); }
  int GetArchiveSize() const { return ArchiveSize(); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const;
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr);

 private:
  static Z_LStringW FromWellFormed(std::string_view bytes);
  Z_LStringW& MapCharacters(char32_t (*map)(char32_t));

  std::string bytes_;
};

/// A number in decimal digits.
TARV_API Z_LStringW MakeString(int number);
/// A number rounded to `decimals` places after a point. Unless `keep_zeros`, trailing zeros are left out.
TARV_API Z_LStringW MakeString(double number, int decimals = 6, bool keep_zeros = false);
