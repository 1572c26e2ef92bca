/*
 * Builds screens and popups around a `UIAnimation` on a root that fills its parent. `Panel` sets
 * how that root comes and goes, and `ScreenPanel` and `PopupPanel` build on it. A popup adds a
 * dimmer, a card and a banner, and its card also scales, driven by the status changes of the
 * root's animation.
 */
#include "scene/kit/panels.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"

namespace nutmeg::scene {
namespace {

using ui::UIAnimation;

/// The scale that a popup's card grows from, and shrinks to.
constexpr float cardAwayScale = 0.82f;
constexpr float cardPopSeconds = 0.3f;
constexpr float bannerHeight = 64;
/// Leaves the corners of the card free for a button.
constexpr float bannerMargin = 52;

// The listener keeps references to both arguments, so they must live as long as it can be called.
// `PopupPanel` passes a card that lies beneath the animation's own node.
void PopWith(UIAnimation& anim, Node& card) {
  anim.OnStatusChanged.Add(card, [&anim, &card](ui::UIAnimStatus status) {
    if (!ui::IsAnimating(status)) return;
    // A popup may be hidden while it is still growing, or shown while shrinking. Without this, two
    // tweens would pull at the same scale.
    KillTweens(card);
    if (status == ui::UIAnimStatus::IsAnimationShow) {
      card.SetLocalScale(Vec3(cardAwayScale));
      // Grows a little past 1 and settles back. It runs on unscaled time, so a popup still opens
      // while the game's time stands still.
      Scale(card, 1, cardPopSeconds).With(Ease::OutBack).Unscaled();
    } else {
      // Starts from whatever scale the card has reached, and takes as long as the panel's own way
      // out.
      Scale(card, cardAwayScale, anim.timeAnimationOut).With(Ease::InCubic).Unscaled();
    }
  });
}

Image& Cover(Parent parent, std::string name, Color color) {
  auto& cover = Picture(parent, std::move(name), nullptr, color).Stretched();
  cover.blocksPointer = true;
  return cover;
}

}  // namespace

UIAnimation& Panel(Parent parent, std::string name, UIAnimation::NavigationType kind,
                   Entrance entrance) {
  auto& anim = Group(parent, std::move(name)).Stretched().Add<UIAnimation>();
  anim.navigation = kind;
  // A fade keeps the animation's own defaults; only the slides below need types and edges.
  if (entrance == Entrance::Fade) return anim;
  using enum UIAnimation::MovePosition;
  anim.animationIn = UIAnimation::Type::SlideIn;
  anim.animationOut = UIAnimation::Type::SlideOut;
  anim.startPos = anim.endPos = entrance == Entrance::FromTop      ? TopScreenEdge
                                : entrance == Entrance::FromRight  ? RightScreenEdge
                                : entrance == Entrance::FromBottom ? BottomScreenEdge
                                                                   : LeftScreenEdge;
  return anim;
}

UIAnimation& ScreenPanel(Parent parent, std::string name, Entrance entrance) {
  return Panel(parent, std::move(name), UIAnimation::NavigationType::Screen, entrance);
}

Image& Backdrop(Parent parent) {
  Image& sky = Cover(parent, "Backdrop", Color::white);
  Shade(sky, theme.indigo, theme.night);
  // Cuts off the glow and the beams, which reach past the edges. The glow alone is 760 wide on a
  // layout of 480.
  sky.node.Add<RectMask>();
  Picture(sky, "Glow", shapes.glow, theme.looks.secondary.top.WithAlpha(0.4f))
      .Sized(760, 620)
      .At(Anchor::Top, -300);
  for (const float side : {-1.f, 1.f}) {
    Node& mast = Group(sky, "Floodlight").At(Anchor::Top, {side * 230, -30});
    // The left mast, at -230, turns by 26 degrees and the right one by -26, so both beams lean in
    // towards the middle.
    mast.SetLocalEuler({0, 0, side * -26});
    Picture(mast, "Beam", shapes.lightBeam, theme.muted.WithAlpha(0.16f))
        .Sized(380, 620)
        .At(Anchor::Top);
  }
  return sky;
}

Image& Dimmer(Parent parent) { return Cover(parent, "Dimmer", theme.dimmer); }

Button& TitleBar(Parent screen, const Caption& title) {
  const Vec2 button = theme.iconButtonSize;
  // Starts at 20 + 56 + 16 = 92, clear of the button, and ends at 316. Its height leaves out the
  // lip, so the text is centred on the button's face.
  Label(screen, "Title", title, theme.type.title)
      .Sized(224, button.y - theme.lip)
      .Aligned(HorizontalAlign::Left)
      .At(Anchor::TopLeft, {theme.margin + button.x + 16, theme.margin});
  return IconButton(screen, "Back", icons.back).At(Anchor::TopLeft, theme.margin);
}

Popup PopupPanel(Parent parent, std::string name, const Caption& title, Vec2 size,
                 const Look& banner) {
  auto& anim = Panel(parent, std::move(name), UIAnimation::NavigationType::Popup);
  anim.timeAnimationIn = 0.2f;
  // Built before the card, so that it lies behind it.
  Dimmer(anim);
  Node& card = Card(anim, "Card").Sized(size).At(Anchor::Center);
  PopWith(anim, card);

  // Stands 28 above the card and reaches 64 - 28 = 36 into it, which leaves 16 before
  // `popupHeaderHeight`.
  Node& strip = Group(card, "Banner")
                    .Sized(0, bannerHeight)
                    .Across(Anchor::Top, -popupBannerOverhang, bannerMargin);
  Image& face = Surface(strip, banner, 20);
  Shade(Outline(face, "Rim", Color::white.WithAlpha(0.3f), 20).Stretched(), Color::white,
        Color::white.WithAlpha(0));
  const TypeStyle style{27, FontWeight::Black, banner.ink, banner.ink == Color::white};
  return {anim, card, Label(face, "Title", title, style).Wrapped().Stretched({14, 4, 14, 4})};
}

// Sticks out 8 to the right and 18 above, so it covers 40 of the 52 that the banner leaves free at
// that side.
Widget<Button> CloseButton(const Popup& popup) {
  return IconButton(popup.card, "Close", icons.close, theme.looks.danger)
      .Sized(48, 52)
      .At(Anchor::TopRight, {-8, -18});
}

}  // namespace nutmeg::scene
