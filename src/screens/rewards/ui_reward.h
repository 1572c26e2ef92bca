#pragma once

#include <string>

#include "data/records/item_data.h"
#include "engine/anim/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::screens {

/// The result's bar of the player's stars against the price of the next ball or character that
/// stars unlock. When it is full, the reward popup hands that item over.
class UIReward final : public Component {
 public:
  /// Has the states "Idle" and "Highlight".
  Ref<Animator> giftAnimator;
  /// The gift icon. The bar itself does not move it.
  Ref<Node> giftTrasform;
  Ref<Slider> sliderProcess;
  Ref<Text> processStatus;
  /// Claim the reward, and claim it early for a video.
  Ref<Button> clampButton, saveTimeButton;
  /// Lets a video make up for the last few stars, and always opens the popup at the target.
  bool canClampByAds = false;

  /// How many targets were ever chosen. Kept in the preferences.
  static int ProcessCount();
  static void SetProcessCount(int value);

  /// Null when there is none.
  const data::ItemPtr& RewardData() const { return rewardData; }
  /// In stars.
  int Process() const { return process; }
  /// Moves the bar; to 0 it jumps.
  void SetProcess(int value);
  bool CanClamp() const { return process >= processEnd; }

  /// Chooses a target if it needs one, and moves to the player's stars; without one it hides. With
  /// `autoShow`, reaching the target opens the popup.
  void Init(bool autoShow);
  /// Opens the popup for the target, or for the fixed gift when there is none.
  void Clamp();
  void ShowRewardFix();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void ChooseTarget();
  void ShowValue(float value);
  void HideButtons();
  void Arrive();
  void ClampByVideo();
  template <class Catalogue>
  void Present(std::shared_ptr<Catalogue> catalogue, bool autoClamp);

  data::ItemPtr rewardData;
  int process = 0;
  int processEnd = 10;
  bool autoShow = true;
  /// The wait before the bar moves, and then the move.
  Tween motion;
};

}  // namespace nutmeg::screens
