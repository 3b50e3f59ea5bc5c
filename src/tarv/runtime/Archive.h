#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "tarv/runtime/Inline.h"
#include "tarv/runtime/Object.h"
#include "tarv/runtime/Sizes.h"

namespace tarv {
class ArchiveWriter;
class LoadScope;
}  // namespace tarv

/// What a host wants to pass along an archive operation. The library hands it on; it may be null.
class TARV_API Z_ArchiveInfo : public Z_Basis {};

/// A growing run of bytes with one position for writing and reading. Numbers are little-endian.
///
/// Reading never trusts the bytes. The first thing that is wrong sends one message to the error handler and
/// leaves the archive failed, and at its end, until `Reset`; further reads give zero, silently.
///
/// An archive holds `tarv::kLargestArchive` bytes at most. A write that would take it past that is refused
/// before anything of it is written: the archive fails with one message and is *cut short*, which it stays,
/// since what it holds is incomplete. A failed archive takes no more bytes until `Reset`.
class TARV_API Z_Archive final : public Z_RefBasis {
 public:
  Z_Archive() = default;
  /// Empty, with room for `capacity` bytes.
  explicit Z_Archive(int capacity);
  /// Holds a copy of `bytes` and stands ready to read them; cut short and empty when they are too many.
  explicit Z_Archive(std::span<const std::byte> bytes);
  Z_Archive(const Z_Archive& other);
  Z_Archive(Z_Archive&& other) noexcept;
  Z_Archive& operator=(Z_Archive other) noexcept;

  /// Reads the bytes of `source` from their start, without copying them or moving the position of `source`,
  /// which must stay unchanged meanwhile.
  static Z_Archive ReaderOf(const Z_Archive& source);

  std::span<const std::byte> Bytes() const { return {data_, Size()}; }
  /// The number of bytes held.
  int Bufsize() const { return static_cast<int>(Size()); }
  int CurrentSize() const { return Bufsize(); }
  int CurrentIdx() const { return static_cast<int>(position_); }
  bool HasFailed() const { return failed_; }
  /// Whether a write was refused, so that what the archive holds is incomplete. It stays so.
  bool IsCutShort() const { return cut_short_; }
  /// Goes back to the first byte and forgets a failure. The bytes stay, and so does being cut short.
  void Reset();

  void StoreUByte(unsigned char value) { Write(value); }
  void StoreBool(bool value) { Write(value); }
  void StoreInt32(std::int32_t value) { Write(value); }
  void StoreInt64(std::int64_t value) { Write(value); }
  void StoreDouble(double value) { Write(value); }

  unsigned char LoadUByte() { return ReadOrZero<unsigned char>(); }
  bool LoadBool() { return ReadOrZero<bool>(); }
  std::int32_t LoadInt32() { return ReadOrZero<std::int32_t>(); }
  std::int64_t LoadInt64() { return ReadOrZero<std::int64_t>(); }
  double LoadDouble() { return ReadOrZero<double>(); }
  /// Reads an int count of rows, entries or values. A negative one fails the archive and is reported at the
  /// count's first byte. Answers 0 when the archive has failed.
  int LoadCount();

  /// Reports a version outside `min` to `max`. That is not damage: reading goes on.
  void VersionError(const Z_LStringW& class_name, std::string_view file, int line, int found, int min,
                    int max);
  void VersionError(const Z_LStringW& class_name, const Z_LStringW& file, int line, int found, int min,
                    int max) {
    VersionError(class_name, file.ToUtf8(), line, found, min, max);
  }

  /// Inside another archive: the number of bytes as an int, then all of them. An archive that is cut short
  /// answers `tarv::kTooLarge`, and storing it fails the other archive.
  int ArchiveSize(Z_ArchiveInfo* = nullptr) const override {
    return cut_short_ ? tarv::kTooLarge : tarv::SizeFrom(4 + Size());
  }
  void StoreToArchive(Z_Archive& outer, Z_ArchiveInfo* = nullptr) const override;
  void LoadFromArchive(Z_Archive& outer, Z_ArchiveInfo* = nullptr) override;
  bool IsArchiveStorable() const override { return true; }

