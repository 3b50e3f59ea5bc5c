#include "tarv/runtime/ByteForms.h"

#include "tarv/runtime/VersionReport.h"

namespace tarv {

void Store(Z_Archive& archive, const Blob& blob, Z_ArchiveInfo*) {
  if (IsArchiveOf(archive, blob)) {
    // Its size would be written before the bytes that follow it, and they would land in it too: no reader
    // could take that back.
    return RefuseToStoreInto(archive, "a blob cannot be stored into the archive that it is");
  }
  if (blob.IsNull()) return archive.StoreBool(false);
  archive.StoreNested(*blob, true);
}

void RefuseToStoreInto(Z_Archive& archive, std::string_view why) {
  if (archive.HasFailed()) return;
  archive.MarkFailed();
  Report("Z_Archive: " + std::string(why));
}

bool RefuseCutShortBlob() {
  return Refuse("Z_Archive: a blob that is cut short is not read, since what it holds is incomplete");
}

void Load(Z_Archive& archive, Blob& blob, Z_ArchiveInfo* info) {
  // Without memory for it the load throws, which leaves the archive failed, with no report: no damage.
  Loading(archive, [&]() TARV_FOLD {
    if (!archive.LoadBool()) return;
    const int size = archive.LoadInt32();
    Blob loaded(Required(new Z_Archive));
    loaded->LoadFromArchive(archive, info);
    if (archive.HasFailed()) return;
    const int true_size = loaded->ArchiveSize(info);
    if (size != true_size)
      return archive.Fail("the size in front of a blob is not its size", true_size + sizeof size);
    blob = std::move(loaded);
  });
}

}  // namespace tarv
