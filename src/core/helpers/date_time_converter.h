#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace nutmeg::core {

struct DateTimeConverter {
  /// Reads what `DateTime::ToString` writes; any other text gives the earliest time.
  static DateTime ToDateTime(std::string_view time);
  /// The time left until `pointTime` on the local clock, less whole days: "02:03:04", or "03:04"
  /// when there are no hours. Empty once it has come.
  static std::string ToCountDown(DateTime pointTime);
};

}  // namespace nutmeg::core
