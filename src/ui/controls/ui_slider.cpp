/*
 * Ties a slider to a stored preference and a text. OnCreate loads the stored value, and
 * OnFirstFrame then starts listening, after which a change of the slider refreshes the text and
 * saves, each under its own flag.
 */
#include "ui/controls/ui_slider.h"

#include <fmt/format.h>

#include "core/settings/quality_manager.h"
#include "engine/base/text.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace nutmeg::ui {

void UISlider::OnCreate() {
  if (!slider) slider = node.Get<Slider>();
  // The slider's present value is the fallback. The listener is not added yet, so loading does not
  // write the value back.
  if (autoSaveLoad) SetValue(Preferences::GetFloat(node.name, Value()));
}

void UISlider::OnFirstFrame() {
  if (!slider) return;
  slider->onValueChanged.Add(*this, &UISlider::OnValueChanged);
  if (autoUpdateStatus) UpdateStatus();
}

void UISlider::SetValue(float value) {
  if (slider) slider->SetValue(value);
}

void UISlider::OnValueChanged(float value) {
  if (autoUpdateStatus) UpdateStatus();
  if (!autoSaveLoad) return;
  Preferences::SetFloat(node.name, value);
  Preferences::Save();
}

void UISlider::SetStringValue(const std::string& text) {
  if (valueText) valueText->text = toUpper ? ToUpper(text) : text;
}

void UISlider::UpdateStatus() {
  // Seven significant digits hide float noise: 0.30000001 is shown as 0.3.
  const std::string number = valueFormat.empty() ? fmt::format("{:.7g}", ScaleValue())
                                                 : FormatNumber(ScaleValue(), valueFormat);
  SetStringValue(number + valueName);
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation) {
  // The level multiplies the time: 0.5 s at level 2 glides for 1 s. At level 0 there is no time
  // left, so the tween is completed at once below.
  const int level = core::QualityManager::QualityInt();
  const Tween glide =
      Animate(
          *this, [this] { return Value(); }, [this](float value) { SetValue(value); }, nextValue,
          level * timeAnimation)
          .OnComplete([this] { UpdateStatus(); });
  if (level <= 0) glide.Complete();
}

}  // namespace nutmeg::ui
