#pragma once

#include <exception>
#include <string_view>

#include "tarv/runtime/Text.h"

/// Receives the library's messages. The host implements it to show or log them.
class TARV_API IErrorHandler {
 public:
  virtual ~IErrorHandler() = default;
  virtual void ReportError(const Z_LStringW& message) = 0;
};

/// The handler that receives every message; never null.
TARV_API IErrorHandler* ZGetActiveErrorHandler();
/// Installs a handler, which stays the caller's, and answers the former one. Null restores the default,
/// which writes to standard error.
TARV_API IErrorHandler* ZSetActiveErrorHandler(IErrorHandler* handler);

/// Root of the library's exceptions. They signal a caller's mistake, never bad input.
class TARV_API Z_Exception : public std::exception {
 public:
  const char* what() const noexcept override;
};

/// An element or map entry was asked for by reference where there is none.
class TARV_API Z_NullPtrException : public Z_Exception {
 public:
  const char* what() const noexcept override;
};

// The library's own reporting. A host receives the messages through the `IErrorHandler` that it installs.
namespace tarv {

/// Sends a UTF-8 message to the active error handler, unless a `QuietReports` lives on the calling thread.
TARV_API void Report(std::string_view message);

/// While one lives, the messages of the calling thread go nowhere: for a trial whose failure its caller
/// reports in words of its own.
class TARV_API QuietReports {
 public:
  QuietReports();
  ~QuietReports();
  QuietReports(const QuietReports&) = delete;
  QuietReports& operator=(const QuietReports&) = delete;
};

/// Reports why an operation fails, and answers the false that it returns.
inline bool Refuse(std::string_view message) {
  Report(message);
  return false;
}

[[noreturn]] TARV_API void ThrowNullPtr();

/// The object behind a pointer; throws `Z_NullPtrException` when there is none.
template <class T>
T& Dereference(T* pointer) {
  if (pointer == nullptr) ThrowNullPtr();
  return *pointer;
}

}  // namespace tarv
