#pragma once

/// Marks what the shared library offers to its hosts; everything else stays hidden.
#if !defined(_WIN32)
#define TARV_API __attribute__((visibility("default")))
#elif defined(TARV_BUILDING_LIBRARY)
#define TARV_API __declspec(dllexport)
#else
#define TARV_API __declspec(dllimport)
#endif
