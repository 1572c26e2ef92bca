#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The small components that bring the kit's widgets to life. Their motion is on unscaled time.

namespace nutmeg::scene {

/// Plays the click when the control on its node is tapped.
class ClickSound final : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// Keeps a label in a row as wide as its text, within the room that its siblings leave.
class HugText final : public Component {
 private:
  void OnLateUpdate() override;
  float Room() const;

  std::string fittedText;
  float fittedRoom = -1;
};

/// Turns its node clockwise, for ever.
class Spin final : public Component {
 public:
  explicit Spin(float degreesASecond) : degreesASecond(degreesASecond) {}

 private:
  void OnUpdate() override;

  float degreesASecond;
};

/// Lets its node swell and sink, to draw the eye.
class Breathe final : public Component {
 private:
  void OnUpdate() override;
};

/// Keeps `label` at `count()`: shown afresh each time it is enabled, and whenever `changed` is
/// raised, as a total of the profile's is.
class CountLabel final : public Component {
 public:
  CountLabel(Event<int, int>& changed, std::function<int()> count)
      : changed(changed), count(std::move(count)) {}

  Ref<Text> label;

 private:
  void OnEnable() override { Show(); }
  void OnFirstFrame() override {
    changed.Add(*this, [this] { Show(); });
  }
  void Show() const {
    if (label) label->text = std::to_string(count());
  }

  Event<int, int>& changed;
  std::function<int()> count;
};

/// Slides the knob of a switch after its toggle, and lights the track.
class SwitchMotion final : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Node> knob;
  Ref<Image> light;
  /// From the middle to either end.
  float travel = 0;

 private:
  void OnEnable() override { position = -1; }
  void OnLateUpdate() override;

  /// 0 is off and 1 on; negative until it is first shown.
  float position = -1;
};

}  // namespace nutmeg::scene
