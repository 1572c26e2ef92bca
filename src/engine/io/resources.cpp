/*
 * Turns names below the assets folder into paths and reads or lists what is there. `Find` and
 * `List` check a name with `StaysInside` before touching the disk, and `Read` and `ReadText` reach
 * `Find` through `DataFile`.
 */
#include "engine/io/resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/device.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace nutmeg::engine {
namespace {

// Each piece between slashes must be a plain name, which refuses "a/../b", "a//b" and "/a".
bool StaysInside(std::string_view name) {
  return std::ranges::all_of(Split(name, '/'), Files::IsPlainName);
}

std::string DataFile(std::string_view name) {
  // The exact name is tried first. When nothing matches, the path is empty and reading it gives
  // nothing.
  return Resources::Find(name, {"", ".json", ".txt", ".bytes"}).value_or("");
}

}  // namespace

std::optional<std::string> Resources::Find(std::string_view name,
                                           std::initializer_list<std::string_view> endings) {
  if (!StaysInside(name)) return {};
  for (const std::string_view ending : endings) {
    std::string path = Device::Paths().assets + "/" + std::string(name).append(ending);
    if (Files::Exists(path)) return path;
  }
  return {};
}

std::optional<Bytes> Resources::Read(std::string_view name) { return Files::Read(DataFile(name)); }

std::optional<std::string> Resources::ReadText(std::string_view name) {
  return Files::ReadText(DataFile(name));
}

std::vector<std::string> Resources::List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  std::vector<std::string> names;
  std::error_code noSuchFolder;
  const auto path = std::filesystem::path(Device::Paths().assets) / folder;
  // With an error code, a missing folder gives no entries instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(path, noSuchFolder)) {
    // Only the last ending goes: "a.b.txt" gives "a.b". Files that differ only in their ending
    // give the same name twice.
    if (entry.is_regular_file()) names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace nutmeg::engine
