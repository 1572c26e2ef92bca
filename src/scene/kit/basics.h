#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "scene/kit/pictures.h"
#include "scene/kit/theme.h"
#include "scene/kit/widget.h"

// What only shows: texts, pictures, surfaces, and the rows and columns that arrange them.

namespace nutmeg::scene {

/// An empty node, to hold others.
Widget<Node> Group(Parent parent, std::string name);

// These two take the length that their children need, unless they are given one: for that, clear
// `fitToChildren` on the node's `LayoutGroup`. `alignment` runs from (0, 0) at the lower left.

Widget<Node> Row(Parent parent, std::string name, float spacing = theme.gap,
                 Vec2 alignment = Vec2(0.5f));
Widget<Node> Column(Parent parent, std::string name, float spacing = theme.gap,
                    Vec2 alignment = Vec2(0.5f));

/// One centred line, as wide as the screen's content unless it is sized. A text too long for its
/// box shrinks, and at last ends in an ellipsis.
Widget<Text> Label(Parent parent, std::string name, const Caption& caption = {},
                   TypeStyle style = theme.type.body);

/// An icon and a label named "Icon" and "Label", centred together whatever the text. The icon may
/// be missing.
Widget<Node> IconLabel(Parent parent, std::string name, SpritePtr icon, const Caption& caption,
                       TypeStyle style = theme.type.body);

/// Stretched over its rectangle; a plain fill without a sprite.
Widget<Image> Picture(Parent parent, std::string name, SpritePtr sprite = {},
                      Color color = Color::white);
/// Keeps its shape within a square.
Widget<Image> Icon(Parent parent, std::string name, SpritePtr sprite, float size = theme.iconSize);

// Flat shapes. A radius of half the height or more makes a pill.

inline constexpr float pillRadius = 200;
Widget<Image> Rounded(Parent parent, std::string name, Color color, float radius = theme.radius);
Widget<Image> Outline(Parent parent, std::string name, Color color, float radius = theme.radius);
/// A soft shadow under the whole of `parent`; build it before what casts it.
Image& Shadow(Parent parent);
/// Multiplies a graphic's colour by a gradient.
void Shade(Graphic& graphic, Color top, Color bottom);

/// Fills `parent` with a raised surface, and returns its face.
Image& Surface(Parent parent, const Look& look, float radius = theme.radius);

/// A raised surface with a rim and a shadow, to put things on.
Widget<Node> Card(Parent parent, std::string name, const Look& look = theme.looks.card);
/// A dark pill with an icon over its left end and a "Label": diamonds, stars.
Widget<Node> Counter(Parent parent, std::string name, SpritePtr icon, const Caption& caption = "0");
/// A small pill with a word on it ("New"), or a dot with "!".
Widget<Node> Badge(Parent parent, std::string name, const Caption& caption = "!",
                   const Look& look = theme.looks.danger);

/// The first "Label" and "Icon" within a widget. They throw when it has none.
Text& LabelOf(Parent widget);
Image& IconOf(Parent widget);

}  // namespace nutmeg::scene
