#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/render/sprite.h"

namespace nutmeg::services {

/// One local notification as the data describes it: its texts and when it fires.
struct NotiItem {
  std::string id;
  std::string title;
  /// When not empty, one of these replaces `title` before each creation.
  std::vector<std::string> titles;
  std::string description;
  std::vector<std::string> descriptions;
  SpritePtr icon;
  std::string iconSmall, iconLarge;
  /// A payload, as JSON text.
  std::string data;
  /// The fire time from today's midnight.
  int addDay = 0, addHour = 0, addMinute = 0;
  /// A delay from now, used instead when either is above 0.
  int fireInMinute = 0, fireInSecond = 0;

  NotiItem() = default;
  NotiItem(std::string id, std::string title, std::string description, std::string data = {})
      : id(std::move(id)),
        title(std::move(title)),
        description(std::move(description)),
        data(std::move(data)) {}

  /// Never in the past: a time before now moves on by a day.
  DateTime fireTime() const;
};

}  // namespace nutmeg::services
