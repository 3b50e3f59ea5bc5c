#pragma once

/// The heap bytes that a loaded list holds for each of its profiles, the allocator's overhead included.
double HeapPerProfile();

/// The pages that the fifth of five exports of the list into a new tree, each deleted after it, faults in
/// afresh.
double FreshPagesOfARepeatedExport();
