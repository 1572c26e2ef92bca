/*
 * Starts the driver as a child process and talks to it over two pipes, a command line out and a
 * line of JSON back. Ask keeps whatever follows an answer in a buffer for the next call. Kill only
 * sends the signal; Wait collects the process, closes the pipes and resets pid to -1, after which
 * Ask, Kill and Wait do nothing more.
 */
#include "abuse/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace nutmeg::abuse {
namespace {

/// Seconds: longer than any command of ours takes, even under the sanitizers.
constexpr auto longestAnswer = std::chrono::seconds(120);

// Close-on-exec leaves the game just the copies made by dup2. Were it to keep the writing end of
// its own input, it would never see that input end.
void Pipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
}

}  // namespace

GameProcess::GameProcess(const Launch& launch) {
  int in[2], out[2];
  Pipe(in);
  Pipe(out);
  const std::string seed = std::to_string(launch.seed);
  std::vector<const char*> arguments{
      launch.drive.c_str(), "--data-dir", launch.dataFolder.c_str(), "--seed",
      seed.c_str(),         nullptr};
  pid = fork();
  if (pid < 0) throw std::runtime_error("no fork");
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    // Both the ignored signal and the limit outlast execv, so they hold for the game.
    if (launch.fileSizeLimit) {
      // A write past the limit then fails as on a full disk, instead of ending the process.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(*launch.fileSizeLimit),
                         static_cast<rlim_t>(*launch.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(arguments[0], const_cast<char* const*>(arguments.data()));
    // Reached only if execv fails. It ends the child without running the parent's exit handlers or
    // flushing its copied buffers.
    _exit(127);
  }
  close(in[0]);
  // While the parent held this end, reading would not report the end of output once the game is
  // gone.
  close(out[1]);
  toGame = in[1];
  fromGame = out[0];
}

GameProcess::~GameProcess() {
  Kill();
  Wait();
}

std::optional<nlohmann::json> GameProcess::Ask(const std::string& command,
                                               Clock::time_point deadline) {
  const std::string line = command + "\n";
  if (pid < 0 || write(toGame, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    return std::nullopt;
  }
  while (true) {
    // An answer may arrive in pieces, so reading goes on until a whole line is there.
    if (const auto end = buffered.find('\n'); end != std::string::npos) {
      const std::string answer = buffered.substr(0, end);
      buffered.erase(0, end + 1);
      return nlohmann::json::parse(answer);
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{.fd = fromGame, .events = POLLIN};
    // The time left is tested first because poll takes a negative timeout as waiting for ever.
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) == 0) {
      Kill();
      return std::nullopt;
    }
    char bytes[4096];
    const ssize_t count = read(fromGame, bytes, sizeof bytes);
    if (count <= 0) return std::nullopt;
    buffered.append(bytes, static_cast<std::size_t>(count));
  }
}

nlohmann::json GameProcess::Ask(const std::string& command) {
  auto answer = Ask(command, Clock::now() + longestAnswer);
  if (!answer) throw std::runtime_error("no answer to " + command);
  return *answer;
}

void GameProcess::Kill() {
  // With a pid of -1, kill would signal every process it may reach.
  if (pid > 0) kill(pid, SIGKILL);
}

int GameProcess::Wait() {
  if (pid < 0) return -1;
  // Closing its input lets a game that waits for commands see their end; waitpid then blocks until
  // it exits.
  if (toGame >= 0) close(std::exchange(toGame, -1));
  int status = 0;
  waitpid(std::exchange(pid, -1), &status, 0);
  close(std::exchange(fromGame, -1));
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace nutmeg::abuse
