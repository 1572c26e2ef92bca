#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// The files built into the game, named by their path below the assets folder. A name that would
/// lead out of that folder finds nothing.
class Resources {
 public:
  /// The path of `name` with the first of the endings (".mp3", "") that makes it a file.
  static std::optional<std::string> Find(std::string_view name,
                                         std::initializer_list<std::string_view> endings);
  /// A data file, named with its ending or without ".json", ".txt" or ".bytes".
  static std::optional<Bytes> Read(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);
  /// The names of the files in a folder, without their endings, in alphabetical order.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace nutmeg::engine
