#pragma once

#include "engine/scene/component.h"

// The controls of the settings panel, as the layers below the UI see them.

namespace nutmeg::core {

class SettingSlider : public Component {
 public:
  /// The slider's own value. Setting a different one tells the listeners at once.
  virtual float Value() const = 0;
  virtual void SetValue(float value) = 0;
  /// The value in the setting's own unit.
  virtual float ScaleValue() const = 0;
  virtual void SetScaleValue(float value) = 0;

  virtual void SetMinValue(float value) = 0;
  virtual void SetMaxValue(float value) = 0;
  virtual void SetWholeNumbers(bool value) = 0;

  /// `listener` gets the new `Value` on every change; see `Event::Add`.
  template <class Owner, class Listener>
  void OnChangedAction(Owner& owner, Listener listener) {
    if (Event<float>* changed = ChangeEvent()) changed->Add(owner, std::move(listener));
  }

 protected:
  /// Null when there is no slider behind it.
  virtual Event<float>* ChangeEvent() = 0;
};

class SettingToggle : public Component {
 public:
  virtual bool IsOn() const = 0;

  /// `listener` gets the new state on every change; see `Event::Add`.
  template <class Owner, class Listener>
  void OnChangedAction(Owner& owner, Listener listener) {
    if (Event<bool>* changed = ChangeEvent()) changed->Add(owner, std::move(listener));
  }

 protected:
  /// Null when there is no toggle behind it.
  virtual Event<bool>* ChangeEvent() = 0;
};

}  // namespace nutmeg::core
