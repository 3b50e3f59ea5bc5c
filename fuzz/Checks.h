#pragma once

#include <cstddef>
#include <cstdint>

#include "support/Catalogue.h"
#include "support/Messages.h"

namespace tarv::fuzz {

/// Ends the process, which makes the fuzzer keep the input, unless `holds`.
void Require(bool holds, const std::string& class_name, const char* what);

/// One input of a fuzz target. Its first byte chooses a class.
class Run {
 public:
  Run(const std::uint8_t* data, std::size_t size);
  /// Requires that the memory in use never grew out of proportion to the input.
  ~Run();

  template <class Class>
  const Class& Choose(const std::vector<Class>& classes) {
    return classes[input_.LoadUByte() % classes.size()];
  }
  Z_Archive& Input() { return input_; }
  /// Whether the library has said anything since the last call.
  bool Reported() { return !messages_.Take().empty(); }

  /// Requires that what was read without a report comes back the same from each of its stored forms.
  void RequireStable(const test::ContainerClass& the, const Z_Basis& container);
  /// Runs the decoders of each record in a list, if it is a list of records.
  void Decode(const test::ContainerClass& the, Z_Basis& container);

 private:
  test::Messages messages_;
  Z_Archive input_;
};

/// Sizes and stores as a host does.
Z_Archive Stored(const Z_Basis& container);

}  // namespace tarv::fuzz
