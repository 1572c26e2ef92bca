#include "abuse/kill_runs.h"

#include <fmt/format.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "abuse/game_process.h"
#include "host/common/temporary_folder.h"

namespace nutmeg::abuse {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

/// Milliseconds after the start of a session within which the kill falls: about as long as a
/// session takes under the sanitizers.
constexpr int longestSession = 3000;
/// Of a hundred kills, those that fall right after the game was sent to the background, while it
/// writes its save.
constexpr int killsWhileSaving = 25;

/// For each song, the best stars and score.
struct Progress {
  std::map<std::string, std::pair<int, int>> songs;

  static Progress Of(const json& status) {
    Progress progress;
    for (const json& song : status["songs"]) {
      progress.songs[song["id"]] = {song["stars"], song["best"]};
    }
    return progress;
  }

  /// What of `saved` this progress has lost; empty when nothing.
  std::string Lost(const Progress& saved) const {
    for (const auto& [id, best] : saved.songs) {
      const auto now = songs.find(id);
      if (now == songs.end()) return id + " is gone";
      if (now->second.first < best.first || now->second.second < best.second) {
        return fmt::format("{} fell from {} stars and {} to {} stars and {}", id, best.first,
                           best.second, now->second.first, now->second.second);
      }
    }
    return {};
  }
};

std::string FirstUnlockedSong(const json& status, std::mt19937_64& chance) {
  std::vector<std::string> unlocked;
  for (const json& song : status["songs"]) {
    if (song["unlocked"] && song["id"] != "") unlocked.push_back(song["id"]);
  }
  if (unlocked.empty()) return {};
  return unlocked[std::uniform_int_distribution<std::size_t>(0, unlocked.size() - 1)(chance)];
}

bool HasMovedASaveAside(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("GameData.gd.unreadable")) return true;
  }
  return false;
}

/// Launches the game and reads how it stands once it has started; a fault found is thrown.
json LaunchAndLook(GameProcess& game, const Progress& saved, const std::string& folder) {
  const json started = game.Ask("until Idle,Ready 60");
  if (!started["ok"]) throw std::runtime_error("the game does not start: " + started.dump());
  json status = game.Ask("status");
  if (status["exceptions"] != 0) throw std::runtime_error("exceptions were caught");
  if (const std::string lost = Progress::Of(status).Lost(saved); !lost.empty()) {
    throw std::runtime_error("progress was lost: " + lost);
  }
  if (HasMovedASaveAside(folder)) throw std::runtime_error("the save was damaged");
  return status;
}

/// Plays a song as far as it goes, sends the game to the background, which saves, and reads what
/// it then reports. Stops with nothing at `deadline`. The last answer is the status.
std::optional<json> PlayAndSave(GameProcess& game, const json& status, std::mt19937_64& chance,
                                Clock::time_point deadline, bool killWhileSaving) {
  std::vector<std::string> commands;
  if (status["state"] != "Ready") {
    const std::string song = FirstUnlockedSong(status, chance);
    commands.push_back("song " + song);
    commands.push_back("until Ready 60");
  }
  // Aim near or wide of the targets, for better and worse scores.
  const float aim = std::uniform_int_distribution(0, 3)(chance) * 0.4f;
  commands.insert(commands.end(), {fmt::format("steer {}", aim), "until Complete,GameOver 600",
                                   "steer off", "wait 4"});
  for (const std::string& command : commands) {
    if (!game.Ask(command, deadline)) return std::nullopt;
  }
  if (killWhileSaving) {
    deadline =
        Clock::now() + std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(chance));
  }
  if (!game.Ask("background", deadline)) return std::nullopt;
  return game.Ask("status", deadline);
}

/// A data folder on a small file system of its own, where this process may mount one; otherwise
/// a plain temporary folder.
class SmallDisk {
 public:
  SmallDisk() { mounted = mount("nutmeg", folder.Path().c_str(), "tmpfs", 0, "size=2m") == 0; }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted) umount(folder.Path().c_str());
  }

  const std::string& Path() const { return folder.Path(); }
  bool IsMounted() const { return mounted; }

  /// Takes every free byte.
  void Fill() const {
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    const std::vector<char> block(4096, 'x');
    while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    if (filler) std::fclose(filler);
    // What the buffer still held may not have fitted.
    sync();
  }
  void Empty() const { fs::remove(folder / "filler"); }

  /// Returns whether it could.
  bool SetReadOnly(bool readOnly) const {
    if (mounted) {
      const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
      return mount("nutmeg", folder.Path().c_str(), "tmpfs", flags, "size=2m") == 0;
    }
    // Permissions do not hold back the superuser.
    if (geteuid() == 0) return false;
    return chmod(folder.Path().c_str(), readOnly ? 0555 : 0755) == 0;
  }

 private:
  host::TemporaryFolder folder;
  bool mounted = false;
};

