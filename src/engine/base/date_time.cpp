/*
 * Converts between a tick count and calendar fields, text and Unix seconds. Days are counted with
 * std::chrono from 1 January of year 1, and the time of day is added in ticks. Parse checks the
 * shape and then the ranges before From builds the value; From itself checks nothing. Split and
 * AddSeconds clamp to the supported years, and Format works from what Split returns.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/text.h"

namespace nutmeg::engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t secondsPerDay = 86'400;
constexpr std::int64_t ticksPerDay = secondsPerDay * DateTime::ticksPerSecond;
constexpr chrono::sys_days firstDay = chrono::year{1} / 1 / 1;
// One tick before the year 10000 begins.
constexpr std::int64_t lastTick =
    (chrono::sys_days{chrono::year{10'000} / 1 / 1} - firstDay).count() * ticksPerDay - 1;

chrono::year_month_day DayOf(const DateTime::Fields& fields) {
  return chrono::year{fields.year} / fields.month / fields.day;
}

// A 0 in the shape stands for any digit, and a blank also accepts T; the lengths must match.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::equal(text.begin(), text.end(), shape.begin(), shape.end(), [](char c, char want) {
    return want == '0' ? c >= '0' && c <= '9' : c == want || (want == ' ' && c == 'T');
  });
}

}  // namespace

DateTime DateTime::From(const Fields& fields) {
  const std::int64_t days = (chrono::sys_days{DayOf(fields)} - firstDay).count();
  const std::int64_t seconds = (fields.hour * 60 + fields.minute) * 60 + fields.second;
  return {days * ticksPerDay + seconds * ticksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) { return From({1970}).AddSeconds(seconds); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (!HasShape(text, "0000-00-00 00:00:00") && !HasShape(text, "0000-00-00")) return {};
  const auto number = [&](std::size_t at, std::size_t digits = 2) {
    // A date alone ends after 10 characters, so hour, minute and second read as 0. The shape check
    // has made sure that the digits parse.
    return at < text.size() ? *ParseInt(text.substr(at, digits)) : 0;
  };
  const Fields fields{number(0, 4), number(5), number(8), number(11), number(14), number(17)};
  const bool isTime = fields.hour < 24 && fields.minute < 60 && fields.second < 60;
  // The shape lets through year 0000, 30 February and hour 24; they are refused here.
  if (fields.year < 1 || !DayOf(fields).ok() || !isTime) return {};
  return From(fields);
}

DateTime::Fields DateTime::Split() const {
  const std::int64_t valid = std::clamp<std::int64_t>(ticks, 0, lastTick);
  const chrono::year_month_day day{firstDay + chrono::days{valid / ticksPerDay}};
  const int seconds = static_cast<int>(valid % ticksPerDay / ticksPerSecond);
  return {int{day.year()},
          static_cast<int>(unsigned{day.month()}),
          static_cast<int>(unsigned{day.day()}),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto longest = static_cast<double>(lastTick);
  // The bounds keep the rounded step within 64 bits, and adding it to a clamped start cannot
  // overflow either.
  const double step =
      std::isnan(seconds) ? 0 : std::clamp(seconds * ticksPerSecond, -longest, longest);
  const std::int64_t start = std::clamp<std::int64_t>(ticks, 0, lastTick);
  return {std::clamp<std::int64_t>(start + std::llround(step), 0, lastTick)};
}

DateTime DateTime::Date() const { return {ticks - ticks % ticksPerDay}; }

std::string DateTime::Format(std::string_view pattern) const {
  const Fields fields = Split();
  // For hh, hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
  const std::pair<std::string_view, int> numbers[] = {
      {"yyyy", fields.year}, {"MM", fields.month},  {"dd", fields.day},
      {"HH", fields.hour},   {"mm", fields.minute}, {"hh", (fields.hour + 11) % 12 + 1},
      {"ss", fields.second}};
  std::string text(pattern);
  for (const auto& [code, value] : numbers) {
    text = Replace(text, code, fmt::format("{:0{}}", value, code.size()));
  }
  // Comes last: in "ttMM" an earlier AM would give "AMMM", and the month would replace the wrong
  // letters.
  return Replace(text, "tt", fields.hour < 12 ? "AM" : "PM");
}

double DateTime::operator-(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
}

}  // namespace nutmeg::engine
