#pragma once

#include "core/helpers/enum_names.h"

namespace nutmeg::core {

/// What the screens and the play field are doing. `NameOf` gives a state's name.
enum class GameState {
  None,      ///< No state yet; also passed through by a forced `Idle`.
  LoadMain,  ///< The main screen is being prepared.
  Idle,      ///< The menus.
  LoadGame,  ///< A stage's song and notes are being prepared.
  Init,      ///< A run is being set up.
  Ready,     ///< The run waits for the first touch.
  Play,
  Pause,
  RebornContinue,    ///< A continue resumes the run where it was lost.
  RebornCheckPoint,  ///< A continue resumes the run from its checkpoint.
  WaitGameOver,      ///< The loss is being shown.
  WaitReborn,        ///< Never entered.
  GameOver,
  WaitComplete,  ///< The completion is being shown.
  Complete,
  Restart,  ///< The same stage is to be played again.
  Next,     ///< Another stage has been made current, and is to be played.
  Tutorial,
  InShop,       ///< Never entered.
  UpgradeRoom,  ///< Never entered.
};

EnumTable<GameState> EnumEntries(GameState);

}  // namespace nutmeg::core
