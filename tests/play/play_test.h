#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/game_state.h"
#include "data/records/game_data.h"
#include "driver/driver.h"
#include "driver/status.h"
#include "host/common/temporary_folder.h"

namespace nutmeg::test {

using core::GameState;

/// The whole game on the headless host and a data folder of its own, played as a player can. What
/// does not come about in time throws, which ends the test and says what was on screen. A test also
/// fails if the engine had to catch an exception.
class PlayTest : public testing::Test {
 protected:
  ~PlayTest() override;

  // Before a launch

  /// Writes the save of a player who has been here before, after `change` has had its way with it.
  /// The catalogues of `DataManager` may be changed too.
  void ArrangeSave(const std::function<void(data::GameData&)>& change = {});
  /// A file in the data folder, such as "services.json".
  void ArrangeFile(const std::string& name, const std::string& content) const;
  std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }

  // Launching. A game that is running is killed first, so `Quit` it if it is to save.

  void Launch();
  /// Never as the first launch: without a save it arranges one.
  void LaunchToMenu();
  /// Closes the window, and launches again.
  void Relaunch();

  // Waiting

  void Wait(double seconds) { game->Wait(seconds); }
  void Until(const std::function<bool()>& done, const std::string& what, double seconds = 10);
  void Until(GameState state, double seconds = 10);
  /// Until a text on screen contains `piece`.
  void UntilShown(const std::string& piece, double seconds = 10);
  /// Until a tap can reach the control of that name or text, and no panel is moving.
  void UntilTappable(const std::string& control, double seconds = 10);
  /// Until no panel is coming or going.
  void Settle();

  // Acting

  /// Waits until it can, and taps.
  void Tap(const std::string& control);
  /// Waits until no panel is moving, and presses the back key.
  void Back();
  /// Gives a run that is loading or ready its first touch.
  void StartRun();
  /// Has the bot play a run that is loading, ready or under way, up to `Complete`.
  void CompleteRun();
  /// The bot plays until that fraction of the song is behind it, and then misses; up to `GameOver`.
  void LoseRun(float afterProgress = 0);

  // Looking

  static GameState State();
  static driver::Status Status() { return driver::ReadStatus(); }
  static bool Shows(std::string_view piece);
  static bool CanTap(const std::string& control);
  /// How many log lines of this launch contain `text`.
  int Logged(std::string_view text) const;

  host::TemporaryFolder folder;
  /// Of the launch under way, such as the log's report of a file that could not be written.
  int expectedExceptions = 0;
  /// For the next launch.
  driver::DriverOptions options{.dataFolder = folder.Path()};
  std::optional<driver::Driver> game;

 private:
  void EndLaunch();
};

}  // namespace nutmeg::test
