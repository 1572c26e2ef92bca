/*
 * Looks up a GLM easing function by the number of the Ease, so the table must keep the enum's
 * order.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace nutmeg::engine {

float Eased(Ease ease, float t) {
  // NaN also ends here. Both ends bypass the curves, which keeps them exact and keeps GLM's input
  // within 0..1.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  using Function = float (*)(const float&);
  constexpr Function functions[] = {
      glm::linearInterpolation, glm::quadraticEaseIn, glm::quadraticEaseOut,
      glm::quadraticEaseInOut,  glm::cubicEaseIn,     glm::cubicEaseOut,
      glm::cubicEaseInOut,      glm::sineEaseInOut,   glm::backEaseIn,
      glm::backEaseOut,         glm::bounceEaseOut,   glm::elasticEaseOut};
  return functions[static_cast<int>(ease)](t);
}

}  // namespace nutmeg::engine
