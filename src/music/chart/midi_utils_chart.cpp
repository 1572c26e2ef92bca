#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/log.h"
#include "engine/base/stable_sort.h"
#include "music/chart/chart_settings.h"
#include "music/chart/midi_utils.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_track.h"

namespace nutmeg::music {
namespace {

constexpr float gapAfterLastNote = 1;

/// The halving threshold when the setting is out of range.
constexpr float fallbackMinDeltaTimeX1 = 0.35f;
constexpr float largestMinDeltaTimeX1 = 0.75f;

/// A gap counts one unit more when it exceeds a whole number of units by this much.
constexpr float roundUpAbove = 0.3f;

/// The gap that counts as one unit, or 0 when the notes have no gaps.
float GapUnit(const NoteList& notes) {
  float smallest = 0;
  for (const NotePtr& note : notes) {
    const float gap = note->deltaTimeWithNext;
    if (gap > 0 && (smallest == 0 || gap < smallest)) smallest = gap;
  }
  float threshold = ChartSettings::Current().minDeltaTimeX1;
  if (threshold <= 0 || threshold > largestMinDeltaTimeX1) threshold = fallbackMinDeltaTimeX1;
  return smallest > threshold ? smallest / 2 : smallest;
}

NoteType GetNoteTypeByDeltaTime(float gap, float unit) {
  const float ratio = gap / unit;
  float units = std::floor(ratio);
  if (ratio - units > roundUpAbove) ++units;
  if (units <= 1) return NoteType::X1;
  if (units <= 2) return NoteType::X2;
  if (units <= 4) return NoteType::X4;
  return units <= 8 ? NoteType::X8 : NoteType::X16;
}

bool IsUntyped(const NoteData& note) { return note.index > 0 && note.noteType == NoteType::START; }

/// Marks the runs of one family among the notes that have no type yet.
void UpdateForNoteType(const NoteList& notes, float unit, NoteType family) {
  NoteData* last = nullptr;
  // A run of one note is undone, and left to a later family.
  const auto closeRun = [&] {
    if (last) last->noteType = last->noteType == family ? RunEnd(family) : NoteType::START;
  };
  for (const NotePtr& note : notes) {
    const NoteType behind = GetNoteTypeByDeltaTime(note->deltaTimeWithPrev, unit);
    const NoteType ahead = GetNoteTypeByDeltaTime(note->deltaTimeWithNext, unit);
    if (!IsUntyped(*note) || (behind != family && ahead != family)) continue;

    if (last && note->index == last->index + 1 && behind <= ahead) {
      note->noteType = family;
    } else {
      closeRun();
      note->noteType = RunStart(family);
    }
    last = note.get();
  }
  closeRun();
}

/// Each note that is in no run extends the run before it, or starts a run of one.
void TypeLeftovers(const NoteList& notes, float unit) {
  NoteData* before = nullptr;
  for (const NotePtr& note : notes) {
    if (IsUntyped(*note)) {
      const NoteType behind = GetNoteTypeByDeltaTime(note->deltaTimeWithPrev, unit);
      if (before && before->noteType == RunEnd(behind)) {
        before->noteType = behind;
        note->noteType = RunEnd(behind);
      } else {
        note->noteType = RunStart(GetNoteTypeByDeltaTime(note->deltaTimeWithNext, unit));
      }
    }
    before = note.get();
  }
}

/// The start note, then a note for each of these times that a chart keeps: from the game's
/// beginning to the music's end, and far enough from the note before. Times are in file order.
NoteList UntypedChart(std::span<const float> times, float musicEnd = MidiUtils::noMusicEnd) {
  const ChartSettings settings = ChartSettings::Current();
  NoteList chart{std::make_shared<NoteData>()};
  std::set<float> seen;
  for (const float time : times) {
    if (!seen.insert(time).second) continue;

    NoteData& last = *chart.back();
    const float gap = time - last.atTime;
    // A target past the music's end would keep the run going in silence.
    const bool isPlayable = time >= settings.gameBeginTime && time <= musicEnd;
    if (isPlayable && gap >= settings.minDeltaTimeToSkip) {
      last.deltaTimeWithNext = gap;
      chart.push_back(std::make_shared<NoteData>(
          NoteData{.index = last.index + 1, .atTime = time, .deltaTimeWithPrev = gap}));
    }
  }
  return chart;
}

}  // namespace

NoteList MidiUtils::ConvertMidiTo(const MidiTrack& midi, float musicEnd) {
  const auto noteOns = midi.All<events::NoteOnEvent>();
  if (noteOns.empty()) return {};

  std::vector<float> times;
  times.reserve(noteOns.size());
  for (const events::NoteOnEvent* noteOn : noteOns) times.push_back(noteOn->atTime);
  NoteList chart = UntypedChart(times, musicEnd);
  chart.back()->deltaTimeWithNext = gapAfterLastNote;
  UpdateNoteType(chart);
  return chart;
}

std::size_t MidiUtils::CountTargets(const NoteList& notes) {
  std::vector<float> times;
  times.reserve(notes.size());
  for (const NotePtr& note : notes) times.push_back(note->atTime);
  std::ranges::sort(times);  // The note file holds them in time order.
  return UntypedChart(times).size() - 1;
}

const NoteList& MidiUtils::UpdateNoteType(const NoteList& data) {
  const float unit = GapUnit(data);
  if (unit == 0) {
    Log::Error("UpdateNoteType: no note has a gap to the next one");
    return data;
  }
  using enum NoteType;
  for (const NoteType family : {X1, X2, X4, X8, X16}) UpdateForNoteType(data, unit, family);
  TypeLeftovers(data, unit);
  return data;
}

NoteList MidiUtils::RemoveTimeDelta(NoteList data, float skipMinDelta) {
  StableSortBy(data, &NoteData::atTime);
  NoteList kept;
  for (NotePtr& note : data) {
    if (!kept.empty()) {
      NoteData& last = *kept.back();
      last.deltaTimeWithNext = note->atTime - last.atTime;
      if (last.deltaTimeWithNext < skipMinDelta) continue;
    }
    kept.push_back(std::move(note));
  }
  return kept;
}

NoteList MidiUtils::TimeToNoteDatas(std::span<const float> data, float skipMinDelta) {
  NoteList notes;
  for (const float time : data)
    notes.push_back(std::make_shared<NoteData>(NoteData{.atTime = time}));
  notes = RemoveTimeDelta(std::move(notes), skipMinDelta);
  UpdateNoteType(notes);
  return notes;
}

float MidiUtils::TicksToSeconds(float ticks, float bpm, float ticksPerQn) {
  return 60 / bpm * (ticks / ticksPerQn);
}

}  // namespace nutmeg::music
