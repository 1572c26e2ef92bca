/*
 * Fills the hooks of the play field with functions from the screens and the UI, so that gameplay
 * need not know them. Entering Init refills the hearts, while a miss reported by the run or a
 * collision with an enemy takes one away.
 */
#include "scene/wiring/run_seams.h"

#include "core/debug/debug_mode.h"
#include "core/state/game_state_manager.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "screens/in_game/ui_heart.h"
#include "screens/loading/load_game_content.h"
#include "ui/controls/ui_vibrate.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::scene {
namespace {

using core::GameState;
using screens::UIHeart;

void FillHearts(GameState current, GameState last) {
  if (current != GameState::Init) return;
  // The state before Init tells the two refills apart: coming from RebornContinue gives the hearts
  // of a continued run, coming from Restart those of a new one.
  const bool isContinue = last == GameState::RebornContinue || last == GameState::RebornCheckPoint;
  isContinue ? UIHeart::DoReborn() : UIHeart::DoInit();
}

// Uses the instance unchecked, so a UIHeart must exist before the first miss.
void LoseHeart() { UIHeart::instance->Add(-1); }

void ConnectHearts(PlayField& field) {
  core::GameStateManager::OnStateChanged.Add(field, FillHearts);
  // This comes after the miss has been counted, and before the run's end freezes the hearts.
  field.run->onVibrate.Add(field, LoseHeart);
  field.player->OnStateChanged.Add(field, [](core::ObjectState state) {
    if (state == core::ObjectState::HitEnemy) LoseHeart();
  });
}

}  // namespace

void ConnectRun(PlayField& field, const Managers& managers) {
  // Looks the notes up at each call instead of capturing them now, so the roads get whatever song
  // is loaded by then.
  field.roads->stageNotes = [] { return *screens::LoadGameContent::notes; };
  field.run->onVibrate.Add(field, ui::UIVibrate::Vibrate);
  field.ball->onScreenShot.Add(field, [](float delay) { ui::UIManager::TakeScreenShot(delay); });
  managers.debugMode.onAutoPlayChanged.Add(field, gameplay::GameCoreManager::SetIsAuto);
  ConnectHearts(field);
}

}  // namespace nutmeg::scene
