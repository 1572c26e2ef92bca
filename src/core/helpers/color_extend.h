#pragma once

#include <string>
#include <string_view>

#include "engine/base/curve.h"
#include "engine/base/event.h"

namespace nutmeg::engine {

class Graphic;
class MeshRenderer;

}  // namespace nutmeg::engine

namespace nutmeg::core {

/// A graphic, a sprite renderer, a material or a text mesh.
template <class T>
concept Coloured = std::same_as<decltype(T::color), Color>;

/// The colour of anything that has one. Every setter returns the colour that it set.
struct ColorExtend {
  static Color GetColor(const Coloured auto& obj) { return obj.color; }
  static Color SetColor(Coloured auto& obj, Color color) { return obj.color = color; }
  static Color SetAlpha(Coloured auto& obj, float alpha) {
    return SetColor(obj, obj.color.WithAlpha(alpha));
  }

  /// Changes every renderer that shares the material.
  static Color SetColor(MeshRenderer& obj, Color color);
  /// Changes this renderer alone.
  static Color SetAlpha(MeshRenderer& obj, float alpha);

  /// The colour with an alpha of 0..255, or of 0..1. A negative one means opaque.
  static Color SetAlpha(Color color, int alpha) { return SetAlpha(color, alpha / 255.f); }
  static Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }

  /// "RRGGBBAA", with an alpha of 0..255. A channel that is not a number is logged, and gives
  /// "#BE0A00".
  static std::string ConverterColor(Color color, int alpha);
  /// `str` in a rich-text tag of that colour, opaque.
  static std::string ConvertStringColor(std::string_view str, Color color);

  /// Tweens the colour to `start` and on to `end`, over `animationTime` seconds each.
  static void DoColor(Graphic& obj, Color start, Color end, float animationTime, float delayTime,
                      Action onStart = {}, Action onDone = {});
  /// Takes this renderer alone along the gradient, and returns the colour at `from`.
  static Color DOColor(MeshRenderer& obj, const Gradient& gradient, float duration, float from,
                       float to);
};

}  // namespace nutmeg::core
