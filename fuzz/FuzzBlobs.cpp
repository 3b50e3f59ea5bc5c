// `SetDataFromArchive` of every record, and the decoders behind it. Input: the class, then four times a bool
// and, if that is true, a blob.

#include "Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarv;
  fuzz::Run run(data, size);
  const test::RecordClass& the = run.Choose(test::AllRecords());
  test::DataArgument arguments[4];
  for (auto& [blob] : arguments) {
    if (!run.Input().LoadBool()) continue;
    blob = new Z_Archive;
    blob->LoadFromArchive(run.Input());
  }
  run.Reported();

  const auto list = the.list.create();
  RecordBase* record = the.Create(1).release();
  static_cast<ITarvDataObjectListe&>(*list).AddTail(record);
  the.set_data(*record, arguments);
  run.Decode(the.list, *list);
  if (!run.Reported()) run.RequireStable(the.list, *list);
  return 0;
}
