#pragma once

#include <string>

#include "scene/kit/buttons.h"
#include "ui/panels/ui_animation.h"

// Whole screens and popups. Each is hidden in its first frame, until it is told to `Show`.

namespace nutmeg::scene {

/// How a panel comes in; it leaves the same way.
enum class Entrance { Fade, FromTop, FromRight, FromBottom, FromLeft };

/// Covers its parent and shows nothing of its own. `kind` is what it registers as.
ui::UIAnimation& Panel(Parent parent, std::string name, ui::UIAnimation::NavigationType kind,
                       Entrance entrance = Entrance::Fade);
ui::UIAnimation& ScreenPanel(Parent parent, std::string name, Entrance entrance = Entrance::Fade);

// Both fill their parent, and keep the pointer from what lies behind it.

/// The opaque night sky, with floodlights.
Image& Backdrop(Parent parent);
/// A dark veil.
Image& Dimmer(Parent parent);

/// A title along the top of a screen, with a button named "Back" at its left, which it returns. The
/// corner at the right is free for a counter, and what lies below starts at `titleBarHeight`.
Button& TitleBar(Parent screen, const Caption& title);
inline constexpr float titleBarHeight = 96;

struct Popup {
  /// On the popup's root, which covers the screen.
  ui::UIAnimation& anim;
  /// Build on this, from `popupHeaderHeight` below its top.
  Node& card;
  Text& title;
};
inline constexpr float popupHeaderHeight = 52;
/// How far the title banner rises above the card's top.
inline constexpr float popupBannerOverhang = 28;

/// A card that pops up in the middle of a dimmed screen, with its title on a banner across its top.
Popup PopupPanel(Parent parent, std::string name, const Caption& title, Vec2 size,
                 const Look& banner = theme.looks.secondary);
/// A button named "Close" on the card's upper right corner. What it does is for the caller to add.
Widget<Button> CloseButton(const Popup& popup);

}  // namespace nutmeg::scene
