#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

/// The game's one gift popup: a closed box that shakes, bursts, and reveals a reward. Each gift
/// that is shown opens at most once.
class PopupReward final : public Component {
 public:
  /// Seconds that the reveal takes; the shake before it takes three times as long.
  static constexpr float revealTime = 0.25f;

  Ref<ui::UIAnimation> anim;
  /// The closed gift: what is switched on and off, and what shakes.
  Ref<Node> giftCanvas, giftTransform;
  /// Has the states "Idle" and "Highlight".
  Ref<Animator> giftAnimator;
  /// The revealed reward: what is switched on and off, and what rises out of the gift.
  Ref<Node> rewardCanvas, rewardTransform;
  Ref<ParticleSystem> rewardParticle;
  Ref<Image> imageReward;
  Ref<Button> clampButton, selectButton;

  // The rest is optional.
  Ref<Text> titleReward, descriptionReward;
  /// Opens the gift for a video.
  Ref<Button> saveTimeButton;

  static inline ClassWide<Ref<PopupReward>> instance;

  // Where diamonds fly from. Null without the popup.
  static Node* GiftTransform() { return instance ? instance->giftTransform.Get() : nullptr; }
  static Node* RewardTransform() { return instance ? instance->rewardTransform.Get() : nullptr; }
  /// Whether it is on screen, or has a gift that is still opening.
  static bool IsBusy();

  /// `onClamp` runs when the gift opens, which with `autoClamp` it does by itself. Afterwards the
  /// popup closes by itself with `autoHideOnClamp`, and otherwise offers `onSelect`. An empty text
  /// or picture is left out. Nothing without the popup.
  static void Show(Action onClamp, Action onSelect, const std::string& title,
                   const std::string& description, SpritePtr spriteReward, bool autoClamp,
                   bool autoHideOnClamp, bool canClamp, bool canClampByAd);
  static void Hide();

  /// Opens the gift.
  void Clamp(float timeAnimation = revealTime);

 private:
  void OnCreate() override;

  void Wrap(const std::string& title, const std::string& description, SpritePtr spriteReward);
  void Rewire();
  void OfferToOpen(bool canClamp, bool canClampByAd);
  void ClampByVideo();
  void Reveal(float timeAnimation);
  void Select();

  Action onClamp, onSelect;
  bool autoHideOnClamp = true;
  /// Its gift has not opened yet; and it is opening.
  bool isClosed = false;
  bool isOpening = false;
  Tween shake, autoHide;
};

}  // namespace nutmeg::screens
