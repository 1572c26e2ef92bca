#include "abuse/way_back.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "core/state/game_state_manager.h"
#include "driver/screen_reader.h"
#include "driver/song_chooser.h"
#include "driver/status.h"
#include "engine/ui/pointer.h"
#include "screens/manager/game_ui_manager.h"
#include "ui/panels/ui_animation.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::abuse {
namespace {

using core::GameState;
using core::GameStateManager;

/// Seconds of game time; a way back that takes longer is a lost player.
constexpr double patience = 120;
constexpr double breath = 1;

/// What a player taps to leave whatever covers the menu, the first that is there.
constexpr std::array leaveBy{"CloseAd", "Cancel", "Close", "Back", "Home", "Pause", "CloseToast"};

bool IsOnScreen(const std::string& name) {
  return std::ranges::any_of(driver::ControlsOnScreen(),
                             [&](const Node* control) { return driver::IsCalled(*control, name); });
}

/// The menu, with no popup over it.
bool MenuIsClear() {
  const ui::UIAnimation* menu = screens::GameUIManager::MainScreen();
  const auto isUp = [](const Ref<ui::UIAnimation>& popup) {
    return popup && popup->Status() != ui::UIAnimStatus::IsHide;
  };
  return GameStateManager::CurrentState() == GameState::Idle && menu &&
         menu->Status() == ui::UIAnimStatus::IsShow &&
         !std::ranges::any_of(*ui::UIManager::listPopup, isUp) && IsOnScreen("All songs");
}

void TapAndBreathe(driver::Driver& game, const std::string& name) {
  game.Tap(name);
  game.Wait(breath);
}

/// One step back, as a player takes it.
void StepBack(driver::Driver& game) {
  if (GameStateManager::CurrentState() == GameState::Ready) {
    // The first touch starts the run; the pause button leads home from there.
    game.TapAt(Vec2(game.host.screenSize) / 2.f);
    return game.Wait(breath);
  }
  for (const char* name : leaveBy) {
    for (const Node* control : driver::ControlsOnScreen()) {
      // A player reads the buttons: the one that says "Quit" is never the way back, whatever
      // its name.
      const auto point = PointToPress(*control);
      if (!driver::IsCalled(*control, name) || driver::IsCalled(*control, "Quit") || !point) {
        continue;
      }
      game.TapAt(*point);
      return game.Wait(breath);
    }
  }
  game.Back();
  game.Wait(breath);
}

/// Returns whether it could; if not, says why in `failure`.
bool TryToChoose(driver::Driver& game, const std::string& song, std::string& failure) {
  try {
    TapAndBreathe(game, "All songs");
    driver::ChooseSong(game, song);
    return true;
  } catch (const driver::Failure& error) {
    failure = error.what();
    // A toast may lie over the list.
    if (IsOnScreen("CloseToast")) TapAndBreathe(game, "CloseToast");
    game.Wait(breath);
    return false;
  }
}

std::string FirstUnlockedSong() {
  for (const auto& song : driver::ReadStatus().songs) {
    if (song.unlocked && !song.id.empty()) return song.id;
  }
  return {};
}

std::string Describe(const driver::Status& status) {
  return fmt::format("state {}, texts {}, controls {}", status.state, status.texts,
                     status.controls);
}

}  // namespace

std::string ReachMenuAndStartASong(driver::Driver& game) {
  game.SetBackground(false);
  const std::string song = FirstUnlockedSong();
  if (song.empty()) return "no song is unlocked";
  const double giveUp = game.Elapsed() + patience;
  std::string failure = "the menu is not clear";
  while (!(MenuIsClear() && TryToChoose(game, song, failure))) {
    if (game.HasQuit()) return fmt::format("the game quit on the way back ({})", failure);
    if (game.Elapsed() > giveUp) {
      return fmt::format("{} cannot be started from the menu ({}): {}", song, failure,
                         Describe(driver::ReadStatus()));
    }
    try {
      if (!MenuIsClear()) StepBack(game);
    } catch (const driver::Failure&) {
      // Covered as it was tapped: look again.
      game.Wait(breath);
    }
  }
  const bool started = game.WaitUntil(
      [] {
        const GameState state = GameStateManager::CurrentState();
        return state == GameState::Ready || state == GameState::Play;
      },
      patience);
  if (!started) return song + " does not start: " + Describe(driver::ReadStatus());
  return {};
}

}  // namespace nutmeg::abuse
