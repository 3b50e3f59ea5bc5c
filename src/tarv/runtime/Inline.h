#pragma once

/// For the steps of the walk over a record's fields, which must be inlined into it: there each field's
/// constant properties leave straight code, and each text its own well-predicted branches.
#ifdef __OPTIMIZE__
#define TARV_FOLD __attribute__((always_inline))
#else
#define TARV_FOLD
#endif
