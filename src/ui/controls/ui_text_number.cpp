/*
 * Hands a count from one number to another to TextExtend::DOText, along with the callbacks that
 * play the sounds.
 */
#include "ui/controls/ui_text_number.h"

#include "core/helpers/text_extend.h"
#include "engine/scene/node.h"
#include "music/players/sound_manager.h"

namespace nutmeg::ui {

void UITextNumber::OnCreate() {
  if (!uiText) uiText = node.Get<Text>();
}

void UITextNumber::SetText(std::string text) {
  if (uiText) uiText->text = std::move(text);
}

void UITextNumber::DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime,
                               const std::string& fomat, Action onDone) {
  // Without a text neither the sounds nor onDone run.
  if (!uiText) return;
  // The lambdas hold copies of the sound names, so a name changed during a count takes effect from
  // the next one.
  const auto tick = [sound = soundCount](int) { music::SoundManager::Play(sound); };
  const auto finish = [sound = soundCompleted, onDone = std::move(onDone)] {
    music::SoundManager::Play(sound);
    Notify(onDone);
  };
  core::TextExtend::DOText(*uiText, startValue, endValue, timeAnimation, delayTime, fomat, tick,
                           finish);
}

}  // namespace nutmeg::ui
