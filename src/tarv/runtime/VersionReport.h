#pragma once

#include <optional>
#include <string>

#include "tarv/runtime/Archive.h"

namespace tarv {

/// The one wording for an unknown or missing version of a `form`, which is "archive" or "exchange".
inline void ReportVersion(std::string_view form, std::optional<int> found, const VersionRange& known) {
  Report(std::string(known.class_name) + ": " + std::string(form) + " version " +
         (found ? std::to_string(*found) : "missing") + ", expected " + std::to_string(known.oldest) +
         " to " + std::to_string(known.newest) + " (" + std::string(known.file) + ", line " +
         std::to_string(known.line) + ")");
}

}  // namespace tarv
