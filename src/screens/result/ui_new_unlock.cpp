#include "screens/result/ui_new_unlock.h"

#include "engine/tween/tween.h"
#include "music/players/sound_manager.h"

namespace nutmeg::screens {

void UINewUnlock::Show(SpritePtr sprite, const std::string& title, const std::string& description,
                       bool showWatchAd, bool showLetsPlay, Action actionOnClick,
                       const std::string& soundFx, float timeDelay) {
  if (!button || !icon || !this->title) return;
  inUse = true;
  button->onClick.Remove(*this);
  KillTweens(button->node);
  button->onClick.Add(*this, std::move(actionOnClick));
  icon->sprite = sprite ? std::move(sprite) : defaultIcon;
  if (watchAd) watchAd->SetActive(showWatchAd);
  showsPlayMark = showLetsPlay;
  this->title->text = title;
  if (this->description) this->description->text = description;
  ShowPrice(0);
  anim->timeDelayIn = timeDelay;
  anim->Show([soundFx] { music::SoundManager::Play(soundFx); }, {});
}

void UINewUnlock::ShowPrice(int coins) {
  if (priceTag) priceTag->SetActive(coins > 0);
  if (price) price->text = std::to_string(coins);
  // A price takes the play mark's corner: what a tap costs, it also plays.
  if (letsPlay) letsPlay->SetActive(showsPlayMark && !(priceTag && coins > 0));
}

void UINewUnlock::OnCreate() {
  // However the card goes, also with the panel it lies on, it is free again.
  anim->OnHideCompleted.Add(*this, [this] { inUse = false; });
}

void UINewUnlock::Hide() {
  if (anim->Status() == ui::UIAnimStatus::IsHide) inUse = false;
  anim->Hide();
}

}  // namespace nutmeg::screens
