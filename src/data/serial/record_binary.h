#pragma once

#include <memory>
#include <span>

#include "engine/base/base.h"

// Records in the binary format MS-NRBF; see docs/save-file.md. These templates exist for
// `GameData` and `GameConfig`.
namespace nutmeg::data {

template <class T>
Bytes ToBinary(const T& root);

/// Makes nothing but the records that `T` declares, in time and memory bounded by the size of
/// `bytes`. Throws `std::runtime_error` when they are damaged, or their root is not a `T`.
template <class T>
std::shared_ptr<T> FromBinary(std::span<const std::uint8_t> bytes);

}  // namespace nutmeg::data
