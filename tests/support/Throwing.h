#pragma once

#include <stdexcept>

#include "support/Messages.h"

namespace tarv::test {

/// What `ThrowingHandler` throws, with the library's message.
class Reported : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A host's error handler that throws each message of the library as `Reported`, for as long as it lives.
class ThrowingHandler final : public InstalledHandler {
 private:
  void ReportError(const Z_LStringW& message) override { throw Reported(message.ToUtf8()); }
};

}  // namespace tarv::test
