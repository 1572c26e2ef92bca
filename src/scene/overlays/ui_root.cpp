/*
 * Creates the "UI" node under the given parent and puts the canvas, the screen manager and the
 * accent colours on it. The store and studio values come from the settings, the colours from the
 * theme.
 */
#include "scene/overlays/ui_root.h"

#include "engine/ui/canvas.h"
#include "scene/kit/theme.h"
#include "ui/colors/ui_accent_color_manager.h"

namespace nutmeg::scene {

ui::UIManager& BuildUiRoot(Node& parent, const services::ServiceSettings& settings) {
  Node& root = parent.AddChild("UI");
  root.Add<Canvas>();
  auto& manager = root.Add<ui::UIManager>();
  manager.storeHostAndroid = settings.storeHostAndroid;
  manager.storeHostIOS = settings.storeHostIOS;
  manager.studioUrl = settings.studioUrl;
  auto& accent = root.Add<ui::UIAccentColorManager>();
  accent.accentColor = theme.accent;
  accent.accentGradient = Gradient::Between(theme.looks.primary.bottom, theme.looks.primary.top);
  return manager;
}

}  // namespace nutmeg::scene
