#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace nutmeg::data {

/// The nearest value that an int holds.
constexpr int ClampToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Brings a counter read from a file into a range in which counting on cannot overflow.
template <std::signed_integral Counter>
constexpr void MendCounter(Counter& counter) {
  counter = std::clamp<Counter>(counter, 0, std::numeric_limits<Counter>::max() / 2);
}

constexpr void MendCounters(auto&... counters) { (MendCounter(counters), ...); }

}  // namespace nutmeg::data
