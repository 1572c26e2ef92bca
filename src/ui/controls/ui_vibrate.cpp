/*
 * Adds vibration to the stored toggle, by a second listener besides the one from UIToggle.
 */
#include "ui/controls/ui_vibrate.h"

#include "engine/app/device.h"

namespace nutmeg::ui {

void UIVibrate::OnCreate() {
  UIToggle::OnCreate();
  // Kept apart from UIToggle's instance, which the next toggle created takes over.
  vibrationSwitch = this;
}

void UIVibrate::OnFirstFrame() {
  UIToggle::OnFirstFrame();
  OnChangedAction(*this, &UIVibrate::ToggleVibrate);
}

void UIVibrate::Vibrate() {
  if (vibrationSwitch && vibrationSwitch->IsOn()) Device::Vibrate();
}

void UIVibrate::ToggleVibrate(bool isOn) {
  if (isOn) Device::Vibrate();
}

}  // namespace nutmeg::ui