  // What the byte forms are built from.

  /// Whether `count` more bytes can be written without growing. A failed archive has no room.
  bool HasRoomFor(std::size_t count) const {
    return position_ <= capacity_ && count <= capacity_ - position_;
  }

  /// Moves past the next `count` bytes and answers them for the caller to fill. Null when the archive has
  /// failed, or when they would take it past `kLargestArchive` bytes, which fails it.
  std::byte* Claim(std::size_t count) {
    Unmark();
    if (!HasRoomFor(count)) [[unlikely]]
      return ClaimBeyondCapacity(count);
    return buffer_.get() + std::exchange(position_, position_ + count);
  }

  /// Whether `size` more bytes, a size that may be `tarv::kTooLarge`, would fit. If not, the archive fails as
  /// for a refused write. For a writer that must not begin what cannot be finished.
  bool Admits(int size);
  /// The same for `inner` as an archive inside this one, behind `before` bytes of its field. One that is cut
  /// short is refused as such.
  bool AdmitsArchive(const Z_Archive& inner, int before = 0);
  /// Writes `inner` as an archive inside this one: behind the presence byte and the size of a blob field when
  /// `as_blob_field`. What does not fit is refused whole, as by `AdmitsArchive`. When `inner` is this
  /// archive or a view of it (`ReaderOf`), what it held before is written.
  void StoreNested(const Z_Archive& inner, bool as_blob_field);
  /// Fails the archive and cuts it short in place of a blob that cannot be read back, so that nothing is
  /// written that no reader takes back. Reported unless the archive has failed already.
  void RefuseUnreadableBlob();

  /// Moves past the next `count` bytes and answers them in `bytes`; fails when they are not there.
  bool Take(std::int64_t count, std::span<const std::byte>& bytes) {
    if (failed_ || count < 0 || count > BytesLeft()) {
      FailToTake(count);
      return false;
    }
    bytes = {data_ + position_, static_cast<std::size_t>(count)};
    position_ += bytes.size();
    return true;
  }

  template <class Number>
  void Write(Number value);
  /// A text in its byte form: its length in seven-bit groups (LEB128), then its bytes.
  void StoreText(std::string_view bytes);

  /// On failure `value` stays as it is.
  template <class Number>
  bool Read(Number& value) {
    static_assert(std::is_arithmetic_v<Number>);
    std::span<const std::byte> bytes;
    if (!Take(sizeof value, bytes)) return false;
    if (std::is_same_v<Number, bool> && bytes[0] > std::byte{1}) {
      Fail("a bool is neither 0 nor 1", 1);
      return false;
    }
    CopyLittleEndian<sizeof value>(&value, bytes.data());
    return true;
  }

  /// A number for the bytes as they are now, for whoever wants to know later that they are still the same
  /// without holding the archive: `IsMarked` answers true for it until the archive's next write, claim or
  /// assignment, or until an `ArchiveWriter` on it closes or hands it on. No other archive, nor this one
  /// after such a change, ever answers the same number, and none answers 0.
  ///
  /// Changes made past the archive are not seen: bytes written through a pointer that `Claim` answered
  /// before the mark, by a writer left open across it, or in the source of a `ReaderOf` view. A record that
  /// holds the archive would then store it unchecked. So finish such writes and close the writer before a
  /// record holding the archive next stores, exports or compares, and leave the source of a view alone.
  std::uint64_t Mark() const;
  bool IsMarked(std::uint64_t mark) const { return mark_.load(std::memory_order_relaxed) == mark; }

  /// Puts the archive into the failed state and reports `what` is wrong, `bytes_back` before the position.
  void Fail(std::string_view what, std::size_t bytes_back = 0);
  /// The same for damage that has been reported already, as that inside a blob.
  void MarkFailed();

 private:
  friend class tarv::ArchiveWriter;

  void StoreLongText(std::string_view bytes);

