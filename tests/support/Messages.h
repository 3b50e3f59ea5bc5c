#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tarv/runtime/Errors.h"

namespace tarv::test {

/// A test's error handler, the active one for as long as it lives.
class InstalledHandler : public IErrorHandler {
 public:
  InstalledHandler() : former_(ZSetActiveErrorHandler(this)) {}
  ~InstalledHandler() override { ZSetActiveErrorHandler(former_); }
  InstalledHandler(const InstalledHandler&) = delete;
  InstalledHandler& operator=(const InstalledHandler&) = delete;

 private:
  IErrorHandler* former_;
};

/// Collects the library's messages for as long as it lives.
class Messages final : public InstalledHandler {
 public:
  /// The messages since the last call.
  std::vector<std::string> Take() { return std::exchange(messages_, {}); }

 private:
  void ReportError(const Z_LStringW& message) override { messages_.push_back(message.ToUtf8()); }

  std::vector<std::string> messages_;
};

}  // namespace tarv::test
