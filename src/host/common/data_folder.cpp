#include "host/common/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace nutmeg::host {

std::string PrepareDataFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
  if (error) throw std::system_error(error, "Cannot keep data in \"" + path + "\"");
  return std::filesystem::canonical(path);
}

}  // namespace nutmeg::host
