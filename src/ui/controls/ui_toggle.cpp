/*
 * Ties a toggle to a stored preference and a status text. OnCreate loads the state before
 * OnFirstFrame adds the listener, so loading does not pass through OnValueChanged.
 */
#include "ui/controls/ui_toggle.h"

#include "data/localization/ui_localized_text.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"

namespace nutmeg::ui {

void UIToggle::OnCreate() {
  instance = this;
  if (!toggle) toggle = node.Get<Toggle>();
  // The present state is the fallback, as 1 or 0. A stored number other than 1 reads as off.
  if (autoSaveLoad) SetOn(Preferences::GetInt(node.name, IsOn()) == 1);
}

void UIToggle::OnFirstFrame() {
  if (!toggle) return;
  OnChangedAction(*this, &UIToggle::OnValueChanged);
  UpdateStatus();
}

void UIToggle::SetOn(bool value) {
  if (toggle) toggle->SetOn(value);
}

void UIToggle::UpdateStatus() {
  if (status) status->SetKey(IsOn() ? keyOn : keyOff);
}

void UIToggle::OnValueChanged(bool isOn) {
  if (autoSaveLoad) {
    UpdateStatus();
    Preferences::SetInt(node.name, isOn);
    Preferences::Save();
  }
  Log::Info(node.name + (isOn ? " True" : " False"));
}

}  // namespace nutmeg::ui
