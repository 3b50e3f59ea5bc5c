#pragma once

/// The heap bytes that a loaded list holds for each of its profiles, the allocator's overhead included.
double HeapPerProfile();