  template <std::size_t kCount>
  static void CopyLittleEndian(void* to, const void* from) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(to, from, kCount);
    } else {
      for (std::size_t i = 0; i < kCount; ++i) {
        static_cast<std::byte*>(to)[i] = static_cast<const std::byte*>(from)[kCount - 1 - i];
      }
    }
  }

  template <class Number>
  Number ReadOrZero() {
    Number value{};
    Read(value);
    return value;
  }

  std::size_t Size() const { return position_ > end_ ? position_ : end_; }
  /// Negative after writing past `end_`.
  std::int64_t BytesLeft() const {
    return static_cast<std::int64_t>(end_) - static_cast<std::int64_t>(position_);
  }
  std::byte* ClaimBeyondCapacity(std::size_t count);
  void Grow(std::size_t count);
  void FailToTake(std::int64_t count);
  /// Fails and cuts the archive short, for a write of `size` bytes, or of `kTooLarge`, that does not fit, or
  /// for an archive that is cut short itself. It marks first and reports then, should the report throw.
  void RefuseToGrow(std::int64_t size, bool inner_cut_short = false);
  /// Fails the archive for good, since what it holds is incomplete. Callers report only after this.
  void CutShort();
  /// Forgets the mark, as the bytes may change.
  void Unmark() { mark_.store(kUnmarked, std::memory_order_relaxed); }

  /// What an archive answers to `IsMarked` before `Mark` or after a change: no mark is ever this.
  static constexpr std::uint64_t kUnmarked = UINT64_MAX;

  std::unique_ptr<std::byte[]> buffer_;
  /// The bytes of `buffer_`, or in a `ReaderOf` those of its source.
  const std::byte* data_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t position_ = 0;
  /// The size at the last `Reset`. Writing moves only the position.
  std::size_t end_ = 0;
  bool failed_ = false;
  bool cut_short_ = false;
  /// Whether a load is reading the archive. Neither copies nor moves take it along.
  bool in_load_ = false;
  friend class tarv::LoadScope;
  /// Atomic, since copies of records in several threads may share the archive and mark it.
  mutable std::atomic<std::uint64_t> mark_ = kUnmarked;
};

namespace tarv {

/// Writes into an archive while holding its position in registers, for the walk over a record's fields: the
/// archive's own members are written back only when the writer goes, or hands the archive to other code.
///
/// Each write that fits into the room already there is a few instructions; any other takes the archive's own
/// way, which grows it or refuses.
class ArchiveWriter {
 public:
  TARV_FOLD explicit ArchiveWriter(Z_Archive& archive) : archive_(archive) { Open(); }
  TARV_FOLD ~ArchiveWriter() { Close(); }
  ArchiveWriter(const ArchiveWriter&) = delete;
  ArchiveWriter& operator=(const ArchiveWriter&) = delete;

  template <class Number>
  TARV_FOLD void Write(Number value) {
    static_assert(std::is_arithmetic_v<Number>);
    if (Room() >= static_cast<std::ptrdiff_t>(sizeof value)) [[likely]] {
      Z_Archive::CopyLittleEndian<sizeof value>(at_, &value);
      at_ += sizeof value;
      return;
    }
    Through([&](Z_Archive& archive) {
      if (std::byte* bytes = archive.Claim(sizeof value))
        Z_Archive::CopyLittleEndian<sizeof value>(bytes, &value);
    });
  }
  TARV_FOLD void StoreUByte(unsigned char value) { Write(value); }
  TARV_FOLD void StoreBool(bool value) { Write(value); }
  TARV_FOLD void StoreInt32(std::int32_t value) { Write(value); }
  TARV_FOLD void StoreInt64(std::int64_t value) { Write(value); }
  TARV_FOLD void StoreDouble(double value) { Write(value); }

  /// One of fewer than 128 bytes, which is nearly every text, is written without a call.
  TARV_FOLD void StoreText(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size < kMoreFollows && Room() > static_cast<std::ptrdiff_t>(size)) [[likely]] {
      *at_ = static_cast<std::byte>(size);
      CopyShort(at_ + 1, bytes.data(), size);
      at_ += 1 + size;
      return;
    }
    Through([&](Z_Archive& archive) { archive.StoreLongText(bytes); });
  }

