#include "tarv/series/ZTarvMapUFWert.h"

constinit const tarv::MapForm Z_TarvMapUFWert::kForm{.has_version = false, .has_table_size = false};
