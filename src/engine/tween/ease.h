#pragma once

#include "engine/base/base.h"

namespace nutmeg::engine {

/// The standard easing curves.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

/// The eased progress for a time `t` in 0..1: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace nutmeg::engine
