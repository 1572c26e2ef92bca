/*
 * Runs random play seed by seed, and turns whatever goes wrong into text. Each seed gets a data
 * folder of its own and plays in short rounds, with a look at the exception count and the balances
 * after each. If the rounds pass, the game must still find its way to the menu and into a song. An
 * empty string means no fault all the way up, where the others are counted.
 */
#include "abuse/monkey_runs.h"

#include <fmt/format.h>

#include "abuse/way_back.h"
#include "data/store/data_manager.h"
#include "driver/monkey.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "host/common/temporary_folder.h"

namespace nutmeg::abuse {
namespace {

/// Game seconds between two looks at the balances.
constexpr double round = 20;

/// What is wrong with the game as it stands, or nothing.
std::string Inspect() {
  if (const int caught = Log::ExceptionCount()) return fmt::format("{} exceptions caught", caught);
  const auto user = data::DataManager::UserData();
  // With no user data there are no balances to judge, so only the exception count can fail.
  if (user && (user->TotalCoin() < 0 || user->TotalDiamond() < 0)) {
    return fmt::format("a negative balance: {} coins, {} diamonds", user->TotalCoin(),
                       user->TotalDiamond());
  }
  return {};
}

/// Plays one seed; returns what went wrong, or nothing.
std::string PlaySeed(const MonkeyRuns& runs, std::uint64_t seed) {
  // Declared before the game, so it is destroyed after it.
  const host::TemporaryFolder folder;
  // Doubled braces are fmt's escape for single ones: "rewarded" gives {"ads": "rewarded"}.
  const std::string services = fmt::format(R"({{"ads": "{}"}})", runs.ads);
  Files::Write(folder / "services.json", Bytes(services.begin(), services.end()));

  driver::DriverOptions options{.dataFolder = folder.Path(), .seed = seed};
  options.game.control = runs.control == "tap" ? scene::ControlMode::Tap : scene::ControlMode::Drag;
  driver::Driver game(options);
  for (double played = 0; played < runs.seconds; played += round) {
    // The last round is cut to fit: 50 seconds play as 20, 20 and 10.
    driver::RunMonkey(game, std::min(round, runs.seconds - played));
    if (game.HasQuit()) return fmt::format("the game quit after {:.0f} s", game.Elapsed());
    if (std::string fault = Inspect(); !fault.empty()) {
      return fmt::format("after {:.0f} s, {}", game.Elapsed(), fault);
    }
  }
  std::string fault = ReachMenuAndStartASong(game);
  // The first fault is kept; this last look is only taken when the way back succeeded.
  if (fault.empty()) fault = Inspect();
  if (!fault.empty() && !runs.shots.empty()) {
    game.Shot(fmt::format("{}/{}-{}-{}.png", runs.shots, runs.control, runs.ads, seed));
  }
  game.Quit();
  return fault;
}

}  // namespace

int RunMonkeys(const MonkeyRuns& runs) {
  int failures = 0;
  // The end is exclusive: a first seed of 5 with 3 seeds plays 5, 6 and 7.
  for (std::uint64_t seed = runs.firstSeed; seed < runs.firstSeed + runs.seeds; ++seed) {
    const std::string fault = PlaySeed(runs, seed);
    failures += !fault.empty();
    fmt::print("monkey seed {} control {} ads {}: {}\n", seed, runs.control, runs.ads,
               fault.empty() ? "ok" : fault);
    // Flushed for each seed, so a crash in a later one can't swallow this line.
    std::fflush(stdout);
  }
  fmt::print("monkey: {} seeds, {:.2f} hours of game time, {} failed\n", runs.seeds,
             runs.seeds * runs.seconds / 3600, failures);
  return failures;
}

}  // namespace nutmeg::abuse
