/*
 * Measures stages one at a time in a routine, then ranks the results together. `DoAnalysicMidi`
 * awaits `CaculateMidiData` for each stage that has an id; that routine checks once a frame for
 * the loaded notes and hands its record to a callback. A chart that cannot be measured is logged
 * and reported as null, and the pass goes on to the next stage.
 */
#include <fmt/core.h>

#include <optional>

#include "core/debug/debug_mode.h"
#include "data/catalogue/stage_datas.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "music/chart/midi_helper.h"

namespace nutmeg::music {
namespace {

/// Seconds. A note file of the partner's type is never reported.
constexpr double loadTimeOut = 15;

}  // namespace

RoutineHandle MidiHelper::AnalysicMidi(const data::StageDatas* stageDatas) {
  return instance ? instance->StartRoutine(instance->DoAnalysicMidi(stageDatas)) : RoutineHandle{};
}

Routine MidiHelper::DoAnalysicMidi(const data::StageDatas* stageDatas) {
  if (!stageDatas) co_return Log::Error("Play to start Analysic!");

  MidiLevelDatas.clear();
  // Copies the record, which lives only as long as the routine that reports it.
  const auto keep = [](const MidiData* record) {
    if (record) MidiLevelDatas.push_back(*record);
  };
  // A copy: the catalogue may change while a stage loads.
  for (const auto stages = stageDatas->list; const auto& stage : stages) {
    if (!stage->id.empty()) co_await CaculateMidiData(stage, keep);
  }
  // Levels are relative, so ranking waits until the last record is in.
  RankByPoints(*MidiLevelDatas);
  core::DebugMode::Log(DifficultyTable(*MidiLevelDatas));
}

Routine MidiHelper::CaculateMidiData(data::StagePtr stageData,
                                     std::function<void(const MidiData*)> result, NoteList notes) {
  if (notes.empty()) {
    // Shared, since the report may come after the wait has been given up.
    const auto loaded = std::make_shared<std::optional<NoteList>>();
    const std::string url = stageData->MidUrls().empty() ? "" : stageData->MidUrls().front();
    Load([loaded](const NoteList& list, data::FileStatus) { *loaded = list; }, stageData->id, url,
         stageData->midiType);
    // A failed load stores an empty list, which still ends the wait; only a load that has not
    // reported runs to the deadline.
    for (const double end = Time::UnscaledNow() + loadTimeOut;
         !*loaded && Time::UnscaledNow() < end;) {
      co_await NextFrame();
    }
    notes = loaded->value_or(NoteList{});
  }
  // No return here: `Measure` throws on the empty list, and the handler below reports null.
  if (notes.empty()) Log::Error(stageData->id + " notes NULL or EMPTY");

  MidiData record;
  try {
    record = MidiData::Measure(notes, *this);
  } catch (const std::exception& error) {
    Log::Error(std::string("CaculateMidiDifficult: ") + error.what());
    co_return Notify(result, nullptr);
  }
  record.id = stageData->id;
  record.index = stageData->index;
  Log::Info(fmt::format("{} - {} point: {}\n{}", FormatNumber(record.index, "#00"), record.id,
                        FormatNumber(record.totalPoint * totalPointScale, "0"), record.log));
  Notify(result, &record);
}

}  // namespace nutmeg::music
