#include "host/common/asset_folder.h"

#include <filesystem>
#include <stdexcept>

namespace nutmeg::host {

// Starts from the executable's real path, so the working directory does not matter. For
// /opt/game/bin/app it tries /opt/game/bin, /opt/game, /opt and finally the root.
std::string FindAssetFolder() {
  namespace fs = std::filesystem;
  const fs::path program = fs::read_symlink("/proc/self/exe");
  for (fs::path folder = program; folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::is_directory(folder / "assets")) return folder / "assets";
  }
  throw std::runtime_error("There is no assets folder beside or above " + program.string());
}

}  // namespace nutmeg::host
