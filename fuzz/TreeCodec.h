#pragma once

#include <memory>

#include "tarv/runtime/Exchange.h"

// An exchange tree as bytes, so that the fuzzer can change its names, types, nulls, nesting and blobs.
namespace tarv::fuzz {

/// Writes the children of `tree`.
void Encode(const Z_ExchangeNode& tree, Z_Archive& bytes);

/// Any bytes give a tree; it ends where they stop making sense.
std::unique_ptr<Z_ExchangeItemClass> DecodeTree(Z_Archive& bytes);

}  // namespace tarv::fuzz
