#pragma once

#include <cstddef>
#include <new>

#include "tarv/runtime/Export.h"

/// The allocator behind every object of the library: the global `operator new`, so that a host which replaces
/// that serves the library too. Answers null when no memory is left, which is when `operator new` throws
/// `std::bad_alloc`. A host's new-handler must, as the standard asks of one, free memory, throw
/// `std::bad_alloc` (or a class derived from it) or end the program: any other exception out of it ends the
/// program through `std::terminate` here.
TARV_API void* GetMemory(std::size_t bytes) noexcept;
/// Gives back what `GetMemory` answered; null is allowed.
TARV_API void ReleaseMemory(void* memory) noexcept;

namespace tarv {

/// Makes `new` and `delete` of a class use the library's allocator, so that an object may be made on one
/// side of the library's boundary and deleted on the other. `new` answers null when no memory is left; the
/// library's own operations turn that into `std::bad_alloc`, through `Required`.
class TARV_API Allocated {
 public:
#if defined(_WIN32) || !defined(__cpp_exceptions)
  static void* operator new(std::size_t bytes) noexcept { return GetMemory(bytes); }
#else
  // What `GetMemory` does, inlined: outside Windows, library and host share the one global allocator anyway,
  // and an object is made without a call through the library.
  static void* operator new(std::size_t bytes) noexcept {
    try {
      return ::operator new(bytes);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
#endif
  // Always through the library, which compilers would otherwise take for a mismatch with the `new` above.
  static void operator delete(void* memory) noexcept { ReleaseMemory(memory); }
};

/// For a new object that the caller cannot do without: fails as the standard containers do.
template <class T>
T* Required(T* created) {
  if (created == nullptr) throw std::bad_alloc();
  return created;
}

}  // namespace tarv
