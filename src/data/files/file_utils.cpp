#include "data/files/file_utils.h"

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

}  // namespace

std::string FileUtils::GetNameByPath(std::string_view pathOrUrl) {
  const std::string_view file = AfterLast(pathOrUrl, '/');
  return Contains(file, ".") ? Trim(BeforeFirst(file, '.')) : "";
}

std::string FileUtils::GetIdByPath(std::string_view pathOrUrl) {
  return Replace(Replace(Replace(GetNameByPath(pathOrUrl), " - ", "_"), "-", "_"), " ", "_");
}

StagePtr FileUtils::UpdateInfo(StagePtr stageData, const std::string& pathOrUrlMp3,
                               const std::string& pathOrUrlMid) {
  if (pathOrUrlMp3.empty()) return stageData;
  const std::string_view file = AfterLast(pathOrUrlMp3, '/');
  if (Contains(file, ".")) {
    const std::string baseName = GetNameByPath(file);
    stageData->name = Trim(BeforeFirst(baseName, '-'));
    if (Contains(file, "-")) stageData->description = Trim(AfterLast(baseName, '-'));
  }
  stageData->id = GetIdByPath(pathOrUrlMp3);
  stageData->SetTrackDatas({{pathOrUrlMp3, pathOrUrlMid}});
  return stageData;
}

}  // namespace nutmeg::data
