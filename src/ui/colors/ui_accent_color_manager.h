#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/colors/ui_gradient.h"

namespace nutmeg::ui {

/// A graphic that follows the accent: its colour at `alpha` (0..255), or else its gradient.
struct SetColor {
  Ref<Graphic> graphic;
  int alpha = 255;
  Ref<UIGradient> gradient;
};

/// Holds the accent colour and gradient, and keeps the registered graphics in them.
class UIAccentColorManager final : public Component {
 public:
  static constexpr Color defaultColor = Color::FromBytes(200, 10, 0);

  Color accentColor = defaultColor;
  Gradient accentGradient = UIGradient::Default();

  static inline ClassWide<Ref<UIAccentColorManager>> instance;
  static inline ClassWide<std::vector<SetColor>> images, texts;

  static Color AccentColor();
  static Gradient AccentGradient();
  // A clear colour, or a gradient without colours, changes nothing.
  static void SetAccentColor(Color value);
  static void SetAccentGradient(const Gradient& value);

  // A missing or registered graphic is ignored.
  static void Add(Image* image, int alpha, UIGradient* gradient = nullptr);
  static void Add(Text* text, int alpha, UIGradient* gradient = nullptr);
  /// Takes `color` as the accent unless it is clear, and recolours all that is registered.
  static void UpdateColor(Color color = Color::clear);
  /// `str` in a rich-text tag of the accent colour, at an `alpha` of 0..255.
  static std::string AccentToString(const std::string& str, int alpha = 255);

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { UpdateColor(); }
};

/// Registers the text and the image of its node with the accent.
class UIAccentColor final : public Component {
 public:
  int alpha = 200;
  // Each is the one on its own node when empty. The gradient goes with the image only.
  Ref<Text> text;
  Ref<Image> image;
  Ref<UIGradient> gradient;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace nutmeg::ui
