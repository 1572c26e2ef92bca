/*
 * Builds the kit's buttons in layers. `BareButton` supplies the node, click sound and control;
 * `Raise` adds the surface and sheen; then `Captioned` or `PutIcon` fills the face. `QuietButton`
 * skips the surface, and `MakeTappable` gives an existing widget the sound and control without
 * adding any picture. The look passed in colours the surface, the ink and the shadows together.
 */
#include "scene/kit/buttons.h"

#include "scene/kit/behaviours.h"

namespace nutmeg::scene {
namespace {

constexpr float largeRadius = 20;
constexpr float smallRadius = 16;
constexpr float largeType = 24;
constexpr float smallType = 20;
constexpr float glossInset = 4;
/// Something as large as a card sinks less, or it would seem to jump.
constexpr float cardPressedScale = 0.98f;

/// A button's surface, with a sheen on the upper half of its face. Returns the face.
Image& Raise(Button& button, const Look& look, float radius) {
  Image& face = Surface(button, look, radius);
  // The sheen's corners are tighter by the inset, 16 within a face of 20, so that the two curves
  // run parallel.
  auto& gloss = Rounded(face, "Gloss", Color::white, radius - glossInset)
                    .Stretched({glossInset, 0, glossInset, glossInset - 1});
  // The lower anchor keeps the sheen to the top 58 percent of the face, and the insets count from
  // these anchors.
  gloss.node.SetAnchors({0, 0.42f}, {1, 1});
  Shade(gloss, Color::white.WithAlpha(0.26f), Color::white.WithAlpha(0.02f));
  return face;
}

// Only white ink is raised with a shadow; other inks lie flat.
TypeStyle InkOf(const Look& look, float size) {
  return {size, FontWeight::Black, look.ink, look.ink == Color::white};
}

Widget<Button> Captioned(Widget<Button> button, const Caption& caption, const Look& look,
                         SpritePtr icon, float radius, float typeSize) {
  // Keeps the content clear of the rounded ends: 12 a side at the large radius, 9.6 at the small
  // one.
  const float side = radius * 0.6f;
  IconLabel(Raise(button, look, radius), "Content", std::move(icon), caption, InkOf(look, typeSize))
      .Stretched({side, 0, side, 0});
  return button;
}

/// An icon over a share of the face, from `low` to `high`.
void PutIcon(Image& face, SpritePtr icon, const Look& look, Vec2 low, Vec2 high) {
  auto& glyph = Icon(face, "Icon", std::move(icon)).Tinted(look.ink).Stretched();
  glyph.node.SetAnchors(low, high);
  // Follows the rule in `InkOf`, but takes the look's lip as the shadow's colour.
  if (look.ink == Color::white) glyph.node.Add<DropShadow>().color = look.lip;
}

}  // namespace

Widget<Button> BareButton(Parent parent, std::string name) {
  Node& node = Group(parent, std::move(name)).Sized(theme.iconButtonSize);
  // The sound comes first: the button's listeners may hide it.
  node.Add<ClickSound>();
  return node.Add<Button>();
}

// Leaves the target's size and pictures alone. The sound goes on before the button here too, for
// the reason given in `BareButton`.
Button& MakeTappable(Parent target) {
  target.node.Add<ClickSound>();
  auto& button = target.node.Add<Button>();
  button.pressedScale = cardPressedScale;
  return button;
}

Widget<Button> TextButton(Parent parent, std::string name, const Caption& caption, const Look& look,
                          SpritePtr icon) {
  return Captioned(BareButton(parent, std::move(name)).Sized(theme.buttonSize), caption, look,
                   std::move(icon), largeRadius, largeType);
}

Widget<Button> PrimaryButton(Parent parent, std::string name, const Caption& caption,
                             SpritePtr icon) {
  return TextButton(parent, std::move(name), caption, theme.looks.primary, std::move(icon));
}

Widget<Button> SecondaryButton(Parent parent, std::string name, const Caption& caption,
                               SpritePtr icon) {
  return TextButton(parent, std::move(name), caption, theme.looks.secondary, std::move(icon));
}

Widget<Button> SmallButton(Parent parent, std::string name, const Caption& caption,
                           const Look& look, SpritePtr icon) {
  return Captioned(BareButton(parent, std::move(name)).Sized(theme.smallButtonSize), caption, look,
                   std::move(icon), smallRadius, smallType);
}

Widget<Button> PriceButton(Parent parent, std::string name, SpritePtr currency,
                           const Caption& price, const Look& look) {
  const auto button = SmallButton(parent, std::move(name), price, look, std::move(currency));
  // `IconLabel` has tinted the icon with the ink and sized it 25, from a type size of 20. White
  // brings back the currency's own colours, and 30 makes it stand out. `currency` must not be
  // empty: `IconLabel` would then build no icon, and `IconOf` would throw.
  Widget(IconOf(button)).Tinted(Color::white).Sized(30, 30)->node.Add<DropShadow>().color =
      look.lip;
  return button;
}

Widget<Button> IconButton(Parent parent, std::string name, SpritePtr icon, const Look& look) {
  const auto button = BareButton(parent, std::move(name));
  // The glyph takes the middle 60 percent of the face in both directions.
  PutIcon(Raise(button, look, smallRadius), std::move(icon), look, Vec2(0.2f), Vec2(0.8f));
  return button;
}

Widget<Button> TileButton(Parent parent, std::string name, SpritePtr icon, const Caption& caption,
                          const Look& look) {
  const auto button = BareButton(parent, std::move(name)).Sized(101, 84);
  Image& face = Raise(button, look, largeRadius);
  // The icon stays above 40 percent of the height, leaving the foot of the tile to the caption.
  PutIcon(face, std::move(icon), look, {0.2f, 0.4f}, {0.8f, 0.88f});
  Label(face, "Label", caption, InkOf(look, 15)).Across(Anchor::Bottom, 7, 6);
  return button;
}

Widget<Button> QuietButton(Parent parent, std::string name, const Caption& caption) {
  const auto button = BareButton(parent, std::move(name)).Sized(theme.buttonSize.x, 48);
  // The label hangs directly on the button, with no face between them, and `LabelOf` still finds
  // it by name.
  Label(button, "Label", caption).Tinted(theme.muted).Stretched();
  return button;
}

}  // namespace nutmeg::scene
