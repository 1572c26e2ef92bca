/*
 * Keeps registered images and texts in the current accent colour or gradient. Add colours a
 * graphic at once and remembers it; a change of accent goes through UpdateColor, which repaints
 * both lists. UIAccentColor finds the graphics on its own node at creation and registers them on
 * the first frame.
 */
#include "ui/colors/ui_accent_color_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/color_extend.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace nutmeg::ui {
namespace {

void Recolour(const SetColor& entry) {
  if (!entry.graphic) return;
  // With a gradient, the graphic itself turns white and the gradient carries the accent, so the
  // entry's alpha is not used. Without one, alpha runs from 0 to 255: 51 becomes an opacity of
  // 0.2.
  if (entry.gradient) {
    entry.graphic->color = Color::white;
    entry.gradient->effectGradient = UIAccentColorManager::AccentGradient();
  } else {
    entry.graphic->color = UIAccentColorManager::AccentColor().WithAlpha(entry.alpha / 255.f);
  }
}

void Register(std::vector<SetColor>& list, Graphic* graphic, int alpha, UIGradient* gradient) {
  const auto isSame = [graphic](const SetColor& entry) { return entry.graphic == graphic; };
  // A graphic is listed once. Adding it again changes nothing, so the alpha and gradient of its
  // first registration stay.
  if (!graphic || std::ranges::any_of(list, isSame)) return;
  Recolour(list.emplace_back(graphic, alpha, gradient));
}

}  // namespace

// Clear stands for "not set" and selects the default, as does a missing instance.
Color UIAccentColorManager::AccentColor() {
  return instance && instance->accentColor != Color::clear ? instance->accentColor : defaultColor;
}

Gradient UIAccentColorManager::AccentGradient() {
  const bool isSet = instance && !instance->accentGradient.colorKeys.empty();
  return isSet ? instance->accentGradient : UIGradient::Default();
}

void UIAccentColorManager::SetAccentColor(Color value) {
  // Clear is refused, so a colour once set can be replaced here but not unset. The equality check
  // also ends the call that comes back from UpdateColor with the same colour.
  if (!instance || value == instance->accentColor || value == Color::clear) return;
  // Stored before the repaint, because Recolour reads the accent back through AccentColor.
  instance->accentColor = value;
  UpdateColor();
}

void UIAccentColorManager::SetAccentGradient(const Gradient& value) {
  if (!instance || value == instance->accentGradient || value.colorKeys.empty()) return;
  instance->accentGradient = value;
  UpdateColor();
}

void UIAccentColorManager::Add(Image* image, int alpha, UIGradient* gradient) {
  Register(images, image, alpha, gradient);
}

void UIAccentColorManager::Add(Text* text, int alpha, UIGradient* gradient) {
  Register(texts, text, alpha, gradient);
}

void UIAccentColorManager::UpdateColor(Color color) {
  Log::Info(fmt::format("UpdateColor - images: {}- texts: {}", images.size(), texts.size()));
  // The accent is set before the loops so that they paint with the new value. The loops run even
  // when the colour is refused, which repaints the lists with the current accent.
  SetAccentColor(color);
  std::ranges::for_each(*images, Recolour);
  std::ranges::for_each(*texts, Recolour);
}

// The accent is written into the text as digits, so a string built before a change of accent keeps
// the old colour.
std::string UIAccentColorManager::AccentToString(const std::string& str, int alpha) {
  const std::string digits = core::ColorExtend::ConverterColor(AccentColor(), alpha);
  return "<color=#" + digits + ">" + str + "</color>";
}

void UIAccentColor::OnCreate() {
  // References that are already set are kept; only empty ones are looked up on this node.
  if (!text) text = node.Get<Text>();
  if (!image) image = node.Get<Image>();
  if (!gradient) gradient = node.Get<UIGradient>();
}

void UIAccentColor::OnFirstFrame() {
  // A node may lack either graphic: Register ignores a null one. The gradient is passed for the
  // image only.
  UIAccentColorManager::Add(text.Get(), alpha);
  UIAccentColorManager::Add(image.Get(), alpha, gradient);
}

}  // namespace nutmeg::ui
