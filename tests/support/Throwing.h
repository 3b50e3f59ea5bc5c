#pragma once

#include <stdexcept>

#include "tarv/runtime/Errors.h"

namespace tarv::test {

/// What `ThrowingHandler` throws, with the library's message.
class Reported : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A host's error handler that throws each message of the library as `Reported`, for as long as it lives.
class ThrowingHandler final : public IErrorHandler {
 public:
  ThrowingHandler() : former_(ZSetActiveErrorHandler(this)) {}
  ~ThrowingHandler() override { ZSetActiveErrorHandler(former_); }
  ThrowingHandler(const ThrowingHandler&) = delete;
  ThrowingHandler& operator=(const ThrowingHandler&) = delete;

 private:
  void ReportError(const Z_LStringW& message) override { throw Reported(message.ToUtf8()); }

  IErrorHandler* former_;
};

}  // namespace tarv::test
