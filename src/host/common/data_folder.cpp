#include "host/common/data_folder.h"

#include <filesystem>

namespace nutmeg::host {

std::string PrepareDataFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A folder that is there but read-only still holds the progress: the game plays from it, and
  // each save that fails is logged.
  if (error && !std::filesystem::is_directory(path)) {
    throw std::system_error(error, "Cannot keep data in \"" + path + "\"");
  }
  return std::filesystem::canonical(path);
}

}  // namespace nutmeg::host
