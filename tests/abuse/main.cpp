// The game's abuse: a monkey at the controls, kills at random moments, a full disk and a read-only
// data folder. Each command exits non-zero when it finds a fault; CI runs a short form of each.

#include <csignal>

#include "abuse/kill_runs.h"
#include "abuse/monkey_runs.h"
#include "host/common/command_line.h"

int main(int argc, char** argv) {
  using namespace nutmeg;
  // A game that was killed closes its pipe under us.
  std::signal(SIGPIPE, SIG_IGN);

  CLI::App program("Abuses Nutmeg on the headless host, and tells what broke.", "abuse");
  program.require_subcommand(1);
  int faults = 0;

  abuse::MonkeyRuns monkeys;
  CLI::App* monkey = program.add_subcommand("monkey", "Random play from a fresh install");
  monkey->add_option("--seed", monkeys.firstSeed, "The first seed (default: 1)");
  monkey->add_option("--seeds", monkeys.seeds, "How many seeds (default: 1)")
      ->check(CLI::PositiveNumber);
  monkey->add_option("--seconds", monkeys.seconds, "Game time for each (default: 600)")
      ->check(CLI::PositiveNumber);
  monkey->add_option("--control", monkeys.control, "drag or tap (default: drag)")
      ->check(CLI::IsMember({"drag", "tap"}));
  monkey->add_option("--ads", monkeys.ads, "The ads of services.json (default: rewarded)")
      ->check(CLI::IsMember({"rewarded", "all", "none", "fail"}));
  monkey->add_option("--shots", monkeys.shots, "Where to put a picture of each failure");
  monkey->callback([&] { faults = abuse::RunMonkeys(monkeys); });

  abuse::KillRuns killRuns{.drive = NUTMEG_DRIVE};
  CLI::App* kills = program.add_subcommand("kills", "Kills the game at random moments");
  kills->add_option("--seed", killRuns.seed, "The seed (default: 1)");
  kills->add_option("--kills", killRuns.kills, "How many (default: 10)")
      ->check(CLI::PositiveNumber);
  kills->add_option("--drive", killRuns.drive, "The driver program");
  kills->callback([&] { faults = abuse::RunKills(killRuns); });

  std::string drive = NUTMEG_DRIVE;
  CLI::App* storage = program.add_subcommand("storage", "A full disk and a read-only data folder");
  storage->add_option("--drive", drive, "The driver program");
  storage->callback([&] { faults = abuse::RunStorageFaults(drive); });

  const int status = host::RunProgram(program, argc, argv, [] {});
  return status != 0 ? status : faults > 0 ? 1 : 0;
}
