#pragma once

#include "engine/ui/graphic.h"

namespace nutmeg::core {

/// Ready-made tweens of a UI graphic. Times are seconds of scaled time unless said otherwise.
struct GraphicExtend {
  /// Fades from one opacity to another, on unscaled time.
  static void DOFadeIn(Graphic& graphic, float timeAnimation, float delayTime, float startValue,
                       float endValue, Action actionOnDone = {});
  /// As `DOFadeIn`. With `reverse` it then holds for `timeAppear` and fades back, on scaled time.
  static void DOFadeInOut(Graphic& graphic, float timeAnimationIn, float timeAppear,
                          float timeAnimationOut, float startValue, float endValue, float delayTime,
                          bool reverse, Action actionOnDone = {});

  /// Scales from one size to another, on unscaled time.
  static void DOScale(Graphic& graphic, float timeAnimation, float startValue, float endValue,
                      float timeDelay, Action actionOnDone = {});
  /// Grows from nothing, holds, and shrinks to nothing.
  static void DOScaleInOut(Graphic& graphic, float timeIn, float timeAppear, float timeOut,
                           Action actionOnDone = {});
  /// The same, holding for three quarters of the time.
  static void DOScaleInOut(Graphic& graphic, float timeAnimation, Action actionOnDone = {});

  // These move the anchored position.
  static void DoMoveY(Graphic& graphic, float posY, float timeAnimation, Action actionOnDone = {});
  static void DOOffsetY(Graphic& graphic, float yOffset, float timeAnimation, float timeDelay,
                        Action actionOnDone = {});
  static void SetAnchorPos(Graphic& graphic, Vec2 position) {
    graphic.node.SetAnchoredPosition(position);
  }
};

}  // namespace nutmeg::core
