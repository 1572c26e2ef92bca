/*
 * Starts tweens on a graphic's opacity, or on its node's scale and anchored position, and passes
 * the caller's action on to run when the last of them completes. Two-way effects are chained: the
 * way back is created in the completion callback of the way out, so its delay is the hold between
 * them. Those callbacks keep a reference to the graphic or its node, which has to outlive the
 * whole chain.
 */
#include "core/helpers/graphic_extend.h"

#include "engine/tween/node_tweens.h"

namespace nutmeg::core {

void GraphicExtend::DOFadeIn(Graphic& graphic, float timeAnimation, float delayTime,
                             float startValue, float endValue, Action actionOnDone) {
  // Set before the delay begins, so the graphic waits at `startValue`.
  graphic.color.a = startValue;
  Fade(graphic, endValue, timeAnimation)
      .After(delayTime)
      .Unscaled()
      .OnComplete(std::move(actionOnDone));
}

void GraphicExtend::DOFadeInOut(Graphic& graphic, float timeAnimationIn, float timeAppear,
                                float timeAnimationOut, float startValue, float endValue,
                                float delayTime, bool reverse, Action actionOnDone) {
  const Action fadeBack = [=, &graphic] {
    Fade(graphic, startValue, timeAnimationOut).After(timeAppear).OnComplete(actionOnDone);
  };
  // Without `reverse` the action follows the fade in, and `timeAppear` and `timeAnimationOut` have
  // no effect.
  DOFadeIn(graphic, timeAnimationIn, delayTime, startValue, endValue,
           reverse ? fadeBack : actionOnDone);
}

void GraphicExtend::DOScale(Graphic& graphic, float timeAnimation, float startValue, float endValue,
                            float timeDelay, Action actionOnDone) {
  graphic.node.SetLocalScale(Vec3(startValue));
  Scale(graphic.node, endValue, timeAnimation)
      .After(timeDelay)
      .Unscaled()
      .OnComplete(std::move(actionOnDone));
}

void GraphicExtend::DOScaleInOut(Graphic& graphic, float timeIn, float timeAppear, float timeOut,
                                 Action actionOnDone) {
  Node& node = graphic.node;
  node.SetLocalScale(Vec3(0));
  Scale(node, 1.f, timeIn).OnComplete([=, &node] {
    Scale(node, 0.f, timeOut).After(timeAppear).OnComplete(actionOnDone);
  });
}

void GraphicExtend::DOScaleInOut(Graphic& graphic, float timeAnimation, Action actionOnDone) {
  // For 2 seconds: 0.25 to grow, 1.5 to hold and 0.25 to shrink.
  const float eighth = timeAnimation / 8;
  DOScaleInOut(graphic, eighth, 6 * eighth, eighth, std::move(actionOnDone));
}

void GraphicExtend::DoMoveY(Graphic& graphic, float posY, float timeAnimation,
                            Action actionOnDone) {
  MoveAnchored(graphic.node, Axis::Y, posY, timeAnimation).OnComplete(std::move(actionOnDone));
}

void GraphicExtend::DOOffsetY(Graphic& graphic, float yOffset, float timeAnimation, float timeDelay,
                              Action actionOnDone) {
  // The target is fixed at the call, not after the delay: from y 100 an offset of 20 leads to 120.
  MoveAnchored(graphic.node, Axis::Y, graphic.node.AnchoredPosition().y + yOffset, timeAnimation)
      .After(timeDelay)
      .OnComplete(std::move(actionOnDone));
}

}  // namespace nutmeg::core
