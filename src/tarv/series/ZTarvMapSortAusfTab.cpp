/*
 * Sets the archive versions and the fallback table size for this map.
 */
#include "tarv/series/ZTarvMapSortAusfTab.h"

constinit const tarv::MapForm Z_TarvMapSortAusfTab::kForm{
    .versions = {"23", "ZTarvMapSortAusfTab", __LINE__},
    .fallback_table_size = tarv::TableSizeForManyKeys,
};
