#include "data/files/file_utils.h"

#include <optional>

#include "engine/base/text.h"

namespace nutmeg::data {
namespace {

/// All of it when there is no separator.
std::string_view AfterLast(std::string_view text, char separator) {
  return text.substr(text.rfind(separator) + 1);
}

std::string_view BeforeFirst(std::string_view text, char separator) {
  return text.substr(0, text.find(separator));
}

struct Title {
  std::string name;
  std::optional<std::string> description;
};

/// "Name - Description" from a file's name; nothing when it has no dot. Where nothing comes before
/// the first dash, the name is the rest, and there is no description.
Title TitleOf(std::string_view file) {
  if (!Contains(file, ".")) return {};
  const std::string baseName = FileUtils::GetNameByPath(file);
  Title title{.name = Trim(BeforeFirst(baseName, '-'))};
  if (!title.name.empty()) {
    if (Contains(file, "-")) title.description = Trim(AfterLast(baseName, '-'));
    return title;
  }
  const std::size_t rest = baseName.find_first_not_of(" -");
  if (rest != std::string::npos) title.name = Trim(std::string_view(baseName).substr(rest));
  return title;
}

}  // namespace

std::string FileUtils::GetNameByPath(std::string_view pathOrUrl) {
  const std::string_view file = AfterLast(pathOrUrl, '/');
  return Contains(file, ".") ? Trim(BeforeFirst(file, '.')) : "";
}

std::string FileUtils::GetIdByPath(std::string_view pathOrUrl) {
  return Replace(Replace(Replace(GetNameByPath(pathOrUrl), " - ", "_"), "-", "_"), " ", "_");
}

std::string FileUtils::GetTitleByPath(std::string_view pathOrUrl) {
  return TitleOf(AfterLast(pathOrUrl, '/')).name;
}

StagePtr FileUtils::UpdateInfo(StagePtr stageData, const std::string& pathOrUrlMp3,
                               const std::string& pathOrUrlMid) {
  if (pathOrUrlMp3.empty()) return stageData;
  const std::string_view file = AfterLast(pathOrUrlMp3, '/');
  if (Contains(file, ".")) {
    Title title = TitleOf(file);
    stageData->name = std::move(title.name);
    if (title.description) stageData->description = std::move(*title.description);
  }
  stageData->id = GetIdByPath(pathOrUrlMp3);
  stageData->SetTrackDatas({{pathOrUrlMp3, pathOrUrlMid}});
  return stageData;
}

}  // namespace nutmeg::data
