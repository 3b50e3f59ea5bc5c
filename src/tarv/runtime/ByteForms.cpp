#include "tarv/runtime/ByteForms.h"

namespace tarv {

void Store(Z_Archive& archive, const Blob& blob, Z_ArchiveInfo* info) {
  if (!blob.IsNull() && &*blob == &archive) {
    // Its size would be written before the bytes that follow it, and they would land in it too: no reader
    // could take that back. Marked first, should the report throw.
    const bool first = !archive.HasFailed();
    archive.MarkFailed();
    if (first) Report("Z_Archive: a blob cannot be stored into the archive that it is");
    return;
  }
  if (blob.IsNull()) return archive.StoreBool(false);
  if (!archive.AdmitsArchive(*blob, 5)) return;
  archive.StoreBool(true);
  archive.StoreInt32(blob->ArchiveSize(info));
  blob->StoreToArchive(archive, info);
}

void Load(Z_Archive& archive, Blob& blob, Z_ArchiveInfo* info) {
  if (!archive.LoadBool()) return;
  const int size = archive.LoadInt32();
  Blob loaded(new Z_Archive);
  if (loaded.IsNull()) return archive.Fail("no memory is left for a blob");
  loaded->LoadFromArchive(archive, info);
  if (archive.HasFailed()) return;
  const int true_size = loaded->ArchiveSize(info);
  if (size != true_size)
    return archive.Fail("the size in front of a blob is not its size", true_size + sizeof size);
  blob = std::move(loaded);
}

}  // namespace tarv
