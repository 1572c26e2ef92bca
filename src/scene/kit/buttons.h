#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "scene/kit/basics.h"

// Every button sinks while it is held, and clicks. `LabelOf` and `IconOf` give its parts.

namespace nutmeg::scene {

/// A button that shows nothing of its own: to build on, or to lay over something.
Widget<Button> BareButton(Parent parent, std::string name);
/// Makes a whole node, such as a card, a button.
Button& MakeTappable(Parent target);

/// A raised button with a caption, and an icon before it if one is given.
Widget<Button> TextButton(Parent parent, std::string name, const Caption& caption, const Look& look,
                          SpritePtr icon = {});
/// The one thing to do next.
Widget<Button> PrimaryButton(Parent parent, std::string name, const Caption& caption,
                             SpritePtr icon = {});
Widget<Button> SecondaryButton(Parent parent, std::string name, const Caption& caption,
                               SpritePtr icon = {});
/// For rows and cards.
Widget<Button> SmallButton(Parent parent, std::string name, const Caption& caption,
                           const Look& look = theme.looks.primary, SpritePtr icon = {});
/// A small button with what it is paid in (`icons.diamondColour`, `starGold`, `video`), untinted.
Widget<Button> PriceButton(Parent parent, std::string name, SpritePtr currency,
                           const Caption& price, const Look& look = theme.looks.price);
/// A raised square; the icon grows with it.
Widget<Button> IconButton(Parent parent, std::string name, SpritePtr icon,
                          const Look& look = theme.looks.secondary);
/// A raised tile with a caption under its icon, for a bar of destinations.
Widget<Button> TileButton(Parent parent, std::string name, SpritePtr icon, const Caption& caption,
                          const Look& look = theme.looks.secondary);
/// Only a muted caption: the way out that is not to be stressed.
Widget<Button> QuietButton(Parent parent, std::string name, const Caption& caption);

}  // namespace nutmeg::scene
