/*
 * Helpers that recolour renderers and graphics, at once or by tween, and write colours as
 * hexadecimal text for rich text tags.
 */
#include "core/helpers/color_extend.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace nutmeg::core {
namespace {

/// Halves go to the even neighbour.
int ToByte(float channel) { return static_cast<int>(std::nearbyint(Clamp01(channel) * 255)); }

}  // namespace

Color ColorExtend::SetColor(MeshRenderer& obj, Color color) {
  // Changes the shared material, and so every renderer that uses it. SetAlpha and DOColor go
  // through OwnMaterial instead.
  if (obj.sharedMaterial) obj.sharedMaterial->color = color;
  return color;
}

Color ColorExtend::SetAlpha(MeshRenderer& obj, float alpha) {
  return SetAlpha(obj.OwnMaterial(), alpha);
}

std::string ColorExtend::ConverterColor(Color color, int alpha) {
  // Tested before ToByte, because converting a NaN to an integer is undefined.
  if (std::isnan(color.r) || std::isnan(color.g) || std::isnan(color.b)) {
    Log::Error("RGBConverter: A channel is not a number.");
    return "#BE0A00";
  }
  // The alpha argument runs from 0 to 255, and color.a is not used. Red 1, green 0.5, blue 0 with
  // alpha 300 gives FF8000FF, as 127.5 rounds to 128.
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                     std::clamp(alpha, 0, 255));
}

std::string ColorExtend::ConvertStringColor(std::string_view str, Color color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color, 255), str);
}

void ColorExtend::DoColor(Graphic& obj, Color start, Color end, float animationTime,
                          float delayTime, Action onStart, Action onDone) {
  // Two tweens in a row, first to start and then to end, so the whole takes delayTime plus twice
  // animationTime. The second is created when the first completes, which is why its values are
  // captured by copy; onDone follows the second.
  Tint(obj, start, animationTime)
      .After(delayTime)
      .OnStart(std::move(onStart))
      .OnComplete([=, &obj] { Tint(obj, end, animationTime).OnComplete(onDone); });
}

Color ColorExtend::DOColor(MeshRenderer& obj, const Gradient& gradient, float duration, float from,
                           float to) {
  const auto show = [&obj, gradient](float at) {
    return SetColor(obj.OwnMaterial(), gradient.Evaluate(at));
  };
  TweenValue(obj, from, to, duration, show);
  // Shows the first colour at once, without waiting for the tween's first step, and returns it.
  // The gradient is copied into the lambda because the tween outlives this call.
  return show(from);
}

}  // namespace nutmeg::core
