#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tarv/runtime/Errors.h"

namespace tarv::test {

/// Collects the library's messages for as long as it lives.
class Messages final : public IErrorHandler {
 public:
  Messages() : former_(ZSetActiveErrorHandler(this)) {}
  ~Messages() override { ZSetActiveErrorHandler(former_); }

  /// The messages since the last call.
  std::vector<std::string> Take() { return std::exchange(messages_, {}); }

 private:
  void ReportError(const Z_LStringW& message) override { messages_.push_back(message.ToUtf8()); }

  IErrorHandler* former_;
  std::vector<std::string> messages_;
};

}  // namespace tarv::test
