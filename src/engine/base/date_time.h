#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// A reading of a wall clock, without a time zone. The default is the earliest: 1 January of
/// year 1.
struct DateTime {
  static constexpr std::int64_t ticksPerSecond = 10'000'000;

  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  /// Steps of 100 ns since the earliest time.
  std::int64_t ticks = 0;

  static DateTime From(const Fields& fields);
  static DateTime FromUnixSeconds(double seconds);
  /// Reads what `ToString` writes, also with a "T" for the blank, or a date alone.
  static std::optional<DateTime> Parse(std::string_view text);

  Fields Split() const;
  /// Stops at the years 1 and 9999.
  DateTime AddSeconds(double seconds) const;
  /// Midnight at the start of the same day.
  DateTime Date() const;

  /// The stored form, the same in every locale: "2026-03-09 17:05:00".
  std::string ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }
  /// Replaces yyyy, MM, dd, HH (0..23), hh (1..12), mm, ss and tt (AM or PM) in `pattern`.
  std::string Format(std::string_view pattern) const;

  /// The difference in seconds.
  double operator-(DateTime earlier) const;
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace nutmeg::engine
