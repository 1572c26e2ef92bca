#include "scene/overlays/ui_root.h"

#include "engine/ui/canvas.h"
#include "scene/kit/theme.h"
#include "ui/colors/ui_accent_color_manager.h"

namespace nutmeg::scene {

ui::UIManager& BuildUiRoot(Node& parent) {
  Node& root = parent.AddChild("UI");
  root.Add<Canvas>();
  auto& manager = root.Add<ui::UIManager>();
  auto& accent = root.Add<ui::UIAccentColorManager>();
  accent.accentColor = theme.accent;
  accent.accentGradient = Gradient::Between(theme.looks.primary.bottom, theme.looks.primary.top);
  return manager;
}

}  // namespace nutmeg::scene
