/*
 * Converts between stages and the entries of the remote list, and merges a received list into a
 * catalogue. Each entry is vetted first, then either updates the stage with the same id or becomes
 * a new stage. Sorting comes last, once all indexes have their new values.
 */
#include "data/catalogue/cloud_stages.h"

#include <fmt/core.h>

#include <optional>

#include "core/debug/debug_mode.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/stable_sort.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"

namespace nutmeg::data {
namespace {

// Gives the reason to skip an entry, or nothing when it may be merged. An entry without tracks
// passes, as there is no address to test.
std::optional<std::string> FaultOf(const StageCloud& entry) {
  if (!Files::IsPlainName(entry.id) || !Files::IsPlainName(entry.id + ".mp3")) {
    return "the id is not a plain file name";
  }
  for (const TrackData& track : entry.trackDatas) {
    if (!IsWebAddress(track.urlMp3) || !IsWebAddress(track.urlMid)) {
      return "an address is not http or https";
    }
  }
  return {};
}

}  // namespace

CloudStages::CloudStages(const std::vector<StagePtr>& stages)
    : time_created(Time::LocalNow().ToString()) {
  for (const StagePtr& stage : stages) {
    list.push_back({.index = stage->index,
                    .name = stage->name,
                    .id = stage->id,
                    .description = stage->description,
                    .publish = stage->isPublish,
                    .unlockPrice = stage->unlockPrice,
                    .midiType = stage->midiType,
                    .unlockType = stage->unlockType,
                    .trackDatas = stage->TrackDatas()});
  }
}

// Works field by field, so a field added to the entry has to be copied here and in the constructor
// above. Returning the same pointer lets a new stage be filled and appended in one expression.
StagePtr CloudStages::UpdateToStageData(StagePtr stageData, const StageCloud& entry) {
  stageData->index = entry.index;
  stageData->id = entry.id;
  stageData->name = entry.name;
  stageData->description = entry.description;
  stageData->isPublish = entry.publish;
  stageData->midiType = entry.midiType;
  stageData->unlockPrice = entry.unlockPrice;
  stageData->unlockType = entry.unlockType;
  stageData->SetTrackDatas(entry.trackDatas);
  return stageData;
}

void CloudStages::MergeInto(StageDatas& catalogue) const {
  // New stages join the list at once, so a second entry with the same id finds the stage just
  // added instead of adding another.
  for (const StageCloud& entry : list) {
    if (const auto fault = FaultOf(entry)) {
      Log::Error(fmt::format("Update CloudStage: skipped \"{}\": {}", entry.id, *fault));
    } else if (const StagePtr known = catalogue.Find(entry.id)) {
      // The player's own song keeps its record, and with it its own note file and recording,
      // which a download of the same id would otherwise be taken for.
      if (known->unlockType == UnlockType::Local) {
        Log::Error(
            fmt::format("Update CloudStage: skipped \"{}\": a song of the player's", entry.id));
        continue;
      }
      UpdateToStageData(known, entry);
      if (core::DebugMode::isDebugMode) {
        Log::Info(fmt::format("Update CloudStage: {} - {}", entry.index, entry.id));
      }
    } else if (!entry.trackDatas.empty()) {
      // An unknown entry without tracks falls through both branches and is left out without a log
      // line.
      catalogue.list.push_back(UpdateToStageData(std::make_shared<StageData>(), entry));
    }
  }
  StableSortBy(catalogue.list, &StageData::index);
}

}  // namespace nutmeg::data
