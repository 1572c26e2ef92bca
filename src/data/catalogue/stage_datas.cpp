/*
 * Merges saved progress into the list of songs, resets it, and checks that the songs' files can be
 * found. ConvertToData mends a saved record, then lets it join the list, overwrite the stage of
 * the same id or only raise its bests, and renumbers the list at the end. The validation looks up
 * files among the resources for stages without track addresses; for the others it checks only the
 * text of the addresses.
 */
#include "data/catalogue/stage_datas.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "data/records/counting.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/resources.h"

namespace nutmeg::data {
namespace {

constexpr int wholePercent = 100;
// Pointers to the fields that hold a best result. Merging, overwriting and resetting loop over
// this one list, so a field added here is handled in all three.
constexpr int StageData::* bests[] = {&StageData::star, &StageData::process, &StageData::score,
                                      &StageData::arcurate, &StageData::combo};

bool IsLockedSlot(const StagePtr& stage) {
  return stage->unlockType == UnlockType::Local && !stage->isUnlocked;
}

// Works on the saved record before it is merged, so that the merge only meets values in range: a
// process of 250 becomes 100, a star of -1 becomes 0.
void MendAbsurdValues(StageData& stage) {
  stage.star = std::clamp(stage.star, 0, StageData::maxStars);
  stage.process = std::clamp(stage.process, 0, wholePercent);
  stage.arcurate = std::clamp(stage.arcurate, 0, wholePercent);
  stage.unlockPrice = std::max(stage.unlockPrice, ItemSave::comingSoon);
  MendCounters(stage.score, stage.combo, stage.count, stage.unlockPay, stage.totalPlay,
               stage.totalTimePlay, stage.totalRestart, stage.totalReborn, stage.totalPass,
               stage.totalFail, stage.totalComplete);
}

/// For a record that repeats an id: it may add to what the first one gave, but takes nothing away.
void KeepBest(StageData& stage, const StageData& saved) {
  // With 2 stars and a score of 900 held, a repeat with 3 stars and 500 leaves 3 stars and 900.
  for (const auto best : bests) stage.*best = std::max(stage.*best, saved.*best);
  stage.unlockPay = std::max(stage.unlockPay, saved.unlockPay);
  stage.isUnlocked |= saved.isUnlocked;
}

/// The makers' rule takes the picture "tracks/" + id, and that comes first. The game's own pictures
/// are named id + "_thumb" (ode_to_joy_thumb.png beside ode_to_joy.mp3 and .mid), as the
/// catalogue's `idThumb` has them, so that a resource name without its ending still means one
/// song's sound and notes. Without the second name a validation would take every built-in song's
/// thumbnail away.
std::string ThumbnailOf(const std::string& id) {
  for (const std::string& name : {id, id + "_thumb"}) {
    if (Resources::Find("tracks/" + name, {".png"})) return name;
  }
  return {};
}

void ValidateBuiltInSong(StageData& stage) {
  const std::string song = "tracks/" + stage.id;
  if (!Resources::Find(song, {".mp3", ".wav"})) {
    Log::Error("Mp3 " + stage.id + " not found! Please fix!");
  }
  if (!Resources::Find(song, {stage.midiType == MidiType::Default ? ".mid" : ".bin"})) {
    Log::Error("Mid " + stage.id + " not found! Please fix!");
  }
  stage.idThumb = ThumbnailOf(stage.id);
}

void ValidateTrack(const std::string& id, const TrackData& track) {
  // Looks for the ending anywhere in the address, so song.mid?v=2 passes too.
  if (!Contains(track.urlMid, ".bin") && !Contains(track.urlMid, ".mid")) {
    Log::Warning(id + " urlMid NOT contain *.bin or *.mid");
  }
  if (!Contains(track.urlMp3, ".mp3")) Log::Warning(id + " urlMp3 NOT contain *.mp3");
}

}  // namespace

StagePtr StageDatas::Next() {
  if (const StagePtr stage = Current()) SetCurrent(NextUnlock(stage->index));
  return Current();
}

int StageDatas::StarSum() const {
  int sum = 0;
  for (const StagePtr& stage : list) sum += stage->star;
  return sum;
}

void StageDatas::ConvertToData(const List& saveData) {
  std::unordered_map<std::string_view, StagePtr> known;
  // The keys are views into the stages' own id strings. The map's pointers keep those alive, but
  // no id may change during the merge.
  for (const StagePtr& stage : list) known.emplace(stage->id, stage);
  std::unordered_set<std::string_view> merged;

  for (const StagePtr& saved : saveData) {
    // A saved locked slot is dropped when the list already holds one, whatever its id, so such a
    // record cannot add a second.
    if (IsLockedSlot(saved) && std::any_of(list.begin(), list.end(), IsLockedSlot)) continue;
    MendAbsurdValues(*saved);
    // emplace leaves a known entry alone and returns it. For an unknown id it stores the saved
    // record itself, so that a later repeat finds it and takes the KeepBest branch.
    const auto [entry, isUnknown] = known.emplace(saved->id, saved);
    const bool isRepeat = !merged.insert(saved->id).second;
    if (isUnknown) {
      InsertAtItsIndex(saved);
    } else if (isRepeat) {
      KeepBest(*entry->second, *saved);
    } else {
      TakeRecords(*entry->second, *saved);
    }
  }
  // Insertions shift the stages behind them, so the indices are put right once, after the last
  // one.
  UpdateIndex();
}

void StageDatas::InsertAtItsIndex(const StagePtr& stage) {
  // In a list of 5, index 2 goes in before the third stage, while 5 or -1 goes to the end.
  // std::ssize keeps the comparison signed.
  const bool isInside = stage->index >= 0 && stage->index < std::ssize(list);
  list.insert(isInside ? list.begin() + stage->index : list.end(), stage);
}

void StageDatas::TakeRecords(StageData& stage, const StageData& saved) {
  TakeProgress(stage, saved);
  for (const auto best : bests) stage.*best = saved.*best;
  stage.totalComplete = saved.totalComplete;
  stage.totalFail = saved.totalFail;
  stage.totalPass = saved.totalPass;
  stage.totalPlay = saved.totalPlay;
  stage.totalRestart = saved.totalRestart;
  stage.totalTimePlay = saved.totalTimePlay;
  stage.isFavorite = saved.isFavorite;
}

void StageDatas::ResetData() {
  ItemDatas::ResetData();
  for (const StagePtr& stage : list) {
    for (const auto best : bests) (*stage).*best = 0;
    stage->totalComplete = stage->totalFail = stage->totalPlay = 0;
    stage->totalReborn = stage->totalRestart = 0;
    stage->totalTimePlay = 0;
    stage->isFavorite = false;
  }
}

void StageDatas::ValidateData() {
  Log::Info("Validate data!");
  for (const StagePtr& stage : list) {
    if (stage->id.empty()) continue;
    if (stage->TrackDatas().empty()) ValidateBuiltInSong(*stage);
    for (const TrackData& track : stage->TrackDatas()) ValidateTrack(stage->id, track);
  }
}

}  // namespace nutmeg::data
