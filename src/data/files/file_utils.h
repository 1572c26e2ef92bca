#pragma once

#include "data/records/stage_data.h"

namespace nutmeg::data {

/// Names a stage after the song file that the player picked.
class FileUtils {
 public:
  /// The file's name up to its first dot, trimmed; empty when it has no dot.
  static std::string GetNameByPath(std::string_view pathOrUrl);
  /// That name with underscores for dashes and blanks.
  static std::string GetIdByPath(std::string_view pathOrUrl);
  /// The name that `UpdateInfo` gives: the part before the first dash, or the rest when that is
  /// empty; empty when nothing is left.
  static std::string GetTitleByPath(std::string_view pathOrUrl);
  /// Gives the stage its id, its one track, and from "Name - Description.mp3" those two texts.
  static StagePtr UpdateInfo(StagePtr stageData, const std::string& pathOrUrlMp3,
                             const std::string& pathOrUrlMid);
};

}  // namespace nutmeg::data
