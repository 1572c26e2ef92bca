/*
 * Builds the passive widgets from a few primitives. `Group` makes the node, `Picture` and `Label`
 * put a graphic on it, and shapes, surfaces, cards, counters and badges are layered from those,
 * with earlier children lying beneath later ones. Child names matter: `LabelOf` and `IconOf` look
 * up "Label" and "Icon", so renaming either breaks callers elsewhere in the kit.
 */
#include "scene/kit/basics.h"

#include "data/localization/ui_localized_text.h"
#include "scene/kit/behaviours.h"
#include "ui/colors/ui_gradient.h"

namespace nutmeg::scene {
namespace {

// Shares of a label's type size.
constexpr float lineHeight = 1.45f;
// A label of size 20 may shrink to 12 before it has to be cut.
constexpr float smallestShare = 0.6f;
constexpr float shadowDrop = 0.08f;
constexpr float iconToType = 1.25f;
constexpr float iconGap = 0.36f;

/// The shadow's picture reaches this far beyond what casts it, and lies this much lower.
constexpr float shadowSpread = 20;
constexpr float shadowFall = 6;

/// One shape as it is drawn for each size of corner.
struct Corners {
  BuiltInPicture small, medium, large, pill;
};

// Picks the picture drawn for the nearest suitable corner, then scales its border to the radius
// asked for. A radius of 20 takes the large picture, drawn for 24, at a border scale of about
// 0.83; a radius of 10 takes the small one at 1.25. From `pillRadius` up the pill is used, with 24
// still as the divisor, so 200 scales by about 8.3.
Widget<Image> Cornered(Parent parent, std::string name, Color color, float radius,
                       const Corners& corners) {
  const float drawnFor = radius <= 10 ? 8 : radius <= 18 ? 16 : 24;
  const BuiltInPicture picture = radius >= pillRadius ? corners.pill
                                 : drawnFor == 8      ? corners.small
                                 : drawnFor == 16     ? corners.medium
                                                      : corners.large;
  Image& image = Picture(parent, std::move(name), picture, color);
  image.borderScale *= radius / drawnFor;
  return image;
}

template <class Layout>
Widget<Node> Line(Parent parent, std::string name, float spacing, Vec2 alignment) {
  Node& line = Group(parent, std::move(name));
  auto& layout = line.Add<Layout>();
  layout.spacing = spacing;
  layout.alignment = alignment;
  // Lets the line grow with its children along its length; `IconLabel` has to clear this to keep a
  // fixed width.
  layout.fitToChildren = true;
  return line;
}

// Goes through `Ref` at both steps, so a missing node or component throws here instead of yielding
// a null reference.
template <class T>
T& PartOf(Parent widget, std::string_view name) {
  const Ref<Node> part = widget.node.Find(name);
  return *Ref<T>(part->Get<T>());
}

}  // namespace

Widget<Node> Group(Parent parent, std::string name) {
  return parent.node.AddChild(std::move(name));
}

Widget<Node> Row(Parent parent, std::string name, float spacing, Vec2 alignment) {
  // The zero is only a starting width, which the fit to children replaces. Only the height is
  // really chosen here.
  return Line<HorizontalLayoutGroup>(parent, std::move(name), spacing, alignment)
      .Sized(0, theme.iconButtonSize.y);
}

Widget<Node> Column(Parent parent, std::string name, float spacing, Vec2 alignment) {
  return Line<VerticalLayoutGroup>(parent, std::move(name), spacing, alignment)
      .Wide(theme.contentWidth);
}

Widget<Text> Label(Parent parent, std::string name, const Caption& caption, TypeStyle style) {
  Node& node = Group(parent, std::move(name)).Sized(theme.contentWidth, style.size * lineHeight);
  auto& label = node.Add<Text>();
  label.color = style.color;
  label.style.size = style.size;
  label.style.weight = style.weight;
  label.style.minSize = style.size * smallestShare;
  // A key leaves `text` unset here, for `UILocalizedText` to supply; a plain caption is shown as
  // it stands.
  if (caption.isKey) {
    node.Add<data::UILocalizedText>().key = caption.text;
  } else {
    label.text = caption.text;
  }
  if (style.raised) {
    auto& shadow = node.Add<DropShadow>();
    shadow.color = theme.shadow;
    // Negative y is downwards: a raised label of size 24 casts its shadow 1.92 lower.
    shadow.offset = {0, -style.size * shadowDrop};
  }
  return label;
}

Widget<Node> IconLabel(Parent parent, std::string name, SpritePtr icon, const Caption& caption,
                       TypeStyle style) {
  Node& row = Row(parent, std::move(name), style.size * iconGap)
                  .Sized(theme.contentWidth, style.size * lineHeight);
  // The width must stay fixed, because `HugText` on the label works out its room from the row's
  // size. A row that followed its children would make each depend on the other.
  row.Get<LayoutGroup>()->fitToChildren = false;
  if (icon) Icon(row, "Icon", std::move(icon), style.size * iconToType).Tinted(style.color);
  Label(row, "Label", caption, style)->node.Add<HugText>();
  return row;
}

Widget<Image> Picture(Parent parent, std::string name, SpritePtr sprite, Color color) {
  auto& image = Group(parent, std::move(name))->Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Widget<Image> Icon(Parent parent, std::string name, SpritePtr sprite, float size) {
  const auto icon = Picture(parent, std::move(name), std::move(sprite)).Sized(size, size);
  icon->fit = Image::Fit::Contain;
  return icon;
}

Widget<Image> Rounded(Parent parent, std::string name, Color color, float radius) {
  return Cornered(parent, std::move(name), color, radius,
                  {shapes.round8, shapes.round16, shapes.round24, shapes.pill});
}

Widget<Image> Outline(Parent parent, std::string name, Color color, float radius) {
  return Cornered(parent, std::move(name), color, radius,
                  {shapes.outline8, shapes.outline16, shapes.outline24, shapes.pillOutline});
}

// The edges are insets, so negative ones reach outwards: 20 to each side, 26 below and 14 above,
// which is the spread of 20 moved down by 6.
Image& Shadow(Parent parent) {
  return Picture(parent, "Shadow", shapes.shadow, theme.shadow)
      .Stretched(
          {-shadowSpread, -shadowSpread - shadowFall, -shadowSpread, shadowFall - shadowSpread});
}

// Reuses a gradient that is already on the node, so shading again replaces the colours instead of
// multiplying twice. The gradient runs upwards, hence `bottom` first.
void Shade(Graphic& graphic, Color top, Color bottom) {
  auto& gradient = graphic.node.GetOrAdd<ui::UIGradient>();
  gradient.gradientType = ui::UIGradient::Type::Vertical;
  gradient.blendMode = ui::UIGradient::Blend::Multiply;
  gradient.effectGradient = Gradient::Between(bottom, top);
}

Image& Surface(Parent parent, const Look& look, float radius) {
  // Both layers are shortened by `theme.lip`, the lip at the top and the face at the bottom, so a
  // strip of the lip shows under the face. The face is white so that the multiplied gradient gives
  // the look's exact colours.
  Rounded(parent, "Lip", look.lip, radius).Stretched({.top = theme.lip});
  auto& face = Rounded(parent, "Face", Color::white, radius).Stretched({.bottom = theme.lip});
  Shade(face, look.top, look.bottom);
  return face;
}

Widget<Node> Card(Parent parent, std::string name, const Look& look) {
  Node& card = Group(parent, std::move(name)).Sized(theme.contentWidth, 112);
  Shadow(card);
  auto& rim = Outline(Surface(card, look), "Rim", theme.rim).Stretched();
  // Fades the rim downwards to a quarter of its own opacity.
  Shade(rim, Color::white, Color::white.WithAlpha(0.25f));
  return card;
}

Widget<Node> Counter(Parent parent, std::string name, SpritePtr icon, const Caption& caption) {
  Node& counter = Group(parent, std::move(name)).Sized(128, 40);
  Rounded(counter, "Well", theme.well, pillRadius).Stretched();
  Outline(counter, "Rim", theme.rim, pillRadius).Stretched();
  Icon(counter, "Icon", std::move(icon), 46).At(Anchor::Left, -8);
  Label(counter, "Label", caption, {21, FontWeight::Black, theme.text}).Stretched({40, 0, 14, 0});
  return counter;
}

Widget<Node> Badge(Parent parent, std::string name, const Caption& caption, const Look& look) {
  constexpr float height = 26;
  // A literal of at most one character, even an empty one, makes a dot as wide as it is high. A
  // key is never a dot, since its length says nothing about the text it stands for.
  const bool isDot = !caption.isKey && caption.text.size() <= 1;
  Node& badge = Group(parent, std::move(name)).Sized(isDot ? height : 64, height);
  // The negative inset lets the border stand 2.5 out on every side, 31 high behind a face of 26.
  Rounded(badge, "Border", theme.night, pillRadius).Stretched(Edges::All(-2.5f));
  Shade(Rounded(badge, "Face", Color::white, pillRadius).Stretched(), look.top, look.bottom);
  Label(badge, "Label", caption, {15, FontWeight::Black, look.ink}).Stretched({6, 0, 6, 0});
  return badge;
}

Text& LabelOf(Parent widget) { return PartOf<Text>(widget, "Label"); }

Image& IconOf(Parent widget) { return PartOf<Image>(widget, "Icon"); }

}  // namespace nutmeg::scene
