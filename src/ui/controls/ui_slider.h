#pragma once

#include <string>

#include "core/settings/setting_controls.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::ui {

/// A slider that shows its value, and keeps it in the preferences under its node's name. Without a
/// slider it is inert, and reads 0.
class UISlider final : public core::SettingSlider {
 public:
  /// The one on its own node when empty.
  Ref<Slider> slider;
  /// The setting's unit for each of the slider's.
  float scaleValue = 1;
  /// Optional: shows the scaled value by `valueFormat` (see `FormatNumber`), then `valueName`.
  Ref<Text> valueText;
  std::string valueFormat = "#0.0";
  std::string valueName;
  bool toUpper = true;
  bool autoUpdateStatus = true;
  bool autoSaveLoad = true;

  float Value() const override { return slider ? slider->Value() : 0; }
  void SetValue(float value) override;
  float ScaleValue() const override { return Value() * scaleValue; }
  void SetScaleValue(float value) override { SetValue(value / scaleValue); }

  float MinValue() const { return slider ? slider->minValue : 0; }
  float MaxValue() const { return slider ? slider->maxValue : 0; }
  bool WholeNumbers() const { return slider && slider->wholeNumbers; }
  // Each brings the value into line.
  void SetMinValue(float value) override { SetLimit(&Slider::minValue, value); }
  void SetMaxValue(float value) override { SetLimit(&Slider::maxValue, value); }
  void SetWholeNumbers(bool value) override { SetLimit(&Slider::wholeNumbers, value); }

  void SetStringValue(const std::string& text);
  void UpdateStatus();
  /// Glides for `timeAnimation` seconds for each level of graphics quality.
  void SetValueAnimation(float nextValue, float timeAnimation);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Event<float>* ChangeEvent() override { return slider ? &slider->onValueChanged : nullptr; }

  void OnValueChanged(float value);

  template <class T>
  void SetLimit(T Slider::* limit, T value) {
    if (slider) (*slider).*limit = value;
    SetValue(Value());
  }
};

}  // namespace nutmeg::ui
