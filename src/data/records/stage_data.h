#pragma once

#include <cstdint>
#include <vector>

#include "data/records/item_data.h"

namespace nutmeg::data {

/// The screen from which a stage was last started.
enum class ScreenId : int { Main = 0, Result = 1, Revive = 2, Replay = 3, Suggestion_Result = 4 };

/// The enumerator's name.
std::string ToString(ScreenId screen);

/// The origin and format of a stage's note file.
enum class MidiType : int {
  Default = -1,  ///< Built in or downloaded, named ".mid".
  Kestrova = 1,  ///< A partner's format, named ".bin".
  Local = 99,    ///< Made on the device.
};

/// Where a song's audio and note file are: web addresses or local paths.
struct TrackData {
  static constexpr std::string_view recordName = "TrackData";

  std::string urlMp3;
  std::string urlMid;

  bool operator==(const TrackData&) const = default;

  static void Fields(auto& self, auto&& field) {
    field("urlMp3", self.urlMp3);
    field("urlMid", self.urlMid);
  }
};

/// One song, with the player's records in it.
class StageData : public ItemData {
 public:
  static constexpr std::string_view recordName = "StageData";
  static constexpr int maxStars = 3;

  /// Entries into `Play`, also after a pause.
  int totalPlay = 0;
  // The best so far. `process` (progress) and `arcurate` (accuracy) are whole percent.
  int star = 0;
  int process = 0;
  int score = 0;
  int arcurate = 0;
  int combo = 0;
  /// Seconds.
  std::int64_t totalTimePlay = 0;
  int totalRestart = 0;
  int totalReborn = 0;
  int totalPass = 0;
  int totalFail = 0;
  int totalComplete = 0;
  bool isFavorite = false;
  bool isPublish = true;
  /// Not saved.
  ScreenId screenId = ScreenId::Main;
  /// How the player did unlock it.
  UnlockType unlockBy = UnlockType::Star;
  MidiType midiType = MidiType::Default;

  /// A stage without tracks uses the built-in audio and note file named by its id.
  const std::vector<TrackData>& TrackDatas() const { return trackDatas; }
  void SetTrackDatas(std::vector<TrackData> tracks);
  /// The addresses of the tracks, in track order.
  const std::vector<std::string>& Mp3Urls() const;
  const std::vector<std::string>& MidUrls() const;

  /// The rank letters of the best accuracy.
  std::string Rank() const;

  static void Fields(auto& self, auto&& field) {
    ItemData::Fields(self, field);
    field("totalPlay", self.totalPlay);
    field("star", self.star);
    field("process", self.process);
    field("score", self.score);
    field("arcurate", self.arcurate);
    field("combo", self.combo);
    field("totalTimePlay", self.totalTimePlay);
    field("totalRestart", self.totalRestart);
    field("totalReborn", self.totalReborn);
    field("totalPass", self.totalPass);
    field("totalFail", self.totalFail);
    field("totalComplete", self.totalComplete);
    field("isFavorite", self.isFavorite);
    field("isPublish", self.isPublish);
    field("unlockBy", self.unlockBy);
    field("midiType", self.midiType);
    field("trackDatas", self.trackDatas);
    field("_mp3Urls", self.mp3Urls);
    field("_midUrls", self.midUrls);
  }

 private:
  std::vector<TrackData> trackDatas;
  mutable std::vector<std::string> mp3Urls;
  mutable std::vector<std::string> midUrls;
};

using StagePtr = std::shared_ptr<StageData>;

}  // namespace nutmeg::data
