// The save file: written whole or not at all, and never over one that could not be read.

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "data/files/file_extend.h"
#include "engine/app/time.h"
#include "engine/io/files.h"

namespace nutmeg::data {
namespace {

/// Save files that could not be read, and may still hold progress that can be recovered.
ClassWide<std::set<std::string>> unreadableSaves;

// Tries .unreadable-1, .unreadable-2 and so on until a name is free, so that files kept earlier
// are not overwritten.
void MoveAside(const std::string& path) {
  std::string keptPath;
  int number = 0;
  do {
    keptPath = fmt::format("{}.unreadable-{}", path, ++number);
  } while (Files::Exists(keptPath));
  Files::Rename(path, keptPath);
  Log::Warning("[SaveData] The unreadable file is kept as " + keptPath);
}

}  // namespace

// The name player gives player.gd in the data folder. A name that is not plain gives an empty
// path, which WriteSave turns into a logged error.
std::string FileExtend::SavePath(const std::string& fileName) {
  return FileNameToPath(fileName + ".gd");
}

void FileExtend::WriteSave(const std::string& fileName, const std::function<Bytes()>& encode) {
  try {
    const std::string path = SavePath(fileName);
    if (path.empty()) throw std::invalid_argument("not a plain file name");
    const bool existed = Files::Exists(path);
    // If the move throws, control leaves before the mark is erased and before anything is written,
    // so the next save tries the move again.
    if (existed && unreadableSaves.contains(path)) MoveAside(path);
    unreadableSaves.erase(path);
    Files::Write(path, encode());
    const std::string when = existed ? " " + Time::LocalNow().ToString() : "";
    Log::Info("[SaveData] Done: " + fileName + when + "\n" + path);
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[SaveData] Exception: {} {}", fileName, failure.what()));
  }
}

void FileExtend::ReadSave(const std::string& fileName,
                          const std::function<void(const Bytes&)>& decode) {
  const std::string path = SavePath(fileName);
  if (!Files::Exists(path)) {
    Log::Warning("[LoadData] Error " + fileName + " NOT found");
    return;
  }
  try {
    const std::optional<Bytes> bytes = Files::Read(path);
    // Thrown so that a file which exists but gives no bytes is marked like one that does not
    // decode.
    if (!bytes) throw std::runtime_error("the file cannot be read");
    // Must come before the erase: when decoding throws, the path ends up marked, and the next
    // WriteSave moves the file aside instead of replacing it.
    decode(*bytes);
    unreadableSaves.erase(path);
    Log::Info("[LoadData] Done: " + fileName);
  } catch (const std::exception& failure) {
    unreadableSaves.insert(path);
    Log::Error(fmt::format("[LoadData]: Exception: {} {}", fileName, failure.what()));
  }
}

}  // namespace nutmeg::data
