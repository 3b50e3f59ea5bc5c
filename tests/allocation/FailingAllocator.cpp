/*
 * Replaces the program's global `new` and `delete` so that a test can count allocations and make
 * chosen ones fail. The forms of `new` meet in `Allocate`, which asks `Fails` before it takes
 * memory; those of `delete` meet in `Release`. An `ArmedAllocator` resets the one shared `state`
 * and switches the counting on. `WatchFree` and `WasFreed` follow a single address through
 * `Release`, whether armed or not.
 */
#include "allocation/FailingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tarv::test {
namespace {

struct State {
  std::atomic<bool> armed = false;
  AllocationFaults faults;
  std::atomic<std::int64_t> allocations = 0;
  std::atomic<std::size_t> bytes = 0;
  std::atomic<bool> failed = false;
  std::atomic<const void*> watched = nullptr;
  std::atomic<bool> freed = false;
};

// `constinit` has the state ready before any dynamic initializer runs, since those may already
// call `new`.
constinit State state;

/// Whether this allocation is to fail, counting it when armed.
bool Fails(std::size_t size) {
  // Allocations made while disarmed are not counted, so `fail_nth` counts from the arming.
  if (!state.armed.load(std::memory_order_relaxed)) return false;
  const std::int64_t nth = state.allocations.fetch_add(1, std::memory_order_relaxed) + 1;
  state.bytes.fetch_add(size, std::memory_order_relaxed);
  // Either condition is enough to fail. With `fail_from_bytes` at 100'000, a request of 99'999
  // bytes passes unless it is the nth, and one of 100'000 fails whatever its number.
  if (nth != state.faults.fail_nth && size < state.faults.fail_from_bytes) return false;
  state.failed.store(true, std::memory_order_relaxed);
  return true;
}

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
  if (Fails(size)) return nullptr;
  // A request of no bytes still answers a pointer of its own.
  size = size == 0 ? 1 : size;
  // Memory from either branch is given back with `free`, so `Release` need not know which one
  // served.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* memory = nullptr;
  return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* memory = Allocate(size, alignment);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void Release(void* memory) noexcept {
  // Null is excluded because `watched` starts as null, and deleting a null pointer would otherwise
  // count as the watched free.
  if (memory != nullptr && memory == state.watched.load(std::memory_order_relaxed)) {
    state.freed.store(true, std::memory_order_relaxed);
  }
  std::free(memory);
}

}  // namespace

ArmedAllocator::ArmedAllocator(AllocationFaults faults) {
  state.faults = faults;
  state.allocations = 0;
  state.bytes = 0;
  state.failed = false;
  // Set last, because `Fails` uses the faults and counts once it sees this flag.
  state.armed = true;
}

// The counts stay readable after this.
void ArmedAllocator::Disarm() { state.armed = false; }

std::int64_t ArmedAllocator::Allocations() const { return state.allocations; }
std::size_t ArmedAllocator::BytesRequested() const { return state.bytes; }
bool ArmedAllocator::HasFailed() const { return state.failed; }

void WatchFree(const void* memory) {
  // Clears the mark that a previously watched address may have left.
  state.freed = false;
  state.watched = memory;
}

bool WasFreed() { return state.freed; }

}  // namespace tarv::test

using tarv::test::Allocate;
using tarv::test::AllocateOrThrow;
using tarv::test::Release;

constexpr std::size_t kPlain = alignof(std::max_align_t);

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The non-throwing forms hand on the null, and the new-expression then yields null without running
// a constructor.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Release(memory); }
