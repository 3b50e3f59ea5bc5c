#include "tarv/foundation/ZTarvMapZulProf.h"

constinit const tarv::MapForm Z_TarvMapZulProf::kForm{
    .versions = {"23", "ZTarvMapZulProf", __LINE__},
    .fallback_table_size = tarv::TableSizeForManyKeys,
};
