// `LoadFromArchive` of every list and map. Input: the class, then the archive.

#include "Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarv;
  fuzz::Run run(data, size);
  const test::ContainerClass& the = run.Choose(test::AllContainers());
  const auto container = the.create();
  container->LoadFromArchive(run.Input(), nullptr);

  const bool reported = run.Reported();
  fuzz::Require(reported || !run.Input().HasFailed(), the.name, "it fails without a report");
  if (!reported) run.RequireStable(the, *container);
  run.Decode(the, *container);
  return 0;
}
