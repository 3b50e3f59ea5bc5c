/*
 * Implements the slow paths of a byte buffer that has one position for reading and writing. Writes
 * that fit are done inline in the header; the others come here to grow the buffer or be refused. A
 * failure sets the capacity to 0, so later writes come here too and are turned away without a
 * second report. A refused write also marks the archive as cut short, which outlasts `Reset`.
 * Nested archives are admitted whole before their first byte is written.
 */
#include "tarv/runtime/Archive.h"

#include <algorithm>
#include <string>

#include "tarv/runtime/VersionReport.h"

namespace {

/// "1 byte" or "`count` bytes", for the messages.
std::string ByteCount(std::int64_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

/// Its own bytes move and grow as they are claimed, so an archive stores a copy of itself, or of a view of
/// itself. Out of line, lest the copy weigh on every other nested store.
[[gnu::cold, gnu::noinline]] void StoreCopyOfItself(const Z_Archive& inner, Z_Archive& archive,
                                                    bool as_blob_field) {
  // The copy has a buffer of its own, so this second call passes the test for self-storage and
  // writes.
  archive.StoreNested(Z_Archive(inner), as_blob_field);
}

}  // namespace

Z_Archive::Z_Archive(int capacity) {
  if (capacity > 0) Grow(capacity);
}

Z_Archive::Z_Archive(std::span<const std::byte> bytes) {
  if (bytes.size() > tarv::kLargestArchive) {
    CutShort();
    tarv::Report("Z_Archive: " + std::to_string(bytes.size()) + " bytes are more than an archive holds (" +
                 std::to_string(tarv::kLargestArchive) + "), so none of them are taken");
    return;
  }
  if (bytes.empty()) return;
  // Exactly the room that the bytes take, as every blob that is loaded asks for it.
  buffer_ = std::make_unique_for_overwrite<std::byte[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), buffer_.get());
  data_ = buffer_.get();
  capacity_ = end_ = bytes.size();
}

Z_Archive::Z_Archive(const Z_Archive& other) : Z_Archive(other.Bytes()) {
  position_ = other.position_;
  failed_ = other.failed_;
  cut_short_ = other.cut_short_;
  // The delegated constructor gave the copy real room, which an inline write would use despite the
  // failure.
  if (failed_) capacity_ = 0;
}

Z_Archive::Z_Archive(Z_Archive&& other) noexcept
    : buffer_(std::move(other.buffer_)),
      data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      position_(std::exchange(other.position_, 0)),
      end_(std::exchange(other.end_, 0)),
      failed_(std::exchange(other.failed_, false)),
      cut_short_(std::exchange(other.cut_short_, false)) {
  other.Unmark();
}

// The argument is already a copy or a moved value, so self-assignment works and a failed
// allocation leaves this archive untouched.
Z_Archive& Z_Archive::operator=(Z_Archive other) noexcept {
  buffer_ = std::move(other.buffer_);
  data_ = other.data_;
  capacity_ = other.capacity_;
  position_ = other.position_;
  end_ = other.end_;
  failed_ = other.failed_;
  cut_short_ = other.cut_short_;
  Unmark();
  return *this;
}

// The reader borrows the bytes and has no buffer or capacity. A write to it therefore goes through
// `Grow`, which first copies the bytes into a buffer of its own and leaves the source alone.
Z_Archive Z_Archive::ReaderOf(const Z_Archive& source) {
  Z_Archive reader;
  reader.data_ = source.data_;
  reader.end_ = source.Size();
  return reader;
}

void Z_Archive::Reset() {
  // Must come before the position is cleared: after 10 bytes are written to a new archive, `end_`
  // is still 0 and only the position knows the size.
  end_ = Size();
  position_ = 0;
  failed_ = false;
}

std::byte* Z_Archive::ClaimBeyondCapacity(std::size_t count) {
  if (failed_) return nullptr;
  // Subtracting from the limit avoids the overflow that `position_ + count` could have.
  if (count > tarv::kLargestArchive - position_) {
    RefuseToGrow(static_cast<std::int64_t>(count));
    return nullptr;
  }
  Grow(count);
  return buffer_.get() + std::exchange(position_, position_ + count);
}

bool Z_Archive::Admits(int size) {
  if (failed_) return false;
  // The sign is tested before the cast, which would turn a negative size into a huge one.
  if (size >= 0 && static_cast<std::uint64_t>(size) <= tarv::kLargestArchive - position_) return true;
  RefuseToGrow(size);
  return false;
}

bool Z_Archive::AdmitsArchive(const Z_Archive& inner, int before) {
  if (!inner.cut_short_) return Admits(tarv::AddSizes(before, inner.ArchiveSize()));
  if (!failed_) RefuseToGrow(tarv::kTooLarge, true);
  return false;
}

void Z_Archive::RefuseUnreadableBlob() {
  if (failed_) return;
  // Read first, because `CutShort` moves the position to the end.
  const std::size_t at = position_;
  CutShort();
  tarv::Report("Z_Archive: a blob that cannot be read back is not stored at byte " + std::to_string(at));
}

void Z_Archive::RefuseToGrow(std::int64_t size, bool inner_cut_short) {
  const std::size_t at = position_;
  CutShort();
  const std::string where = " at byte " + std::to_string(at);
  if (inner_cut_short) {
    return tarv::Report("Z_Archive: an archive that is cut short already is not stored" + where +
                        ", since what it holds is incomplete");
  }
  const std::string what = size >= 0 ? ByteCount(size) : "an object whose size cannot be given";
  tarv::Report("Z_Archive: storing " + what + where + " would take the archive past " +
               std::to_string(tarv::kLargestArchive) + " bytes");
}

