#include "tarv/runtime/VersionReport.h"

#include <exception>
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
  // Only the first load on the thread asks, which the host called: the others, as blobs are unpacked, read
  // archives of their own that the exception takes away. (The question costs a call.)
  if (loads.depth++ == 0) exceptions_ = std::uncaught_exceptions();
}

void LoadScope::End() {
  archive_->in_load_ = false;
  if (--loads.depth == 0) {
    if (std::uncaught_exceptions() > exceptions_) archive_->MarkFailed();
    delete std::exchange(loads.reported, nullptr);
  }
}

void ReportVersion(std::string_view form, std::optional<int> found, const VersionRange& known) {
  if (!IsFirst(form, known.class_name)) return;
  Report(std::string(known.class_name) + ": " + std::string(form) + " version " +
         (found ? std::to_string(*found) : "missing") + ", expected " + std::to_string(known.oldest) +
         (known.newest != known.oldest ? " to " + std::to_string(known.newest) : "") + " (" +
         std::string(known.file) + ", line " + std::to_string(known.line) + ")");
}

}  // namespace tarv
