#pragma once

#include <limits>
#include <memory>
#include <tuple>

#include "tarv/foundation/SetAside.h"
#include "tarv/runtime/ByteForms.h"
#include "tarv/runtime/Errors.h"
#include "tarv/runtime/ValueArray.h"
#include "tarv/runtime/VersionReport.h"

// The kinds of member that records hold besides plain values. They are the library's own: a host reaches them
// only through the accessors of the records that hold them.
namespace tarv {

/// An array whose first `kNamed` slots have names of their own. It grows with empty values to any index that
/// is used, even for reading. A negative index reads as empty and is never written.
template <class T, int kNamed>
class Slots {
 public:
  using Array = Z_ScalarObjArray<T>;

  Slots() { values_.SetAnzahlTo(kNamed); }

  static constexpr int NamedCount() { return kNamed; }

  T Get(int index) const { return Reach(index) ? values_[index] : T(); }
  /// By value, since growing may move what a reference points at.
  void Set(int index, T value) {
    if (Reach(index)) values_[index] = std::move(value);
  }
  /// The array as it stands, whatever its length, in the form that `operator=` takes.
  const Array& Values() const { return values_; }
  /// Takes the array as it is, whatever its length.
  Slots& operator=(const Array& values) {
    values_ = values;
    return *this;
  }

  int ArchiveSize(Z_ArchiveInfo* info) const { return values_.ArchiveSize(info); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
    values_.StoreToArchive(archive, info);
  }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { values_.LoadFromArchive(archive, info); }

 private:
  bool Reach(int index) const {
    if (index >= values_.Anzahl() && index < std::numeric_limits<int>::max()) values_.SetAnzahlTo(index + 1);
    return values_.HasIndex(index);
  }

  mutable Array values_;
};

/// A sub-list or map that the host may replace by one of its own. Never null. (Without such a setter, a
/// record simply has the list as a member.)
template <class T>
class Owned {
 public:
  Owned() : Owned(new T) {}
  explicit Owned(T* initial) : object_(Required(initial)) {}

  T* Get() const { return object_.get(); }
  T& operator*() const { return *object_; }
  T* operator->() const { return object_.get(); }

  /// Owns `object` from now on, or a new empty one for null. The former one becomes the caller's.
  void Adopt(T* object) {
    if (object == nullptr) object = Required(new T);
    static_cast<void>(object_.release());
    object_.reset(object);
  }

 private:
  std::unique_ptr<T> object_;
};

/// Lets `read(archive)` read a blob from its start, without disturbing those who share it. A blob of no bytes
/// counts as none, and is not read. False when the blob is damaged, or cut short.
template <class Reader>
bool ReadBlob(const Blob& blob, Reader read) {
  if (IsCutShort(blob)) [[unlikely]]
    return RefuseCutShortBlob();
  if (blob.IsNull() || blob->Bufsize() == 0) return true;
  Z_Archive reader = Z_Archive::ReaderOf(*blob);
  Loading(reader, [&]() TARV_FOLD { read(reader); });
  return !reader.HasFailed();
}

/// A blob that mirrors other members of its record. Those are the working form; the two agree only right
/// after packing or unpacking.
///
/// The blob is *pending* while it holds a handle that was given to it and has not been unpacked, or whose
/// bytes changed in place since. It remembers the archives that it packed, unpacked or checked by their
/// marks, which keep nothing alive and no longer match once the bytes change.
class TARV_API PackedBlob {
 public:
  Blob& Handle() const { return handle_; }
  /// Shares the handle without unpacking it.
  PackedBlob& operator=(const Blob& handle) {
    handle_ = handle;
    return *this;
  }

  /// Whether the handle is set, and its bytes are not those last packed or unpacked.
  bool IsPending() const { return !handle_.IsNull() && !handle_->IsMarked(settled_); }

  /// Replaces the handle by a new archive of `size` bytes, which `write(archive)` fills. Whoever shares the
  /// former archive keeps it unchanged.
  /// What does not fit into an archive is refused before any of it is written, and leaves the blob cut short.
  template <class Writer>
  void Pack(int size, Writer write) const {
    const Blob packed(Required(new Z_Archive(size)));
    if (packed->Admits(size)) write(*packed);
    handle_ = packed;
    settled_ = reads_back_ = packed->Mark();
  }

  /// Unpacks into the members that the blob mirrors: `clear()` prepares them, then `ReadBlob` with
  /// `read(archive)`. Both move each member that they replace into `aside` first. After that the blob is no
  /// longer pending, unless it is damaged.
  ///
  /// An exception from either, of an allocation or of a host's error handler, gives the members back what
  /// they held, the very rows of their lists, and leaves the blob as pending as it was, so that no later
  /// packing writes a half-read form over it. Otherwise the caller's `aside` lets go of the former content.
  template <class Aside, class Clear, class Reader>
  bool Unpack(Aside& aside, Clear clear, Reader read) const {
    const Blob held = handle_;
    bool read_whole = false;
    try {
      clear();
      read_whole = ReadBlob(held, read);
    } catch (...) {
      aside.PutBack();
      throw;
    }
    if (read_whole && !held.IsNull()) settled_ = reads_back_ = held->Mark();
    return read_whole;
  }

  /// Whether the handle is known to read back: it is null, or its bytes are those last packed, unpacked or
  /// checked. One test, for every store and export of a settled blob.
  TARV_FOLD bool IsKnownToReadBack() const { return handle_.IsNull() || handle_->IsMarked(reads_back_); }

  /// Whether the handle may be written, since it reads back. One that is not known to is read by
  /// `read(archive)`, which must leave the record alone, once for its bytes and without reports. It stays
  /// pending either way.
  template <class Reader>
  TARV_FOLD bool ReadsBack(Reader read) const {
    if (IsKnownToReadBack()) [[likely]]
      return true;
    return Check(read);
  }

  int ArchiveSize(Z_ArchiveInfo* info) const { return SizeOf(handle_, info); }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const { Store(archive, handle_, info); }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) { Load(archive, handle_, info); }

 private:
  template <class Reader>
  [[gnu::cold, gnu::noinline]] bool Check(Reader read) const {
    const Blob held = handle_;
    const std::uint64_t mark = held->Mark();
    {
      const QuietReports quiet;
      if (!ReadBlob(held, read)) return false;
    }
    reads_back_ = mark;
    return true;
  }

  /// A mark that no archive bears.
  static constexpr std::uint64_t kNoMark = 0;

  // Sizing and exporting are const, and pack.
  mutable Blob handle_;
  /// The mark of the bytes last packed or unpacked.
  mutable std::uint64_t settled_ = kNoMark;
  /// The mark of the bytes last found to read back, also when they were only checked.
  mutable std::uint64_t reads_back_ = kNoMark;
};

}  // namespace tarv
