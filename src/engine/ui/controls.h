#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace nutmeg::engine {

/// Something to press: the whole of its node's rectangle. It shows presses by itself, on unscaled
/// time and under a cover too.
class Control : public Component, public PressHandler {
 public:
  /// When false it is drawn dimmed, and swallows presses without responding.
  bool interactable = true;
  /// It is drawn at this scale while it is held; its node's own scale is not touched.
  float pressedScale = 0.95f;

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;
  /// Whether it is a mere display just now: not dimmed, and the pointer passes through.
  virtual bool IsOnlyShown() const { return false; }

  /// Starts it sinking, or rising again.
  void ShowHeld(bool value);
  float DrawnScale() const;
  float DrawnAlpha() const;

 private:
  /// 0 at rest, 1 when fully down.
  float PressDepth() const;

  bool held = false;
  float depthAtChange = 0;
  double changedAt = 0;
};

class Button : public Control {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

class ToggleGroup;

/// A switch that a click turns over.
class Toggle : public Control {
 public:
  /// Active exactly while it is on, and off.
  Ref<Node> onMark, offMark;
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when the value changes.
  void SetOn(bool value);
  void SetOnSilently(bool value);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  // The marks and the group may be given after the value.
  void OnEnable() override { SetOnSilently(isOn); }
  void OnFirstFrame() override { SetOnSilently(isOn); }

 private:
  void Change(bool value, bool announce);

  bool isOn = false;
};

/// Switching one of its toggles on switches the others off.
class ToggleGroup final : public Component {
 public:
  /// Whether a click may switch off the one that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  Ref<Toggle> switchedOn;
};

/// A value chosen along the width of its node, or only shown when it is not interactable.
class Slider : public Control, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Anchored within their parents: `fill` from the left edge to the value, `handle` at the value.
  Ref<Node> fill, handle;
  Event<float> onValueChanged;

  Slider() { pressedScale = 1; }

  float Value() const { return value; }
  /// Keeps it within the range, and raises `onValueChanged` when it changes.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);
  /// 0..1 over the range.
  float NormalizedValue() const;

  bool IsOnlyShown() const override { return !interactable; }
  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

 protected:
  // The parts and the range may be given after the value.
  void OnEnable() override { PlaceParts(); }
  void OnLateUpdate() override { PlaceParts(); }

 private:
  void MoveTo(Vec2 screen);
  void PlaceParts();

  float value = 0;
};

}  // namespace nutmeg::engine
