/*
 * Checks that what a fuzz target has read stays the same when it is stored and read again, and
 * that the work took memory in proportion to the input. Allocator hooks keep a running total and
 * its peak for each thread; a Run resets both when it starts and judges the peak when it ends.
 * RequireStable compares stored bytes, not objects, so the classes need no equality of their own.
 * A failed check aborts the process.
 */
#include "Checks.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "TreeCodec.h"

namespace tarv::fuzz {
namespace {

// An empty row is a few bytes of input, and becomes a whole record with its exchange values, several times
// over.
constexpr std::int64_t kBytesForAnyInput = 1 << 20;
// An input of 100 bytes may reach a peak of 1,048,576 + 500,000 = 1,548,576 bytes.
constexpr std::int64_t kBytesPerInputByte = 5000;

// Signed, because blocks from before a Run may be freed during it, which can take the total below
// zero.
thread_local std::int64_t bytes_in_use = 0;
thread_local std::int64_t most_bytes_in_use = 0;

[[maybe_unused]] const int kHooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t size) {
      most_bytes_in_use = std::max(most_bytes_in_use, bytes_in_use += size);
    },
    [](const volatile void* memory) {
      // The size may be asked only for a block that the sanitizer's allocator owns.
      if (__sanitizer_get_ownership(memory)) bytes_in_use -= __sanitizer_get_allocated_size(memory);
    });

bool SameBytes(const Z_Archive& a, const Z_Archive& b) { return std::ranges::equal(a.Bytes(), b.Bytes()); }

Z_Archive Exported(const test::ContainerClass& the, const Z_Basis& container, Z_ExchangeItemClass& item) {
  Require(the.to_item(container, &item), the.name, "the export fails");
  Z_Archive bytes;
  Encode(item, bytes);
  return bytes;
}

}  // namespace

void Require(bool holds, const std::string& class_name, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s: %s\n", class_name.c_str(), what);
  std::abort();
}

Z_Archive Stored(const Z_Basis& container) {
  const int size = container.ArchiveSize(nullptr);
  Z_Archive archive(size);
  container.StoreToArchive(archive, nullptr);
  Require(archive.Bufsize() == size, container.ClassString().ToUtf8(),
          "the size is not the number of bytes written");
  archive.Reset();
  return archive;
}

Run::Run(const std::uint8_t* data, std::size_t size) : input_(std::as_bytes(std::span(data, size))) {
  bytes_in_use = most_bytes_in_use = 0;
}

Run::~Run() {
  Require(most_bytes_in_use <= kBytesForAnyInput + kBytesPerInputByte * input_.Bufsize(), "memory",
          "out of proportion to the input");
}

// Reported() takes the waiting messages away, so callers have to call it first, or an older
// message fails the checks here.
void Run::RequireStable(const test::ContainerClass& the, const Z_Basis& container) {
  if (the.is_archived) {
    Z_Archive stored = Stored(container);
    const auto again = the.create();
    again->LoadFromArchive(stored, nullptr);
    Require(!Reported() && stored.CurrentIdx() == stored.Bufsize(), the.name,
            "its own archive does not load");
    Require(SameBytes(Stored(*again), stored), the.name, "its archive loads to other content");
  }
  if (the.to_item != nullptr) {
    // Encode writes only the children, so the different names of the two roots do not enter the
    // comparison.
    Z_ExchangeItemClass item(L"first"), second_item(L"second");
    const Z_Archive exported = Exported(the, container, item);
    const auto again = the.create();
    Require(the.from_item(*again, &item) && !Reported(), the.name, "its own export does not import");
    Require(SameBytes(Exported(the, *again, second_item), exported), the.name,
            "its export imports to other content");
  }
}

void Run::Decode(const test::ContainerClass& the, Z_Basis& container) {
  for (const test::RecordClass& record : test::AllRecords()) {
    // The match by name is what justifies the casts below.
    if (!record.decode || record.list.name != the.name) continue;
    for (ITarvDataObject& each : static_cast<ITarvDataObjectListe&>(container))
      record.decode(static_cast<RecordBase&>(each));
  }
}

}  // namespace tarv::fuzz
