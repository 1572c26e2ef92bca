#pragma once

#include <vector>

#include "engine/base/color.h"

namespace nutmeg::engine {

/// A value over time: a cubic through its keys, level before the first and after the last.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;  ///< Value per unit of time at the key.
  };

  /// In order of time. Without any the curve is 0.
  std::vector<Key> keys;

  /// A straight line over 0..1.
  static Curve Line(float from, float to);

  float Evaluate(float time) const;
};

/// A colour over 0..1, blended linearly between keys. White and opaque without any.
struct Gradient {
  struct ColorKey {
    Color color;  ///< Its alpha is not used.
    float time = 0;
    bool operator==(const ColorKey&) const = default;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const AlphaKey&) const = default;
  };

  /// Both in order of time.
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  /// From `first` at 0 to `last` at 1, opacity included.
  static Gradient Between(Color first, Color last);

  Color Evaluate(float time) const;
  bool operator==(const Gradient&) const = default;
};

}  // namespace nutmeg::engine
