#include "core/helpers/date_time_converter.h"

#include "engine/app/time.h"

namespace nutmeg::core {

DateTime DateTimeConverter::ToDateTime(std::string_view time) {
  return DateTime::Parse(time).value_or(DateTime());
}

std::string DateTimeConverter::ToCountDown(DateTime pointTime) {
  // Counted from the earliest midnight, a span reads as a time of day.
  const DateTime left{pointTime.ticks - Time::LocalNow().ticks};
  if (left.ticks <= 0) return {};
  return left.Format(left.Split().hour == 0 ? "mm:ss" : "HH:mm:ss");
}

}  // namespace nutmeg::core
