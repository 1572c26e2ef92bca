#pragma once

#include "ui/controls/ui_toggle.h"

namespace nutmeg::ui {

/// The vibration switch, and the one way in which the game vibrates.
class UIVibrate final : public UIToggle {
 public:
  /// Once, if there is a vibration switch and it is on.
  static void Vibrate();
  /// Lets the player feel that it has been switched on.
  void ToggleVibrate(bool isOn);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static inline ClassWide<Ref<UIVibrate>> vibrationSwitch;
};

}  // namespace nutmeg::ui
