#pragma once

#include "scene/kit/panels.h"
#include "scene/wiring/managers.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::scene {

class PlayField;

/// The settings popup and what it controls.
struct SettingsPanel {
  ui::UIAnimation& anim;
  /// Opens the debug panel; shown only in the debug mode.
  Button& debugButton;
};

/// The settings popup: music, sound, vibration, latency, drag speed, graphics, language, account,
/// feedback, and the version label, which is also the hidden button of the debug mode. Every value
/// takes effect at once and is kept. Build it before the managers' first frames.
SettingsPanel BuildSettingsPanel(ui::UIManager& uiRoot, const Managers& managers, PlayField& field);

}  // namespace nutmeg::scene
