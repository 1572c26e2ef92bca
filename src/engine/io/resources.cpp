#include "engine/io/resources.h"

#include "engine/app/device.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace nutmeg::engine {
namespace {

std::string DataFile(std::string_view name) {
  return Resources::Find(name, {"", ".json", ".txt", ".bytes"}).value_or("");
}

}  // namespace

std::optional<std::string> Resources::Find(std::string_view name,
                                           std::initializer_list<std::string_view> endings) {
  for (const std::string& piece : Split(name, '/')) {
    if (!Files::IsPlainName(piece)) return {};
  }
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

}  // namespace nutmeg::engine
