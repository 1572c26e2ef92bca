#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/panels/ui_anim_status.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::ui {

/// Shows and hides a panel, by a slide or a fade on unscaled time. A request waits for the panel's
/// own running animation. Animated children come in after the panel, and go out with it.
class UIAnimation : public Component {
 public:
  enum class NavigationType { None, Screen, Menu, Popup, Toast };
  enum class Type { None, SlideIn, SlideOut, FadeIn, FadeOut };
  using MovePosition = UIManager::Position;

  /// Screens and popups register with the UI root, and only one of each kind comes in at a time.
  NavigationType navigation = NavigationType::None;
  bool dontPlayWithParent = false;
  /// The panel is hidden in its first frame, once all that is on it has had its first-frame call.
  bool hideAtStart = true;
  bool hideAtEnd = true;
  bool animationAtStart = false;

  // Times are in seconds.
  Type animationIn = Type::FadeIn;
  MovePosition startPos = MovePosition::ParentPosition;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;
  Type animationOut = Type::FadeOut;
  MovePosition endPos = MovePosition::ParentPosition;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;

  Event<UIAnimStatus> OnStatusChanged;
  Event<> OnStart, OnShowCompleted, OnHideCompleted;
  /// Runs once, after the next hide. Every `Show` replaces it.
  Action onHideCompleted;

  UIAnimStatus Status() const { return status; }
  void SetStatus(UIAnimStatus value);
  bool IsAnimation() const { return IsAnimating(status); }
  Node& GetRectTransform() const { return node; }

  /// With `playback` a slide comes in from `endPos`. The request is dropped, callbacks included,
  /// when the panel is shown or a registered panel of its kind is coming in.
  virtual void Show(Action onStart, Action onCompleted, Action onHide, bool playback);
  void Show(Action onStart, Action onCompleted, bool playback = false) {
    Show(std::move(onStart), std::move(onCompleted), {}, playback);
  }
  void Show(bool playback = false) { Show({}, {}, playback); }
  /// A hidden panel does nothing, and does not call back.
  virtual void Hide(Action onCompleted);
  void Hide() { Hide({}); }

  /// Runs one animation at once, whatever the status.
  void Play(Type type, bool playBack, Action onStart, Action onShowCompleted, Action onHidden);
  /// Plays the animated children together, and reports when the last of them has ended.
  void ShowElements(const Action& actionOnCompleted);
  void HideElements(const Action& actionOnCompleted);
  Vec2 GetPosition(MovePosition movePosition) const {
    return UIManager::GetPosition(node, movePosition);
  }

  // Small effects, on scaled time. All but the shake and the count replace the target's tweens.

  static void DoShakeScreen(Node* tran, float timeAnimation, float strength, float timeDelay = 0,
                            Action onDone = {});
  /// With `autoRevese` it waits `delayTime` first, and returns to scale 1.
  static void DoScale(Node* tran, float scaleTo, float timeAnimation, float delayTime,
                      bool autoRevese);
  static void DoMoveZ(Node* tran, float from, float to, float timeAnimation, float delayTime,
                      bool autoRevese, Action onDone = {});
  static void DoRotateZ(Node* tran, float to, float timeAnimation, float delayTime,
                        Action onDone = {});
  static void DoAlpha(Image* img, float from, float to, float timeAnimation, float delayTime,
                      bool autoRevese, Action onDone = {});
  /// Counts for `timeAnimationScale` seconds to each unit of `endValue`, within 0.25 to 1.5 s.
  static void DoNumber(Text& text, int startValue, int endValue, const std::string& fomat,
                       float timeAnimationScale, const std::string& soundCount,
                       const std::string& soundCompleted, Action onDone = {});
  static void DoNumber(Text& text, int startValue, int endValue, const std::string& fomat = "{0}",
                       Action onDone = {});

 protected:
  void OnFirstFrame() override;

 private:
  static Routine ShowWhenStill(Ref<UIAnimation> panel, Action onStart, Action onCompleted,
                               bool playback);
  static Routine HideWhenStill(Ref<UIAnimation> panel, Action onCompleted);

  bool IsSameKindComingIn() const;
  void Register();
  std::vector<Ref<UIAnimation>> Elements() const;
  Tween SlideIn(Vec2 from);
  Tween FadeIn();
  Tween SlideOut(Vec2 to);
  Tween FadeOut();
  void Enter(Tween tween, Action onStart, Action onComplete);
  void Leave(Tween tween, Action onComplete);
  void FinishHiding(const Action& onComplete);

  UIAnimStatus status = UIAnimStatus::IsHide;
  bool hasPlayed = false;
};

}  // namespace nutmeg::ui
