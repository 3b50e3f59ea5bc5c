#pragma once

#include <cstddef>
#include <cstdint>

// The global operator new of this test program, which can be made to fail. It is disarmed by default, since
// the test framework allocates too.
namespace tarv::test {

/// Which allocations fail while the allocator is armed. Each one that fails throws `std::bad_alloc`, or
/// answers null where the caller asked for no exception.
struct AllocationFaults {
  /// The allocation that fails, counting from 1 at the arming; 0 for none. Those after it succeed again.
  std::int64_t fail_nth = 0;
  /// Every allocation of at least this many bytes fails.
  std::size_t fail_from_bytes = SIZE_MAX;
};

/// Arms the allocator for as long as it lives. Armings do not nest.
class ArmedAllocator {
 public:
  explicit ArmedAllocator(AllocationFaults faults = {});
  ~ArmedAllocator() { Disarm(); }
  ArmedAllocator(const ArmedAllocator&) = delete;
  ArmedAllocator& operator=(const ArmedAllocator&) = delete;

  /// Ends the arming early; the counts stay as they were.
  void Disarm();

  /// What was asked for since the arming, failed allocations included.
  std::int64_t Allocations() const;
  std::size_t BytesRequested() const;
  /// Whether any allocation failed.
  bool HasFailed() const;
};

/// Watches for `memory` to be given back, armed or not: for a test that expects an object to be deleted once
/// nothing refers to it. One address is watched at a time.
void WatchFree(const void* memory);
/// Whether the watched memory was given back since `WatchFree`.
bool WasFreed();

}  // namespace tarv::test
