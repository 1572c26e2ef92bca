#pragma once

#include <string>

#include "core/settings/setting_controls.h"
#include "engine/ui/controls.h"

namespace nutmeg::data {
class UILocalizedText;
}

namespace nutmeg::ui {

/// A switch that keeps its state in the preferences under its node's name. Without a toggle it is
/// inert, and reads off.
class UIToggle : public core::SettingToggle {
 public:
  /// The one on its own node when empty.
  Ref<Toggle> toggle;
  /// Optional: shows the text of one of the two keys.
  Ref<data::UILocalizedText> status;
  std::string keyOn = "On";
  std::string keyOff = "Off";
  bool autoSaveLoad = true;

  /// The one created last.
  static inline ClassWide<Ref<UIToggle>> instance;

  bool IsOn() const override { return toggle && toggle->IsOn(); }
  void SetOn(bool value);
  void UpdateStatus();
  virtual void OnValueChanged(bool isOn);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  Event<bool>* ChangeEvent() override { return toggle ? &toggle->onValueChanged : nullptr; }
};

}  // namespace nutmeg::ui
