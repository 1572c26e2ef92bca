#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "scene/kit/basics.h"

// Switches, sliders and bars. To keep a value between launches, add a `ui::UIToggle` or a
// `ui::UISlider` to the control's node: its name is then the key in the preferences.

namespace nutmeg::scene {

Widget<Toggle> Switch(Parent parent, std::string name, bool isOn = true);
Widget<Slider> SliderBar(Parent parent, std::string name, float min, float max, float value);
/// A slider from 0 to 1 that only shows its value.
Widget<Slider> ProgressBar(Parent parent, std::string name, const Look& look = theme.looks.primary);
/// The same to look at, with a "Fill" image to drive by its `fillAmount`; see `FillOf`.
Widget<Node> FillBar(Parent parent, std::string name, const Look& look = theme.looks.primary);
Image& FillOf(Parent bar);

struct Segment {
  std::string name;
  Caption caption;
};

/// A bar of choices of which exactly one is on, at first the first. Each is a `Toggle` on the node
/// of its name; see `SegmentOf`.
Widget<Node> Segments(Parent parent, std::string name, const std::vector<Segment>& segments);
Toggle& SegmentOf(Parent segments, int index);

/// A sunken line of a list with an icon and a "Label", and room for a control at its right.
Widget<Node> SettingRow(Parent parent, std::string name, SpritePtr icon, const Caption& caption);

}  // namespace nutmeg::scene
