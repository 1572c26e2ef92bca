/*
 * Wraps file streams and POSIX calls so that failures come back as exceptions.
 */
#include "files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nutmeg::content {

std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  // Inserting a buffer that gives no characters sets the failbit, so an empty file throws just as
  // an unreadable one does.
  if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf())) {
    throw std::runtime_error("cannot read " + path);
  }
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The flush brings write errors out before the stream is tested.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
}

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (auto& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  int status = 0;
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(command[0] + " failed");
  }
}

ScratchFile::ScratchFile() : path(std::filesystem::temp_directory_path() / "nutmeg-XXXXXX") {
  // Creates the file and replaces the X's in path itself.
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) throw std::runtime_error("cannot make " + path);
  close(descriptor);
}

ScratchFile::~ScratchFile() { unlink(path.c_str()); }

}  // namespace nutmeg::content
