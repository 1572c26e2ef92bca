/*
 * Ties each built-in picture's name in code to its path, so that screens can write `icons.play` or
 * `shapes.circle` where a sprite is wanted. The tables hold only names and border widths. A sprite
 * is asked for when an entry is converted to a `SpritePtr`, which happens by itself when it is
 * passed to a function that takes one.
 */
#pragma once

#include <string>

#include "engine/render/sprite.h"

// The built-in pictures by name; content/pictures/README.md shows what each is for.

namespace nutmeg::scene {

/// Stands wherever a sprite is asked for.
struct BuiltInPicture {
  /// Below assets/pictures/.
  const char* name;
  /// In pixels, for a shape that is drawn sliced.
  float border = 0;

  // Calls `LoadSprite` at every conversion, so code that needs the same sprite often can keep the
  // `SpritePtr`. With the default border of 0 there are no edges to hold back, and the picture
  // scales as a whole.
  operator SpritePtr() const {
    return LoadSprite(std::string("pictures/") + name, Edges::All(border));
  }
};

// Members are in camel case and paths in snake case, as in `musicAdd` and "icons/music_add". The
// compiler does not check a path, so a misspelt one only shows when the icon is loaded. Code that
// tints what it is given, as `SettingRow` does, wants an icon from the white group.
struct Icons {
  // White, to be tinted.
  BuiltInPicture play{"icons/play"};
  BuiltInPicture pause{"icons/pause"};
  BuiltInPicture skip{"icons/skip"};
  BuiltInPicture restart{"icons/restart"};
  BuiltInPicture home{"icons/home"};
  BuiltInPicture back{"icons/back"};
  BuiltInPicture next{"icons/next"};
  BuiltInPicture up{"icons/up"};
  BuiltInPicture down{"icons/down"};
  BuiltInPicture close{"icons/close"};
  BuiltInPicture check{"icons/check"};
  BuiltInPicture plus{"icons/plus"};
  BuiltInPicture minus{"icons/minus"};
  BuiltInPicture list{"icons/list"};
  BuiltInPicture tap{"icons/tap"};
  BuiltInPicture hand{"icons/hand"};
  BuiltInPicture drag{"icons/drag"};
  BuiltInPicture heart{"icons/heart"};
  // Drawn as a partner to `heart`, as are the other empty ones to theirs, so a control can swap
  // the two to show its state.
  BuiltInPicture heartEmpty{"icons/heart_empty"};
  BuiltInPicture favourite{"icons/favourite"};
  BuiltInPicture favouriteEmpty{"icons/favourite_empty"};
  BuiltInPicture star{"icons/star"};
  BuiltInPicture starEmpty{"icons/star_empty"};
  BuiltInPicture diamond{"icons/diamond"};
  BuiltInPicture video{"icons/video"};
  BuiltInPicture lock{"icons/lock"};
  BuiltInPicture unlock{"icons/unlock"};
  BuiltInPicture gift{"icons/gift"};
  BuiltInPicture trophy{"icons/trophy"};
  BuiltInPicture crown{"icons/crown"};
  BuiltInPicture flag{"icons/flag"};
  BuiltInPicture bolt{"icons/bolt"};
  BuiltInPicture target{"icons/target"};
  BuiltInPicture ball{"icons/ball"};
  BuiltInPicture shirt{"icons/shirt"};
  BuiltInPicture stadium{"icons/stadium"};
  BuiltInPicture settings{"icons/settings"};
  BuiltInPicture music{"icons/music"};
  BuiltInPicture musicAdd{"icons/music_add"};
  BuiltInPicture sound{"icons/sound"};
  BuiltInPicture soundOff{"icons/sound_off"};
  BuiltInPicture vibration{"icons/vibration"};
  BuiltInPicture clock{"icons/clock"};
  BuiltInPicture speed{"icons/speed"};
  BuiltInPicture quality{"icons/quality"};
  BuiltInPicture globe{"icons/globe"};
  BuiltInPicture mail{"icons/mail"};
  BuiltInPicture share{"icons/share"};
  BuiltInPicture user{"icons/user"};
  BuiltInPicture trash{"icons/trash"};
  BuiltInPicture download{"icons/download"};
  BuiltInPicture folder{"icons/folder"};
  BuiltInPicture file{"icons/file"};
  BuiltInPicture info{"icons/info"};
  BuiltInPicture warning{"icons/warning"};
  BuiltInPicture tip{"icons/tip"};
  BuiltInPicture bell{"icons/bell"};
  BuiltInPicture spinner{"icons/spinner"};
  BuiltInPicture bug{"icons/bug"};

  // In full colour.
  BuiltInPicture starGold{"icons/star_gold"};
  BuiltInPicture starDim{"icons/star_dim"};
  // Has its colours in the picture, whereas `diamond` is white and takes its colour from a tint.
  BuiltInPicture diamondColour{"icons/diamond_colour"};
  BuiltInPicture heartColour{"icons/heart_colour"};
  BuiltInPicture giftColour{"icons/gift_colour"};
  BuiltInPicture diamondPile{"icons/diamond_pile"};
};

// Entries with a border can be stretched to any size that leaves room for their corners. Those
// without one are scaled whole, so `circle` stays round only when its width and height are equal,
// as in the 32 x 32 knob of a switch.
struct Shapes {
  // White, to be tinted.
  BuiltInPicture round8{"ui/round_8", 20};
  BuiltInPicture round16{"ui/round_16", 36};
  BuiltInPicture round24{"ui/round_24", 52};
  // Each outline has the same border as the filled shape of its number: 20, 36 and 52 for 8, 16
  // and 24. Change them in pairs, or a rim laid over its fill would no longer follow its corners.
  BuiltInPicture outline8{"ui/outline_8", 20};
  BuiltInPicture outline16{"ui/outline_16", 36};
  BuiltInPicture outline24{"ui/outline_24", 52};
  BuiltInPicture pill{"ui/pill", 64};
  // Shares its border of 64 with `pill`, for the same reason as the outlines above.
  BuiltInPicture pillOutline{"ui/pill_outline", 64};
  BuiltInPicture shadow{"ui/shadow", 100};
  BuiltInPicture circle{"ui/circle"};
  BuiltInPicture ring{"ui/ring"};
  BuiltInPicture ringThin{"ui/ring_thin"};
  BuiltInPicture glow{"ui/glow"};
  BuiltInPicture vignette{"ui/vignette"};
  BuiltInPicture rays{"ui/rays"};
  BuiltInPicture lightBeam{"ui/light_beam"};
  BuiltInPicture sparkle{"ui/sparkle"};
  BuiltInPicture fade{"ui/fade"};
  BuiltInPicture fadeUp{"ui/fade_up"};

  // In full colour.
  BuiltInPicture logo{"ui/logo"};
  BuiltInPicture splash{"ui/splash"};
};

// One object each for the whole program, fixed at compile time, so even the set-up of other
// globals may read them. To stay so, the entries must hold only what a constant can, such as
// literals and numbers.
inline constexpr Icons icons;
inline constexpr Shapes shapes;

}  // namespace nutmeg::scene
