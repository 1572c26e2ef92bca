#pragma once

#include "scene/kit/panels.h"
#include "scene/wiring/managers.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::services {
class GPGSManager;
}

namespace nutmeg::scene {

class PlayField;

/// The settings popup and what it controls.
struct SettingsPanel {
  ui::UIAnimation& anim;
  /// Opens the debug panel; shown only in the debug mode.
  Button& debugButton;
  /// For the game services to show the sign-in state on.
  struct Account {
    Ref<Text> status, signInButtonContent;
    Ref<Button> signInButton;
  } account;
};

/// The settings popup: music, sound, vibration, latency, drag speed, graphics, language, account,
/// feedback, and the version label, which is also the hidden button of the debug mode. Every value
/// takes effect at once and is kept. Build it before the managers' first frames.
/// Lets the game services show the sign-in state and their button in the panel.
void ShowAccount(const SettingsPanel& panel, services::GPGSManager& games);

SettingsPanel BuildSettingsPanel(ui::UIManager& uiRoot, const Managers& managers, PlayField& field);

}  // namespace nutmeg::scene