/// One session: launches, checks, plays a song and quits, which saves. Returns the progress that
/// it reported, and throws the faults it finds.
Progress Session(const Launch& launch, const Progress& saved, std::mt19937_64& chance) {
  GameProcess game(launch);
  const json status = LaunchAndLook(game, saved, launch.dataFolder);
  const auto reported = PlayAndSave(game, status, chance, Clock::time_point::max(), false);
  if (!reported) throw std::runtime_error("the game stopped answering");
  game.Ask("foreground");
  game.Ask("quit");
  if (const int exit = game.Wait(); exit != 0) {
    throw std::runtime_error(fmt::format("the game ended with {}", exit));
  }
  return Progress::Of(*reported);
}

}  // namespace

int RunStorageFaults(const std::string& drive) {
  const SmallDisk disk;
  std::mt19937_64 chance(1);
  const Launch plain{.drive = drive, .dataFolder = disk.Path()};
  int faults = 0;
  const auto check = [&](const std::string& what, const std::function<void()>& steps) {
    try {
      steps();
      fmt::print("storage: {}: ok\n", what);
    } catch (const std::exception& fault) {
      fmt::print("storage: {}: {}\n", what, fault.what());
      ++faults;
    }
  };

  Progress saved;
  check("a first session", [&] { saved = Session(plain, saved, chance); });
  saved = Session(plain, saved, chance);

  // A full disk: the new save cannot be written, and the old one stays.
  Launch full = plain;
  if (disk.IsMounted()) {
    disk.Fill();
  } else {
    full.fileSizeLimit = 16;
  }
  check(disk.IsMounted() ? "a full disk" : "a full disk, as a file-size limit", [&] {
    Session(full, saved, chance);
    Session(full, saved, chance);
  });
  disk.Empty();
  check("after the full disk", [&] { saved = Session(plain, saved, chance); });

  // A read-only folder: the same.
  if (!disk.SetReadOnly(true)) {
    fmt::print("storage: a read-only folder: not possible here\n");
  } else {
    check("a read-only folder", [&] { Session(plain, saved, chance); });
    disk.SetReadOnly(false);
    check("after the read-only folder", [&] { Session(plain, saved, chance); });
  }
  return faults;
}

int RunKills(const KillRuns& runs) {
  const host::TemporaryFolder folder;
  std::mt19937_64 chance(runs.seed);
  Progress saved;
  int faults = 0, kills = 0, saves = 0;
  for (int cycle = 0; kills < runs.kills; ++cycle) {
    GameProcess game({.drive = runs.drive, .dataFolder = folder.Path(), .seed = runs.seed + cycle});
    try {
      const json status = LaunchAndLook(game, saved, folder.Path());
      const bool whileSaving = std::uniform_int_distribution(0, 99)(chance) < killsWhileSaving;
      const auto deadline =
          Clock::now() +
          std::chrono::milliseconds(
              whileSaving ? 600000 : std::uniform_int_distribution(0, longestSession)(chance));
      if (const auto reported = PlayAndSave(game, status, chance, deadline, whileSaving)) {
        saved = Progress::Of(*reported);
        ++saves;
        // Killed in the background, where the system ends most apps.
      }
      game.Kill();
      ++kills;
    } catch (const std::exception& fault) {
      fmt::print("kills seed {} cycle {}: {}\n", runs.seed, cycle, fault.what());
      ++faults;
      game.Kill();
      ++kills;
    }
  }
  // The last kill is looked at too.
  GameProcess last({.drive = runs.drive, .dataFolder = folder.Path(), .seed = runs.seed});
  try {
    LaunchAndLook(last, saved, folder.Path());
    last.Ask("quit");
  } catch (const std::exception& fault) {
    fmt::print("kills seed {} after the last kill: {}\n", runs.seed, fault.what());
    ++faults;
  }
  fmt::print("kills seed {}: {} kills, {} saves reported, {} faults\n", runs.seed, kills, saves,
             faults);
  return faults;
}

}  // namespace nutmeg::abuse
