#include "tarv/runtime/Memory.h"

// Through the global allocator, so that a host which replaces it serves the library's objects too. (Its
// throwing form with a handler here is one call fewer than the form that answers null.)
void* GetMemory(std::size_t bytes) noexcept {
  try {
    return ::operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void ReleaseMemory(void* memory) noexcept { ::operator delete(memory); }