  /// Whether the writer writes into `archive`.
  bool Writes(const Z_Archive& archive) const { return &archive == &archive_; }

  /// `Z_Archive::RefuseUnreadableBlob`, in place of a blob field.
  void RefuseUnreadableBlob() {
    Through([](Z_Archive& archive) { archive.RefuseUnreadableBlob(); });
  }

  /// Lets `write(archive)` write through the archive itself. Should it throw, the archive keeps the position
  /// that it left there: the writer holds none until it opens again, since the buffer may have moved.
  template <class Writer>
  TARV_FOLD void Through(Writer write) {
    Close();
    at_ = limit_ = nullptr;
    write(archive_);
    Open();
  }

 private:
  static constexpr std::size_t kMoreFollows = 0x80;

  /// Copies fewer than 128 bytes as two moves of a fixed width that may overlap, which is faster than a call.
  TARV_FOLD static void CopyShort(std::byte* to, const char* from, std::size_t size) {
    if (size >= 64) return CopyEnds<64>(to, from, size);
    if (size >= 32) return CopyEnds<32>(to, from, size);
    if (size >= 16) return CopyEnds<16>(to, from, size);
    if (size >= 8) return CopyEnds<8>(to, from, size);
    if (size >= 4) return CopyEnds<4>(to, from, size);
    if (size >= 2) return CopyEnds<2>(to, from, size);
    if (size >= 1) return CopyEnds<1>(to, from, size);
  }
  /// Copies `kWidth` to twice `kWidth` bytes.
  template <std::size_t kWidth>
  TARV_FOLD static void CopyEnds(std::byte* to, const char* from, std::size_t size) {
    std::memcpy(to, from, kWidth);
    std::memcpy(to + size - kWidth, from + size - kWidth, kWidth);
  }

  /// Negative when the archive has failed, which leaves it no room.
  TARV_FOLD std::ptrdiff_t Room() const { return limit_ - at_; }

  TARV_FOLD void Open() {
    std::byte* buffer = archive_.buffer_.get();
    at_ = buffer != nullptr ? buffer + archive_.position_ : nullptr;
    limit_ = buffer != nullptr ? buffer + archive_.capacity_ : nullptr;
  }
  /// The bytes may have changed since the writer opened.
  TARV_FOLD void Close() {
    if (at_ != nullptr) archive_.position_ = static_cast<std::size_t>(at_ - archive_.buffer_.get());
    archive_.Unmark();
  }

  Z_Archive& archive_;
  std::byte* at_;
  std::byte* limit_;
};

/// A field's worth of bytes that copies of a record share; null when there is none.
using Blob = Z_RefBasis_SC<Z_Archive>;

/// The versions of a stored form that a reader knows, and how it names itself when it meets another.
struct VersionRange {
  std::string_view class_name;
  std::string_view file;
  int line = 0;
  int oldest = 1;
  int newest = 1;
};

/// Reads a version byte and reports one outside `known`.
TARV_API int LoadVersion(Z_Archive& archive, const VersionRange& known);

/// Answers what `read()` answers, a read from `archive` that may throw, of an allocation or of a host's error
/// handler. One that does has not read its object whole, and leaves the archive failed, without a report,
/// since that is no damage of the bytes. (The catch costs nothing until something throws.)
template <class Read>
inline TARV_FOLD decltype(auto) FailIfThrows(Z_Archive& archive, Read read) {
  try {
    return read();
  } catch (...) {
    archive.MarkFailed();
    throw;
  }
}

}  // namespace tarv

template <class Number>
inline TARV_FOLD void Z_Archive::Write(Number value) {
  tarv::ArchiveWriter(*this).Write(value);
}

inline TARV_FOLD void Z_Archive::StoreText(std::string_view bytes) {
  tarv::ArchiveWriter(*this).StoreText(bytes);
}
