#pragma once

#include <optional>

#include "engine/base/class_wide.h"

namespace nutmeg::services {

/// Whether the device is a television. Asked once a run; a failure counts as no.
class AndroidTvChecker {
 public:
  static std::optional<bool> IsAndroidOrFireTv();

 private:
  static inline ClassWide<std::optional<bool>> isTv;
};

}  // namespace nutmeg::services
