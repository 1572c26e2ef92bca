/*
 * Builds each control as a small tree of nodes and hands back the part that callers work with. The
 * builders share a sunken well with a rim, a shaded pill for what is lit, and a round knob.
 * `ProgressBar` is a `FillBar` with a slider put on it. `FillOf` and `SegmentOf` find parts again
 * by node name, so "Fill" and "Choices" must read the same where they are built and where they are
 * sought.
 */
#include "scene/kit/controls.h"

#include "scene/kit/behaviours.h"

namespace nutmeg::scene {
namespace {

constexpr float knobSize = 32;
constexpr float trackHeight = 14;
constexpr float barHeight = 22;
constexpr float barInset = 3;
/// What a finger can hit.
constexpr float touchHeight = 48;

Image& Glowing(Parent parent, std::string name, const Look& look) {
  auto& pill = Rounded(parent, std::move(name), Color::white, pillRadius).Stretched();
  Shade(pill, look.top, look.bottom);
  return pill;
}

void Sink(Parent parent, float radius = pillRadius) {
  Rounded(parent, "Well", theme.well, radius).Stretched();
  Outline(parent, "Rim", theme.rim, radius).Stretched();
}

Node& Knob(Parent parent) {
  auto& knob = Picture(parent, "Knob", shapes.circle).Sized(knobSize, knobSize).At(Anchor::Center);
  Shade(knob, Color::white, Color::Hex(0xD5DDF7));
  knob.node.Add<DropShadow>().color = theme.shadow;
  return knob.node;
}

Toggle& ClickingToggle(Node& node) {
  node.Add<ClickSound>();
  return node.Add<Toggle>();
}

}  // namespace

Widget<Toggle> Switch(Parent parent, std::string name, bool isOn) {
  constexpr Vec2 trackSize{74, 40};
  // The node is 48 tall and the track only 40, so a touch just above or below the track still
  // counts.
  Node& node = Group(parent, std::move(name)).Sized(trackSize.x, touchHeight);
  Node& track = Group(node, "Track").Sized(trackSize);
  Sink(track);
  auto& motion = node.Add<SwitchMotion>();
  motion.toggle = ClickingToggle(node);
  motion.toggle->SetOnSilently(isOn);
  motion.light = Glowing(track, "Light", theme.looks.primary);
  motion.knob = Knob(track);
  // How far the knob's centre lies from the middle: (74 - 40) / 2 = 17. That leaves 20 to the
  // track's end, half its height, so the knob of 32 has a rim of 4 all round it.
  motion.travel = (trackSize.x - trackSize.y) / 2;
  return *motion.toggle;
}

Widget<Slider> SliderBar(Parent parent, std::string name, float min, float max, float value) {
  auto& slider = Group(parent, std::move(name)).Sized(200, touchHeight)->Add<Slider>();
  // The track's round ends lie beyond the range, so that the fill keeps its shape at the least.
  const Edges beyond{-trackHeight / 2, 0, -trackHeight / 2, 0};
  // As wide as the slider, whatever size the caller gives it later. Track and fill reach 7 beyond
  // it at each end, so at the least value the fill is still 14 wide, as wide as it is high.
  Node& range = Group(slider, "Range").Sized(0, trackHeight).Across(Anchor::Center);
  Sink(Group(range, "Track").Stretched(beyond));
  slider.fill = Widget(Glowing(range, "Fill", theme.looks.primary)).Stretched(beyond).node;
  slider.handle = Knob(range);
  slider.minValue = min;
  slider.maxValue = max;
  slider.SetValueSilently(value);
  return slider;
}

Widget<Node> FillBar(Parent parent, std::string name, const Look& look) {
  Node& bar = Group(parent, std::move(name)).Sized(theme.buttonSize.x, barHeight);
  Sink(bar);
  Image& fill = Glowing(Group(bar, "Range").Stretched(Edges::All(barInset)), "Fill", look);
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 0;
  return bar;
}

// The bar must hold a node named "Fill" with an `Image`, since the result is dereferenced
// unchecked.
Image& FillOf(Parent bar) { return *Ref<Node>(bar.node.Find("Fill"))->Get<Image>(); }

Widget<Slider> ProgressBar(Parent parent, std::string name, const Look& look) {
  auto& slider = FillBar(parent, std::move(name), look)->Add<Slider>();
  // `FillBar` leaves the image cut to a `fillAmount` of 0. Here the slider is given the fill's
  // node instead, so the cut is turned off.
  FillOf(slider).fill = Image::Fill::None;
  slider.interactable = false;
  slider.fill = FillOf(slider).node;
  return slider;
}

Widget<Node> Segments(Parent parent, std::string name, const std::vector<Segment>& segments) {
  constexpr float radius = 18, inset = 4;
  constexpr TypeStyle style{17, FontWeight::Black, theme.muted};
  Node& bar = Group(parent, std::move(name)).Sized(theme.contentWidth, 52);
  Sink(bar, radius);
  auto& group = Group(bar, "Choices").Stretched(Edges::All(inset)).Add<ToggleGroup>();
  // A share of the bar, not a length, so the choices follow when it is resized. With no segments
  // the loop does not run and this goes unused.
  const float width = 1.f / static_cast<float>(segments.size());
  for (const auto& [segmentName, caption] : segments) {
    // The child count serves as the index, so it must be read before the node is added. Three
    // segments start at 0, 1/3 and 2/3.
    const float left = width * static_cast<float>(group.node.ChildCount());
    Node& node = Group(group, segmentName).Stretched();
    node.SetAnchors({left, 0}, {left + width, 1});
    Toggle& toggle = ClickingToggle(node);
    toggle.group = group;
    toggle.offMark = Label(node, "Label", caption, style).Stretched({8, 0, 8, 0}).node;
    // The radius is 18 - 4 = 14, which keeps the corners parallel to those of the well around it.
    auto& chosen = Rounded(node, "Chosen", Color::white, radius - inset).Stretched();
    Shade(chosen, theme.looks.primary.top, theme.looks.primary.bottom);
    Label(chosen, "Label", caption, style).Tinted(theme.looks.primary.ink).Stretched({8, 0, 8, 0});
    toggle.onMark = chosen.node;
    // Only the first segment has exactly 0 here, so it alone starts on.
    toggle.SetOnSilently(left == 0);
  }
  return bar;
}

// `index` counts from 0 in the order of the list given to `Segments`, and must lie within it.
Toggle& SegmentOf(Parent segments, int index) {
  return *Ref<Node>(segments.node.Find("Choices"))->Child(index).Get<Toggle>();
}

Widget<Node> SettingRow(Parent parent, std::string name, SpritePtr icon, const Caption& caption) {
  constexpr float inset = 16;
  Node& row = Group(parent, std::move(name)).Sized(theme.contentWidth - 2 * theme.margin, 64);
  Rounded(row, "Well", theme.well.WithAlpha(0.4f), 16).Stretched();
  Icon(row, "Icon", std::move(icon), 28).Tinted(theme.accent).At(Anchor::Left, inset);
  // The label runs from 16 + 28 + 12 = 56 to 216 in a row 400 wide, which leaves 184 for the
  // control.
  Label(row, "Label", caption)
      .Wide(160)
      .Aligned(HorizontalAlign::Left)
      .At(Anchor::Left, inset + 28 + theme.gap);
  return row;
}

}  // namespace nutmeg::scene
