/*
 * Holds a colour as four floats and works on them channel by channel, opacity included, without
 * clamping, so sums and differences may leave 0..1.
 */
#pragma once

#include "engine/base/base.h"

namespace nutmeg::engine {

/// Red, green, blue and opacity, each 0..1, as the screen shows them (sRGB, not premultiplied).
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(int rgb, float alpha = 1) {
    // The masks drop any bits above the low 24. 0xFF8000 gives the bytes 255, 128 and 0.
    return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;

  // Only declared here, because Color is still incomplete inside its own body; the constexpr
  // definitions follow it.
  static const Color white, black, clear;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace nutmeg::engine
