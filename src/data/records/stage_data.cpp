/*
 * Turns start screens into text and derives a stage's address lists and rank. The address lists
 * are built from the tracks on first request and then kept, so the tracks have to be replaced
 * through SetTrackDatas, which empties both lists.
 */
#include "data/records/stage_data.h"

#include "data/statistics/game_statistics.h"

namespace nutmeg::data {
namespace {

const std::vector<std::string>& Cached(std::vector<std::string>& cache,
                                       const std::vector<TrackData>& tracks,
                                       std::string TrackData::* address) {
  // An empty cache counts as not built. A stage without tracks comes through here on each call,
  // with nothing to copy.
  if (cache.empty()) {
    for (const TrackData& track : tracks) cache.push_back(track.*address);
  }
  return cache;
}

}  // namespace

std::string ToString(ScreenId screen) {
  switch (screen) {
    case ScreenId::Main:
      return "Main";
    case ScreenId::Result:
      return "Result";
    case ScreenId::Revive:
      return "Revive";
    case ScreenId::Replay:
      return "Replay";
    case ScreenId::Suggestion_Result:
      return "Suggestion_Result";
  }
  return std::to_string(static_cast<int>(screen));
}

void StageData::SetTrackDatas(std::vector<TrackData> tracks) {
  trackDatas = std::move(tracks);
  // References returned earlier by Mp3Urls or MidUrls point at these vectors, so their holders see
  // them emptied.
  mp3Urls.clear();
  midUrls.clear();
}

const std::vector<std::string>& StageData::Mp3Urls() const {
  return Cached(mp3Urls, trackDatas, &TrackData::urlMp3);
}

const std::vector<std::string>& StageData::MidUrls() const {
  return Cached(midUrls, trackDatas, &TrackData::urlMid);
}

std::string StageData::Rank() const {
  return GameStatistics::ArcurateToRank(static_cast<float>(arcurate));
}

}  // namespace nutmeg::data
