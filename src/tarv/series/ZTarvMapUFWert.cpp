/*
 * Reduces the map's archive form to its bare entries, with sizing, storing and loading kept in
 * step.
 */
#include "tarv/series/ZTarvMapUFWert.h"

constinit const tarv::MapForm Z_TarvMapUFWert::kForm{.has_table_size = false};

int Z_TarvMapUFWert::ArchiveSize(Z_ArchiveInfo* info) const { return EntriesSize(info); }

void Z_TarvMapUFWert::StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* info) const {
  StoreEntries(archive, info);
}

void Z_TarvMapUFWert::LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* info) {
  tarv::Loading(archive, [&]() TARV_FOLD {
    // Without this, old keys would survive a load.
    RemoveAll();
    AddEntries(archive, info);
  });
}
