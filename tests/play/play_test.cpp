/*
 * Runs the game for a test: it arranges the data folder, launches on a headless host, and steps
 * frames until a wanted state, text or control turns up. The waits all come down to one polling
 * function that throws when time runs out. Arranging a save, launching and destroying the fixture
 * each end the launch under way first, which checks its exceptions and prints its errors if the
 * test has failed.
 */
#include "play/play_test.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "driver/screen_reader.h"
#include "driver/steering_bot.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::test {
namespace {

using driver::SteeringBot;

/// Seconds; more than any built-in song takes.
constexpr double longestRun = 300;
/// World units beside a target: far enough to miss it.
constexpr float wideOfTheMark = 3;

// Searches depth first and skips an inactive node with all below it, so a panel switched off in
// mid-movement holds nobody up.
bool HasMovingPanel(const Node& node) {
  if (!node.IsActive()) return false;
  const auto* panel = node.Get<ui::UIAnimation>();
  return (panel && panel->IsAnimation()) ||
         std::ranges::any_of(node.Children(), [](auto& child) { return HasMovingPanel(*child); });
}

bool IsStill() { return !HasMovingPanel(Scene::FrontRoot()); }

}  // namespace

PlayTest::~PlayTest() { EndLaunch(); }

void PlayTest::EndLaunch() {
  if (!game) return;
  // Has to come before the reset, as the log belongs to the host and goes with it.
  for (const auto& line : game->host.LogLines()) {
    const bool hasFailed = HasFailure() || Log::ExceptionCount() > expectedExceptions;
    if (hasFailed && line.level == LogLevel::Error) fmt::print("log: {}\n", line.text);
  }
  // Takes the allowance and sets it back to 0, so that it covers one launch only.
  EXPECT_EQ(Log::ExceptionCount(), std::exchange(expectedExceptions, 0))
      << "The engine caught exceptions";
  game.reset();
}

void PlayTest::ArrangeSave(const std::function<void(data::GameData&)>& change) {
  EndLaunch();
  const auto buildStore = [](const scene::GameOptions&) {
    Scene::Root().AddChild("Data").Add<data::DataManager>().UseBuiltInAssets();
  };
  driver::Driver store({.dataFolder = folder.Path(), .buildScene = buildStore});
  // The save data exists only once the driver has built the scene with the data manager.
  Notify(change, *data::DataManager::gameData);
  // Quitting is what writes the save; merely dropping the driver would lose the change.
  store.Quit();
}

void PlayTest::ArrangeFile(const std::string& name, const std::string& content) const {
  Files::Write(PathOf(name), Bytes(content.begin(), content.end()));
}

void PlayTest::Launch() {
  EndLaunch();
  // A copy, so that the wrapper below can call the test's own function. Stored in the options
  // themselves, it would call itself without end.
  driver::DriverOptions logging = options;
  logging.arrangeDevice = [this](host::HeadlessHost& host) {
    host.keepLog = true;
    Notify(options.arrangeDevice, host);
  };
  game.emplace(logging);
}

void PlayTest::LaunchToMenu() {
  // An existing save is kept, which lets a relaunch find what the last launch saved.
  if (!Files::Exists(PathOf("GameData.gd"))) ArrangeSave();
  Launch();
  Until(GameState::Idle, 20);
  Settle();
}

void PlayTest::Relaunch() {
  game->Quit();
  LaunchToMenu();
}

void PlayTest::Until(const std::function<bool()>& done, const std::string& what, double seconds) {
  if (game->WaitUntil(done, seconds)) return;
  const driver::Status status = Status();
  // An exception leaves the test from any depth of helpers, where a failed assertion would leave
  // just the innermost function.
  throw driver::Failure(fmt::format("Waited in vain for {}, in {}\ntexts: {}\ncontrols: {}", what,
                                    status.state, status.texts, status.controls));
}

void PlayTest::Until(GameState state, double seconds) {
  Until([state] { return State() == state; }, std::string(NameOf(state)), seconds);
}

void PlayTest::UntilShown(const std::string& piece, double seconds) {
  Until([&] { return Shows(piece); }, "the text " + piece, seconds);
}

void PlayTest::UntilTappable(const std::string& control, double seconds) {
  // Both must hold in the same frame, since a control on a moving panel may be elsewhere when the
  // tap lands.
  Until([&] { return IsStill() && CanTap(control); }, "the control " + control, seconds);
}

void PlayTest::Settle() { Until(IsStill, "the panels to come to rest"); }

void PlayTest::Tap(const std::string& control) {
  UntilTappable(control);
  game->Tap(control);
}

void PlayTest::Back() {
  Settle();
  game->Back();
}

void PlayTest::StartRun() {
  Until(GameState::Ready, 20);
  UntilShown("Touch to start");
  Settle();
  game->TapAt({270, 400});
  // With no time allowed, the touch itself must have started the run.
  Until(GameState::Play, 0);
}

void PlayTest::CompleteRun() {
  SteeringBot::Start(*game);
  Until(GameState::Play, 20);
  // Waits for the end of play, not for success, so a lost run fails soon after it ends and not
  // after the full 300 s.
  Until([] { return State() != GameState::Play; }, "the run to end", longestRun);
  SteeringBot::Stop(*game);
  Until(GameState::Complete);
}

void PlayTest::LoseRun(float afterProgress) {
  SteeringBot::Start(*game);
  Until(GameState::Play, 20);
  // With the default of 0 this holds at once, and the bot starts to miss as soon as play begins.
  const auto isFarEnough = [=] { return data::GameStatistics::Process() >= afterProgress; };
  Until(isFarEnough, "the run to get far enough", longestRun);
  SteeringBot::Start(*game, wideOfTheMark);
  Until(GameState::WaitGameOver, 20);
  SteeringBot::Stop(*game);
  Until(GameState::GameOver);
}

GameState PlayTest::State() { return core::GameStateManager::CurrentState(); }

bool PlayTest::Shows(std::string_view piece) {
  return std::ranges::any_of(driver::TextsOnScreen(),
                             [piece](const std::string& text) { return Contains(text, piece); });
}

bool PlayTest::CanTap(const std::string& control) {
  return std::ranges::any_of(driver::ControlsOnScreen(),
                             [&](const Node* node) { return driver::IsCalled(*node, control); });
}

int PlayTest::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      game->host.LogLines(), [text](const auto& line) { return Contains(line.text, text); }));
}

}  // namespace nutmeg::test
