// A record that is given another handle for its blob, or packs a new blob, keeps no reference to the one it
// had, and neither does a copy of it: that blob is deleted as soon as nobody else holds it, however large it
// is, also after storing the record has checked that it reads back.

#include <string>

#include "allocation/FailingAllocator.h"
#include "support/Testing.h"
#include "tarv/reinforcement/ZTarvProfFormelRaster.h"

namespace tarv::test {
namespace {

using Grid = Z_Tarv_ProfFormelRaster;

/// About `size` bytes of sound grid entries: the list's version, a count, and the entries, each a measure and
/// an order code.
Bytes GridEntries(int size) {
  const Bytes entry = Bytes().I32(600).Text("A-600");
  Bytes entries = Bytes().I32(1).I32(size / entry.Size());
  for (int i = 0; i < size / entry.Size(); ++i) entries.Raw(entry);
  return entries;
}

TEST(ReleasedBlob, IsDeletedOnceTheRecordLetsGoOfIt) {
  const Bytes entries = GridEntries(1024 * 1024);
  const struct {
    const char* what;
    void (*let_go)(Grid& grid);
  } kCases[] = {
      {"given a null handle", [](Grid& grid) { grid.SetRasterArchiv({}); }},
      {"repacked",
       [](Grid& grid) {
         grid.SetAnzahlRaster(1);
         SizeOf(grid, nullptr);
       }},
  };
  for (const auto& [what, let_go] : kCases) {
    for (const bool in_copy : {false, true}) {
      SCOPED_TRACE(std::string(what) + (in_copy ? ", in a copy" : ", in the record"));
      Blob blob = entries.ToBlob();
      WatchFree(blob->Bytes().data());
      auto record = std::make_unique<Grid>(Z_ID(7));
      // With no entries counted, sizing keeps the blob as it stands.
      record->SetRasterArchiv(blob);
      Stored(*record);
      Grid copy;
      if (in_copy) {
        record->CopyDataTo(&copy);
        record.reset();
      }
      let_go(in_copy ? copy : *record);
      blob = Blob();
      EXPECT_TRUE(WasFreed());
    }
  }
}

}  // namespace
}  // namespace tarv::test
