#include "tarv/runtime/VersionReport.h"

#include <set>
#include <string>
#include <utility>

namespace tarv {
namespace {

/// The loads that run on this thread. Plain data, which needs no set-up for each thread.
struct Loads {
  int depth = 0;
  /// The forms and classes that the outermost load has reported; made at its first report.
  std::set<std::string>* reported = nullptr;
};

// Loaded with the program, as a host links it, the library has its thread-local data in the block that the
// thread pointer addresses directly: one instruction to reach, not a call. (A library opened later gets the
// same from the room the loader keeps for such.)
#if defined(__ELF__)
[[gnu::tls_model("initial-exec")]]
#endif
constinit thread_local Loads loads;

/// Whether a report of this form and class is the first in the current load, or there is no load.
bool IsFirst(std::string_view form, std::string_view class_name) {
  if (loads.depth == 0) return true;
  if (loads.reported == nullptr) loads.reported = new std::set<std::string>;
  return loads.reported->insert(std::string(form).append(1, ' ').append(class_name)).second;
}

}  // namespace

void LoadScope::Begin() {
  archive_->in_load_ = true;
  ++loads.depth;
}

void LoadScope::End() {
  archive_->in_load_ = false;
  if (--loads.depth == 0) delete std::exchange(loads.reported, nullptr);
}

void ReportVersion(std::string_view form, std::optional<int> found, const VersionRange& known) {
  if (!IsFirst(form, known.class_name)) return;
  Report(std::string(known.class_name) + ": " + std::string(form) + " version " +
         (found ? std::to_string(*found) : "missing") + ", expected " + std::to_string(known.oldest) +
         (known.newest != known.oldest ? " to " + std::to_string(known.newest) : "") + " (" +
         std::string(known.file) + ", line " + std::to_string(known.line) + ")");
}

}  // namespace tarv
