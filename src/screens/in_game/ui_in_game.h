#pragma once

#include "core/state/game_state.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

/// The panel that is up during a run. Its buttons follow the game state.
class UIInGame final : public Component {
 public:
  /// The one on its own node when empty.
  Ref<ui::UIAnimation> anim;
  /// Shown until the first touch of a fresh run.
  Ref<Button> playButton;
  // The rest is optional. What resuming does is for the scene to wire.
  Ref<Button> pauseButton, resumeButton, backButton;
  Ref<Text> stageName;

  ui::UIAnimStatus Status() const { return anim->Status(); }
  void Show() { anim->Show(); }
  void Hide() { anim->Hide(); }

  /// Whether a press would reach the pause button now.
  bool PauseButtonTakesTaps() const;
  /// During a pause, asks whether to return to the menu.
  void BackButtonOnClick();
  /// Starts play, but only from `Init`.
  void BtnPlay_onClick();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void GameStateManager_OnStateChanged(core::GameState current, core::GameState last);
  void ShowButtons(bool pause, bool resumeAndBack);
};

}  // namespace nutmeg::screens
