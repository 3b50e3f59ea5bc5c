/*
 * Messages first pass a silence count kept per thread, then go to one handler shared by all
 * threads, held in an atomic so that it can be swapped while others report.
 */
#include "tarv/runtime/Errors.h"

#include <atomic>
#include <cstdio>

namespace {

class StandardErrorHandler final : public IErrorHandler {
 public:
  void ReportError(const Z_LStringW& message) override {
    std::fprintf(stderr, "%s\n", message.ToUtf8().c_str());
  }
};

/// Null while the default is active.
constinit std::atomic<IErrorHandler*> installed_handler = nullptr;

/// The `QuietReports` that live on this thread.
constinit thread_local int quiet_reports = 0;

IErrorHandler* OrDefault(IErrorHandler* handler) {
  static StandardErrorHandler default_handler;
  return handler != nullptr ? handler : &default_handler;
}

}  // namespace

IErrorHandler* ZGetActiveErrorHandler() { return OrDefault(installed_handler); }

// The swap is one atomic step, so of two threads installing at once, the later gets the earlier's
// handler back. A former handler may still be inside a `ReportError` call on another thread.
IErrorHandler* ZSetActiveErrorHandler(IErrorHandler* handler) {
  return OrDefault(installed_handler.exchange(handler));
}

const char* Z_Exception::what() const noexcept { return "Z_Exception"; }

const char* Z_NullPtrException::what() const noexcept { return "Z_NullPtrException"; }

void tarv::Report(std::string_view message) {
  if (quiet_reports == 0) ZGetActiveErrorHandler()->ReportError(Z_LStringW::FromUtf8(message));
}

// A count, not a flag, lets these nest: when the inner of two ends, 2 drops to 1 and the thread
// stays silent.
tarv::QuietReports::QuietReports() { ++quiet_reports; }

// Must run on the thread that constructed the object, since each thread has its own count.
tarv::QuietReports::~QuietReports() { --quiet_reports; }

void tarv::ThrowNullPtr() { throw Z_NullPtrException(); }