void Z_Archive::CutShort() {
  cut_short_ = true;
  Unmark();
  MarkFailed();
}

std::uint64_t Z_Archive::Mark() const {
  static std::atomic<std::uint64_t> last_mark = 0;
  std::uint64_t mark = mark_.load(std::memory_order_relaxed);
  if (mark != kUnmarked) return mark;
  // One counter serves all archives, so no two draw the same number; adding 1 makes the first mark
  // 1 and keeps 0 unused.
  const std::uint64_t fresh = last_mark.fetch_add(1, std::memory_order_relaxed) + 1;
  // Another thread that shares the archive may have marked it meanwhile: then both take its mark.
  return mark_.compare_exchange_strong(mark, fresh, std::memory_order_relaxed) ? fresh : mark;
}

// With capacity and position at 16, a claim of 4 gives max(20, 16, 32) = 32 bytes. `Size()`
// matters when writing before the end: a view of 100 bytes at position 0 needs 100, not 4, to keep
// its content.
void Z_Archive::Grow(std::size_t count) {
  // Doubling stops at the largest archive; what is asked for fits, as the caller has made sure.
  const std::size_t capacity =
      std::max({position_ + count, Size(), std::min<std::size_t>(2 * capacity_, tarv::kLargestArchive)});
  auto buffer = std::make_unique_for_overwrite<std::byte[]>(capacity);
  // Copies from `data_`, since a view's bytes lie in its source, and before the old buffer is
  // released.
  std::copy_n(data_, Size(), buffer.get());
  buffer_ = std::move(buffer);
  data_ = buffer_.get();
  capacity_ = capacity;
}

void Z_Archive::Fail(std::string_view what, std::size_t bytes_back) {
  if (failed_) return;
  const std::size_t at = position_ - bytes_back;
  const bool is_reader = data_ != buffer_.get();
  MarkFailed();
  tarv::Report("Z_Archive: damaged at byte " + std::to_string(at) + (is_reader ? " of a blob: " : ": ") +
               std::string(what));
}

void Z_Archive::MarkFailed() {
  failed_ = true;
  position_ = Size();
  // So that every write takes the slow way, which refuses it.
  capacity_ = 0;
}

void Z_Archive::FailToTake(std::int64_t count) {
  if (failed_) return;
  if (count < 0) return Fail("a length is negative (" + std::to_string(count) + ")");
  // `Size()` is never below the position, so this gives 0 after writing past `end_`, where `end_ -
  // position_` would wrap round.
  const std::size_t left = Size() - position_;
  Fail(ByteCount(count) + (count == 1 ? " is" : " are") + " needed, but " + std::to_string(left) +
       (left == 1 ? " is" : " are") + " left");
}

int Z_Archive::LoadCount() {
  const std::int32_t count = LoadInt32();
  // Steps back over the four bytes just read: a count at byte 20 leaves the position at 24 and is
  // reported at 20.
  if (count < 0) Fail("a count is negative (" + std::to_string(count) + ")", sizeof count);
  return failed_ ? 0 : count;
}

void Z_Archive::VersionError(const Z_LStringW& class_name, std::string_view file, int line, int found,
                             int min, int max) {
  // After a failed read the version is only a substitute zero, so it is not reported.
  if (!failed_) tarv::ReportVersion("archive", found, {class_name.ToUtf8(), file, line, min, max});
}

void Z_Archive::StoreToArchive(Z_Archive& outer, Z_ArchiveInfo*) const { outer.StoreNested(*this, false); }

void Z_Archive::StoreNested(const Z_Archive& inner, bool as_blob_field) {
  // The archive itself, or a view of it.
  if (&inner == this || (inner.data_ == data_ && data_ != nullptr)) [[unlikely]]
    return StoreCopyOfItself(inner, *this, as_blob_field);
  // A blob field's presence byte and size, then the length and the bytes: all in one claim, once admitted.
  constexpr int kFieldHead = 5;
  // For an inner archive of 100 bytes, a blob field takes 109: presence byte, size 104, length
  // 100, then the bytes. Without the field head it takes 104.
  const int before = as_blob_field ? kFieldHead : 0;
  if (!AdmitsArchive(inner, before)) return;
  const std::int32_t length = inner.Bufsize();
  // Cannot be null, since exactly this many bytes were admitted above.
  std::byte* at = Claim(before + sizeof length + inner.Size());
  if (as_blob_field) {
    const unsigned char present = 1;
    const std::int32_t nested_size = inner.ArchiveSize();
    CopyLittleEndian<sizeof present>(at, &present);
    CopyLittleEndian<sizeof nested_size>(at + sizeof present, &nested_size);
  }
  at += before;
  CopyLittleEndian<sizeof length>(at, &length);
  std::copy_n(inner.data_, inner.Size(), at + sizeof length);
}

void Z_Archive::LoadFromArchive(Z_Archive& outer, Z_ArchiveInfo*) {
  tarv::Loading(outer, [&]() TARV_FOLD {
    std::int32_t length = 0;
    if (!outer.Read(length)) return;
    if (length < 0) return outer.Fail("a length is negative (" + std::to_string(length) + ")", sizeof length);
    std::span<const std::byte> bytes;
    // `bytes` points into the outer archive, so the constructor copies them. Until they are all
    // there, this archive keeps its old content.
    if (outer.Take(length, bytes)) *this = Z_Archive(bytes);
  });
}

int tarv::LoadVersion(Z_Archive& archive, const VersionRange& known) {
  const int version = archive.LoadUByte();
  if (version < known.oldest || version > known.newest) {
    archive.VersionError(Z_LStringW::FromUtf8(known.class_name), known.file, known.line, version,
                         known.oldest, known.newest);
  }
  return version;
}
