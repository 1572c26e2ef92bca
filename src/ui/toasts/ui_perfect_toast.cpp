/*
 * Pops a word up in three steps: an entry, a rest and an exit. Show sets the times, clears away
 * running tweens and picks the scale or zoom entry, whose completion calls Leave to queue the exit
 * behind the rest. The busy flag, the wait flag and the times are class-wide, so a pop on one
 * instance bears on the others.
 */
#include "ui/toasts/ui_perfect_toast.h"

#include "engine/base/log.h"
#include "engine/tween/node_tweens.h"

namespace nutmeg::ui {
namespace {

/// The share of a pop's time that its entry takes.
constexpr float entryShare = 0.25f;
constexpr float scalePopAlpha = 0.95f;

// A pop that follows hard on another starts nearer to where it comes to rest.
constexpr float scaleMax = 1, scaleRe = 0.55f, scaleMin = 0.5f;
constexpr float depthMax = -500, depthRe = -150;

}  // namespace

void UIPerfectToast::OnCreate() {
  if (!textMes) {
    Log::Error("[PerfectToast] textMes NULL");
  } else if (!textMesRectTransform) {
    Log::Error("[PerfectToast] textMesRectTransform NULL");
  } else {
    textColor = textMes->color;
    textMes->text.clear();
    beginTranY = textMesRectTransform->AnchoredPosition().y;
  }
}

void UIPerfectToast::Show(const std::string& mes, float timeAutoHide, bool waitAnimation,
                          Color color) {
  if (isAnimation && waitAnimationDone) return;
  // For 1.5 seconds the entry takes 0.375, the rest 1.125 and the exit 0.375 again.
  timeIn = timeAutoHide * entryShare;
  timeDelay = timeAutoHide * (1 - entryShare);
  waitAnimationDone = waitAnimation;
  textMes->text = mes;
  textMes->color = color == Color::clear ? textColor : color;
  KillAndCompleteTweens(*textMes);
  KillAndCompleteTweens(*textMesRectTransform);
  // The exit that an interrupted entry has just begun would cut the new pop short.
  KillTweens(*textMes);
  KillTweens(*textMesRectTransform);
  // Comes after the kills, since completing a fade leaves its end alpha behind.
  textMes->color.a = 0;

  // Still true when an entry was cut short. An exit completed above has reset it, so that pop
  // starts from the full distance.
  const bool follows = std::exchange(*isAnimation, true);
  if (type == UIAnimType::Scale) {
    PopByScale(follows ? scaleRe : scaleMax);
  } else {
    PopByZoom(follows ? depthRe : depthMax);
  }
}

void UIPerfectToast::PopByScale(float startScale) {
  Node& rect = *textMesRectTransform;
  // An earlier exit may have left the node up at maxTranY.
  rect.SetLocalPosition(Vec3(0));
  rect.SetLocalScale(Vec3(startScale));
  Fade(*textMes, scalePopAlpha, timeIn);
  Scale(rect, scaleMin, timeIn).OwnedBy(*this).OnComplete([this, &rect] {
    Leave(maxTranY == 0 ? Scale(rect, 0, timeIn) : MoveAnchored(rect, Axis::Y, maxTranY, timeIn));
  });
}

void UIPerfectToast::PopByZoom(float startDepth) {
  Node& rect = *textMesRectTransform;
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, beginTranY});
  rect.SetLocalPosition({Vec2(rect.LocalPosition()), startDepth});
  Fade(*textMes, 1, timeIn);
  MoveLocal(rect, Axis::Z, 0, timeIn).OwnedBy(*this).OnComplete([this, &rect, startDepth] {
    // Passes on through the resting plane: in from -500 to 0, then out to 500.
    Leave(MoveLocal(rect, Axis::Z, -startDepth, timeIn));
  });
}

void UIPerfectToast::Leave(Tween exit) {
  Fade(*textMes, 0, timeIn).After(timeDelay);
  exit.After(timeDelay).OnComplete([] { isAnimation = false; });
}

}  // namespace nutmeg::ui
