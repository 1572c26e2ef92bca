/*
 * Pairs every game state with its printable name in one constant table, so that code such as the
 * state-change log can print a state as text.
 */
#include "core/state/game_state.h"

namespace nutmeg::core {

// The parameter has no name because its value is not used: its type alone picks this overload
// among those for other enums. A new state needs a row here as well as in the enum, since nothing
// in this function checks that the two agree.
EnumTable<GameState> EnumEntries(GameState) {
  using enum GameState;
  // Static storage keeps the rows alive after the return, so a table that merely refers to them
  // stays valid.
  static constexpr EnumEntry<GameState> entries[] = {{None, "None"},
                                                     {LoadMain, "LoadMain"},
                                                     {Idle, "Idle"},
                                                     {LoadGame, "LoadGame"},
                                                     {Init, "Init"},
                                                     {Ready, "Ready"},
                                                     {Play, "Play"},
                                                     {Pause, "Pause"},
                                                     {RebornContinue, "RebornContinue"},
                                                     {RebornCheckPoint, "RebornCheckPoint"},
                                                     {WaitGameOver, "WaitGameOver"},
                                                     {WaitReborn, "WaitReborn"},
                                                     {GameOver, "GameOver"},
                                                     {WaitComplete, "WaitComplete"},
                                                     {Complete, "Complete"},
                                                     {Restart, "Restart"},
                                                     {Next, "Next"},
                                                     {Tutorial, "Tutorial"},
                                                     {InShop, "InShop"},
                                                     {UpgradeRoom, "UpgradeRoom"}};
  return entries;
}

}  // namespace nutmeg::core
