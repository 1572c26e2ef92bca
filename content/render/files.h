#pragma once

#include <string>
#include <vector>

namespace nutmeg::content {

// All of these throw when they fail.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
/// Runs a program from the search path, without a shell, and waits for it.
void Run(std::vector<std::string> command);

/// An empty temporary file that is removed with this object.
class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace nutmeg::content
