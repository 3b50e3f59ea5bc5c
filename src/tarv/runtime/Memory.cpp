#include "tarv/runtime/Memory.h"

// Through the global allocator, so that a host which replaces it serves the library's objects too.
void* GetMemory(std::size_t bytes) noexcept { return ::operator new(bytes, std::nothrow); }

void ReleaseMemory(void* memory) noexcept { ::operator delete(memory); }
