#pragma once

#include "engine/base/color.h"
#include "engine/text/text_layout.h"

namespace nutmeg::scene {

/// How a label is set.
struct TypeStyle {
  float size;
  FontWeight weight;
  Color color;
  /// Whether it stands on a shadow, which keeps it readable over the pitch and over pictures.
  bool raised = false;
};

/// The colours of a raised surface: its face runs from `top` to `bottom`, above a darker `lip`.
struct Look {
  Color top, bottom, lip;
  /// For texts and icons on it.
  Color ink;
};

/// Every colour and size that the screens share. Sizes are units of the 480 x 854 layout.
struct Theme {
  Color night = Color::Hex(0x0B1437);
  Color indigo = Color::Hex(0x1B2A6B);
  Color card = Color::Hex(0x1E2B63);
  /// Tracks, counters and whatever else is sunk into a surface.
  Color well = Color::Hex(0x070D28, 0.72f);
  Color rim = Color::Hex(0xA9B6E8, 0.2f);
  Color shadow = Color::Hex(0x02051A, 0.55f);
  Color dimmer = Color::Hex(0x040820, 0.8f);

  Color text = Color::white;
  Color muted = Color::Hex(0xA9B6E8);
  Color accent = Color::Hex(0xB6F23A);
  Color diamond = Color::Hex(0x4FD8FF);
  Color gold = Color::Hex(0xFFC93C);
  Color danger = Color::Hex(0xFF4D6A);

  struct {
    /// The one thing to do next.
    Look primary{Color::Hex(0xD2FF5E), Color::Hex(0x9FE223), Color::Hex(0x5C9A10),
                 Color::Hex(0x0B1437)};
    Look secondary{Color::Hex(0x4A63D6), Color::Hex(0x3349B0), Color::Hex(0x1C2A73), Color::white};
    /// Paying with diamonds, and watching a video.
    Look price{Color::Hex(0x23A9F2), Color::Hex(0x1478D9), Color::Hex(0x0B4892), Color::white};
    Look gold{Color::Hex(0xFFDD63), Color::Hex(0xFFB524), Color::Hex(0xB86F0A),
              Color::Hex(0x0B1437)};
    Look danger{Color::Hex(0xFF6C84), Color::Hex(0xEE3556), Color::Hex(0x9C1934), Color::white};
    Look card{Color::Hex(0x28397F), Color::Hex(0x1E2B63), Color::Hex(0x111A45), Color::white};
  } looks;

  struct {
    /// Scores and countdowns.
    TypeStyle hero{64, FontWeight::Black, Color::white, true};
    TypeStyle title{32, FontWeight::Black, Color::white, true};
    TypeStyle heading{24, FontWeight::Black, Color::white};
    TypeStyle body{19, FontWeight::Bold, Color::white};
    TypeStyle caption{15, FontWeight::Bold, Color::Hex(0xA9B6E8)};
  } type;

  /// From the screen's edges, and from a card's.
  float margin = 20;
  /// Between neighbours.
  float gap = 12;
  /// The screen's width less its margins.
  float contentWidth = 440;
  float radius = 22;
  /// How much of a raised surface's lip shows below its face.
  float lip = 6;
  float iconSize = 32;
  Vec2 buttonSize{280, 68};
  Vec2 smallButtonSize{132, 52};
  Vec2 iconButtonSize{56, 60};
};

inline constexpr Theme theme;

}  // namespace nutmeg::scene
