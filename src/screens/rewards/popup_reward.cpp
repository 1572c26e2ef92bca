/*
 * Takes one gift from the closed box to the revealed reward. Show stores the callbacks, resets the
 * box and rewires the buttons; once the panel is in, OfferToOpen puts up the ways to open it. A
 * tap, a watched video and `autoClamp` all lead to Clamp, which shakes the box and leaves the rest
 * to Reveal. `isClosed` lets only the first of them through, and `isOpening` covers the time from
 * there to the reveal.
 */
#include "screens/rewards/popup_reward.h"

#include "engine/tween/node_tweens.h"
#include "music/players/sound_manager.h"
#include "services/ads/ads_manager.h"

namespace nutmeg::screens {
namespace {

using services::AdEvent;
using services::AdsManager;

// The shake of the gift before it opens.
constexpr float shakeStrength = 10;
constexpr int shakeVibrato = 10;
constexpr float shakeRandomness = 90;
/// The reward rises out of the gift from this scale, to this height.
constexpr float revealStartScale = 0.5f;
constexpr float revealHeight = 150;
/// Seconds of unscaled time.
constexpr float autoHideDelay = 2.5f;

void SetShown(Button* button, bool shown) {
  if (button) button->node.SetActive(shown);
}

template <class T>
void ShowText(T* label, const std::string& text) {
  if (!label) return;
  label->node.SetActive(!text.empty());
  if (!text.empty()) label->text = text;
}

}  // namespace

void PopupReward::OnCreate() { instance = this; }

// The panel's status alone would not do: a panel hidden during the shake still has its `onClamp`
// to run, and another Show would overwrite it.
bool PopupReward::IsBusy() {
  return instance && (instance->anim->Status() != ui::UIAnimStatus::IsHide || instance->isOpening);
}

void PopupReward::Show(Action onClamp, Action onSelect, const std::string& title,
                       const std::string& description, SpritePtr spriteReward, bool autoClamp,
                       bool autoHideOnClamp, bool canClamp, bool canClampByAd) {
  if (!instance) return;
  PopupReward& popup = *instance;
  popup.Wrap(title, description, std::move(spriteReward));
  popup.onClamp = std::move(onClamp);
  popup.onSelect = std::move(onSelect);
  popup.autoHideOnClamp = autoHideOnClamp;
  popup.isClosed = true;
  SetShown(popup.saveTimeButton, canClampByAd && !canClamp);
  popup.Rewire();
  popup.anim->Show(
      {},
      [&popup, autoClamp, canClamp, canClampByAd] {
        // This comes before the automatic opening because Clamp hides the buttons that OfferToOpen
        // shows. The other way round they would stay up during the shake.
        popup.OfferToOpen(canClamp, canClampByAd);
        if (autoClamp) popup.Clamp();
      },
      /*playback=*/true);
}

void PopupReward::Hide() {
  if (instance) instance->anim->Hide();
}

void PopupReward::Wrap(const std::string& title, const std::string& description,
                       SpritePtr spriteReward) {
  ShowText(titleReward.Get(), title);
  ShowText(descriptionReward.Get(), description);
  // Tested before the move below, after which the pointer can no longer be relied on.
  imageReward->node.SetActive(spriteReward != nullptr);
  if (spriteReward) imageReward->sprite = std::move(spriteReward);
  giftCanvas->SetActive(true);
  rewardCanvas->SetActive(false);
  SetShown(clampButton, false);
  SetShown(selectButton, false);
}

// Runs for each gift. Without the removal, the second gift would leave two listeners on a button,
// and one tap would call Select twice.
void PopupReward::Rewire() {
  // Only the popup's own listeners go: the scene's, such as the click sound, stay.
  clampButton->onClick.Remove(*this);
  clampButton->onClick.Add(*this, [this] { Clamp(); });
  if (saveTimeButton) {
    saveTimeButton->onClick.Remove(*this);
    saveTimeButton->onClick.Add(*this, [this] { ClampByVideo(); });
  }
  selectButton->onClick.Remove(*this);
  selectButton->onClick.Add(*this, [this] { Select(); });
}

void PopupReward::OfferToOpen(bool canClamp, bool canClampByAd) {
  SetShown(clampButton, canClamp || canClampByAd);
  if (giftAnimator) giftAnimator->SetTrigger(canClamp || canClampByAd ? "Highlight" : "Idle");
  SetShown(saveTimeButton, canClampByAd);
}

void PopupReward::ClampByVideo() {
  AdsManager::ShowVideoReward(
      [this](AdEvent result, const std::string&, const std::string&) {
        // A video that fails leaves `isClosed` and the buttons as they were, so the gift can still
        // be opened.
        if (result != AdEvent::Success) return AdsManager::ShowNotice(result);
        Clamp();
      },
      "", "");
}

void PopupReward::Select() {
  anim->Hide();
  Notify(onSelect);
}

void PopupReward::Clamp(float timeAnimation) {
  // Each gift opens once, however often it is tapped.
  if (!std::exchange(isClosed, false)) return;
  isOpening = true;
  SetShown(clampButton, false);
  SetShown(saveTimeButton, false);
  // The choice comes with the reveal: an item chosen sooner would still be locked.
  SetShown(selectButton, false);
  shake.Kill();
  KillTweens(*giftTransform);
  // With the default of 0.25 seconds the shake lasts 0.75, and the rise in Reveal another 0.25.
  shake = Shake(*giftTransform, 3 * timeAnimation, shakeStrength, shakeVibrato, shakeRandomness)
              .OnComplete([this, timeAnimation] { Reveal(timeAnimation); });
}

void PopupReward::Reveal(float timeAnimation) {
  giftCanvas->SetActive(false);
  if (rewardParticle) rewardParticle->Play();
  KillTweens(*rewardTransform);
  rewardTransform->SetLocalScale(Vec3(revealStartScale));
  rewardTransform->SetLocalPosition(giftTransform->LocalPosition());
  rewardCanvas->SetActive(true);
  Scale(*rewardTransform, 1, timeAnimation);
  // Only the height changes: from a gift at (40, 0, 0) the reward rises to (40, 150, 0).
  Vec3 risen = giftTransform->LocalPosition();
  risen.y = revealHeight;
  MoveLocal(*rewardTransform, risen, timeAnimation);
  isOpening = false;
  // The caller grants the reward here, before the select button appears, so that `onSelect` finds
  // the item already unlocked.
  Notify(onClamp);
  music::SoundManager::Play("sfx_unlock");
  if (autoHideOnClamp) {
    autoHide.Kill();
    autoHide = DelayedCall(*this, autoHideDelay, [this] { anim->Hide(); }).Unscaled();
  } else {
    SetShown(selectButton, true);
  }
}

}  // namespace nutmeg::screens
