#include "tarv/foundation/ZTarvDiffPaketInfo.h"

Z_LStringW Z_TarvDiffPaketInfo::ClassName() const { return StaticClassName(); }

Z_LStringW Z_TarvDiffPaketInfo::LowerClassName() const { return ClassName().MakeLower(); }
