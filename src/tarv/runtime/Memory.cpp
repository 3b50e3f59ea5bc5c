#include "tarv/runtime/Memory.h"

#include <cstdlib>

void* GetMemory(std::size_t bytes) noexcept { return std::malloc(bytes); }

void ReleaseMemory(void* memory) noexcept { std::free(memory); }
