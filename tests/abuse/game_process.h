#pragma once

#include <sys/types.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace nutmeg::abuse {

using Clock = std::chrono::steady_clock;

/// How the game's process is started.
struct Launch {
  /// The driver program.
  std::string drive;
  std::string dataFolder;
  std::uint64_t seed = 1;
  /// Bytes that one file may hold, as a disk that is full would allow; none without a limit.
  std::optional<long> fileSizeLimit;
};

/// The game on the headless host in a process of its own, spoken to through the driver's commands.
/// Destroying it kills the process.
class GameProcess {
 public:
  explicit GameProcess(const Launch& launch);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();

  /// Sends the command and waits for its answer until `deadline`; then kills the process and
  /// answers nothing. Nothing too when the process has ended.
  std::optional<nlohmann::json> Ask(const std::string& command, Clock::time_point deadline);
  /// Answers that do not come in time are the game hanging: a failure.
  nlohmann::json Ask(const std::string& command);

  /// SIGKILL, as the system ends an app.
  void Kill();
  /// Waits for the process to end; its exit status, or -1 when it was killed.
  int Wait();

 private:
  pid_t pid = -1;
  int toGame = -1;
  int fromGame = -1;
  std::string buffered;
};

}  // namespace nutmeg::abuse
