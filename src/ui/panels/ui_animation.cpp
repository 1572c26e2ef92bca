/*
 * Brings panels in and out by slides and fades, and keeps a status that tells which stage each one
 * is in. Show and Hide only start a routine on the UI root, which waits for the panel's own
 * animation, sets the animating status and calls Play. Play registers the panel and hands a tween
 * to Enter or Leave, whose completion sets the final status and runs the callbacks. Children are
 * played through Play directly, so they skip both the waiting and the animating statuses.
 */
#include "ui/panels/ui_animation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"

namespace nutmeg::ui {
namespace {

// The names follow the order of the position enum in UIManager, and a value beyond them gives "?".
std::string_view NameOf(UIAnimation::MovePosition position) {
  constexpr std::string_view names[] = {"ParentPosition",  "LocalPosition",    "TopScreenEdge",
                                        "RightScreenEdge", "BottomScreenEdge", "LeftScreenEdge"};
  const auto index = static_cast<std::size_t>(position);
  return index < std::size(names) ? names[index] : "?";
}

void Enrol(std::vector<Ref<UIAnimation>>& registry, UIAnimation* panel) {
  if (std::find(registry.begin(), registry.end(), panel) == registry.end()) {
    registry.emplace_back(panel);
  }
}

}  // namespace

void UIAnimation::OnFirstFrame() {
  // Later in this frame: hidden now, what is on the panel would not start until it is first shown.
  DelayedCall(*this, 0, [this] {
    // hasPlayed spares a panel that something has already played by now. Hiding the node does not
    // stop the Show below, since its routine runs on the root.
    if (hideAtStart && !hasPlayed) node.SetActive(false);
    if (animationAtStart) Show();
  }).Unscaled();
}

void UIAnimation::SetStatus(UIAnimStatus value) {
  // The new value is in place before the listeners hear of it, and setting the same value again is
  // silent.
  if (std::exchange(status, value) != value) OnStatusChanged(value);
}

void UIAnimation::Show(Action onStart, Action onCompleted, Action onHide, bool playback) {
  // Stored before the routine decides, so the one-shot is replaced even when the request is then
  // dropped.
  onHideCompleted = std::move(onHide);
  UIManager::DoStartCoroutine(
      ShowWhenStill(this, std::move(onStart), std::move(onCompleted), playback));
}

void UIAnimation::Hide(Action onCompleted) {
  UIManager::DoStartCoroutine(HideWhenStill(this, std::move(onCompleted)));
}

// The panel is held by a Ref and tested again after each wait, because it may be destroyed in the
// meantime.
Routine UIAnimation::ShowWhenStill(Ref<UIAnimation> panel, Action onStart, Action onCompleted,
                                   bool playback) {
  // The panel itself counts here: a popup already coming in drops a second Show at once, while an
  // unregistered panel waits for its animation and then stops at the status test below.
  if (panel->IsSameKindComingIn()) co_return;
  while (panel && panel->IsAnimation()) co_await NextFrame();
  if (!panel || panel->status == UIAnimStatus::IsShow) co_return;
  panel->SetStatus(UIAnimStatus::IsAnimationShow);
  panel->Play(panel->animationIn, playback, std::move(onStart), std::move(onCompleted), {});
}

Routine UIAnimation::HideWhenStill(Ref<UIAnimation> panel, Action onCompleted) {
  while (panel && panel->IsAnimation()) co_await NextFrame();
  if (!panel || panel->status == UIAnimStatus::IsHide) co_return;
  panel->SetStatus(UIAnimStatus::IsAnimationHide);
  panel->Play(panel->animationOut, false, {}, {}, std::move(onCompleted));
}

bool UIAnimation::IsSameKindComingIn() const {
  const auto comesIn = [this](const Ref<UIAnimation>& other) {
    return other && other->navigation == navigation &&
           other->status == UIAnimStatus::IsAnimationShow;
  };
  // Register enrols only popups and screens, so panels of the other kinds do not hold each other
  // back.
  return std::ranges::any_of(*UIManager::listScreen, comesIn) ||
         std::ranges::any_of(*UIManager::listPopup, comesIn);
}

void UIAnimation::Register() {
  if (navigation == NavigationType::Popup) {
    Enrol(UIManager::listPopup, this);
    UIManager::CurPopup = this;
  } else if (navigation == NavigationType::Screen) {
    Enrol(UIManager::listScreen, this);
    UIManager::CurScreen = this;
  }
}

void UIAnimation::Play(Type type, bool playBack, Action onStart, Action onShowCompleted,
                       Action onHidden) {
  hasPlayed = true;
  try {
    Register();
    switch (type) {
      case Type::SlideIn:
        // Playback swaps the two ends: in from endPos here, and out to startPos below.
        return Enter(SlideIn(GetPosition(playBack ? endPos : startPos)), std::move(onStart),
                     std::move(onShowCompleted));
      case Type::FadeIn:
        return Enter(FadeIn(), std::move(onStart), std::move(onShowCompleted));
      case Type::SlideOut:
        return Leave(SlideOut(GetPosition(playBack ? startPos : endPos)), std::move(onHidden));
      case Type::FadeOut:
        return Leave(FadeOut(), std::move(onHidden));
      default:
        Log::Warning(fmt::format("[UIAnimaion] {} not implemented!", NameOf(startPos)));
    }
  } catch (const std::exception& failure) {
    // Leaves the animating status, or routines waiting for this panel would wait for ever.
    SetStatus(UIAnimStatus::IsHide);
    Log::Error("[UIAnimaion] SlideIn: False  " + node.name + " |  " + failure.what());
  }
}

// The two ways in finish the old tweens first: the end of a hide deactivates the node.

Tween UIAnimation::SlideIn(Vec2 from) {
  CompleteTweens(node);
  if (auto* group = node.Get<CanvasGroup>()) {
    KillAndCompleteTweens(*group);
    // An earlier fade-out may have left the group at 0, and the slide would then run unseen.
    group->alpha = 1;
  }
  node.SetAnchoredPosition(from);
  node.SetActive(true);
  return MoveAnchored(node, UIManager::startAnchoredPosition2D, timeAnimationIn);
}

Tween UIAnimation::FadeIn() {
  auto& group = node.GetOrAdd<CanvasGroup>();
  KillAndCompleteTweens(group);
  KillAndCompleteTweens(node);
  group.alpha = 0;
  // An earlier slide-out may have left the panel beyond an edge.
  node.SetAnchoredPosition(UIManager::startAnchoredPosition2D);
  node.SetActive(true);
  return Fade(group, 1, timeAnimationIn);
}

Tween UIAnimation::SlideOut(Vec2 to) {
  KillAndCompleteTweens(node);
  return MoveAnchored(node, to, timeAnimationOut);
}

Tween UIAnimation::FadeOut() {
  auto& group = node.GetOrAdd<CanvasGroup>();
  KillAndCompleteTweens(group);
  return Fade(group, 0, timeAnimationOut);
}

void UIAnimation::Enter(Tween tween, Action onStart, Action onComplete) {
  // This may run long after the panel's own tween, when the last child has ended, so it holds a
  // Ref and tests it.
  const Action done = [panel = Ref<UIAnimation>(this), onComplete] {
    if (!panel) return;
    panel->SetStatus(UIAnimStatus::IsShow);
    Notify(onComplete);
    panel->OnShowCompleted();
  };
  // A failing callback must not end the tween: the panel would be coming in for ever, and keep
  // every other panel of its kind out.
  const Action started = [this, onStart] {
    Guarded([&] { Notify(onStart); }, node.name);
    Guarded([&] { OnStart(); }, node.name);
  };
  // The children start when the panel's own tween ends, and the status turns to IsShow after them:
  // with 0.25 s for the panel and 0.25 s for one child, that is after 0.5 s.
  tween.After(timeDelayIn)
      .With(Ease::OutCubic)
      .Unscaled()
      .OnStart(started)
      .OnComplete([this, done] { ShowElements(done); });
}

void UIAnimation::Leave(Tween tween, Action onComplete) {
  tween.After(timeDelayOut).With(Ease::InCubic).Unscaled().OnComplete([this, onComplete] {
    FinishHiding(onComplete);
  });
  // The children leave alongside, without waiting for timeDelayOut. They report nothing, as the
  // panel's own tween decides when it is hidden.
  HideElements({});
}

void UIAnimation::FinishHiding(const Action& onComplete) {
  // Any of the callbacks may show the panel again, and leave a new one-shot for the next hide.
  const Action oneShot = std::exchange(onHideCompleted, {});
  Guarded(
      [&] {
        SetStatus(UIAnimStatus::IsHide);
        Notify(onComplete);
        OnHideCompleted();
        Notify(oneShot);
      },
      node.name);
  if (hideAtEnd && status == UIAnimStatus::IsHide) node.SetActive(false);
}

// Takes direct children only; deeper ones are played in turn by their own parents.
std::vector<Ref<UIAnimation>> UIAnimation::Elements() const {
  std::vector<Ref<UIAnimation>> elements;
  for (const auto& child : node.Children()) {
    auto* element = child->Get<UIAnimation>();
    if (element && !element->dontPlayWithParent) elements.emplace_back(element);
  }
  return elements;
}

void UIAnimation::ShowElements(const Action& actionOnCompleted) {
  const auto elements = Elements();
  if (elements.empty()) Notify(actionOnCompleted);
  for (const auto& element : elements) {
    // Compares addresses, so the loop must bind by reference. Only this one element carries the
    // callback, which therefore runs once and not once for each child.
    const bool last = &element == &elements.back();
    element->Play(element->animationIn, false, {}, last ? actionOnCompleted : Action(), {});
  }
}

void UIAnimation::HideElements(const Action& actionOnCompleted) {
  const auto elements = Elements();
  if (elements.empty()) Notify(actionOnCompleted);
  for (const auto& element : elements) {
    const bool last = &element == &elements.back();
    element->Play(element->animationOut, false, {}, {}, last ? actionOnCompleted : Action());
  }
}

}  // namespace nutmeg::ui
