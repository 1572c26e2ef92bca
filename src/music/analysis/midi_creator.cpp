/*
 * Turns the analysis of a clip into notes and hands them to a callback. `Analyze` and
 * `CreatMidiFile` both start `DOCreatNotes`, which starts the analyzer, waits for it frame by
 * frame, filters its result with `NotesOf`, thins the notes out and reports them. The static
 * functions work through `instance`, so `OnCreate` must have run first. Failures reach the same
 * callback, with an empty list.
 */
#include "music/analysis/midi_creator.h"

#include <fmt/core.h>

#include "core/debug/debug_mode.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "music/players/music_manager.h"

namespace nutmeg::music {
namespace {

using data::FileStatus;

constexpr float stallTimeOut = 3;

/// Features up to this many seconds into the song make no notes.
constexpr float leadIn = 1;

/// The mean of `measure` over a track that is not empty.
template <class Feature>
float Mean(const RhythmTrack<Feature>& track, float Feature::* measure) {
  double sum = 0;
  for (const Feature& feature : track.features) sum += feature.*measure;
  return static_cast<float>(sum / static_cast<double>(track.features.size()));
}

template <class Feature>
void LogTrack(const RhythmTrack<Feature>& track, std::string_view label, float value) {
  // Reads the first feature, so the track must not be empty; `NotesOf` checks that before it
  // calls.
  Log::Info(fmt::format("{} {}: {} totalNotes {} firstNote: {}", track.name, label,
                        FormatNumber(value, "#00.00"), track.features.size(),
                        FormatNumber(track.features.front().time, "#00.00")));
}

void ReportFailure(const OnNotes& onDone) {
  MidiCreator::OnStatusChanged("Creat notes falied...!");
  Notify(onDone, NoteList{}, FileStatus::Fail);
}

}  // namespace

void MidiCreator::OnCreate() {
  instance = this;
  if (!rhythmAnalyzer) rhythmAnalyzer = node.GetOrAdd<RhythmAnalyzer>();
  NoteDatas.clear();

  Bind(toggleOnset, getNoteByOnset);
  Bind(sliderOnset, onsetStrengthFilter);
  Bind(toggleChroma, getNoteByChroma);
  Bind(sliderChroma, chromaLengthFilter);
  Bind(toggleBeat, getNoteByBeat);
  if (buttonAnalyzer) buttonAnalyzer->onClick.Add(*this, &MidiCreator::Analyze);

  IsDebugMode = static_cast<bool>(core::DebugMode::isDebugMode);
  core::DebugMode::OnDebugModeChanged.Add(*this, [](bool isOn) { IsDebugMode = isOn; });
  OnStatusChanged.Add(*this, [this](const std::string& text) {
    if (IsDebugMode && status) status->text = text;
  });
}

void MidiCreator::Bind(Toggle* toggle, bool& setting) {
  if (!toggle) return;
  // The control takes the setting before the listener is added, so this first change cannot write
  // back through it. The listener holds a reference, so `setting` must outlive it; those passed in
  // are members of this component.
  toggle->SetOn(setting);
  toggle->onValueChanged.Add(*this, [&setting](bool isOn) { setting = isOn; });
}

void MidiCreator::Bind(Slider* slider, float& setting) {
  if (!slider) return;
  slider->SetValue(setting);
  slider->onValueChanged.Add(*this, [&setting](float value) { setting = value; });
}

// The parameters are taken by value because the coroutine goes on after the call that started it
// has returned.
Routine MidiCreator::DOCreatNotes(OnNotes onDone, AudioClipPtr audioClip) {
  if (!audioClip) co_return ReportFailure(onDone);
  OnStatusChanged("Start analyzing... " + audioClip->name);
  co_await EndOfFrame();

  const Ref<RhythmAnalyzer> analyzer = instance->rhythmAnalyzer;
  analyzer->Analyze(audioClip, initialLength);
  for (float progress = 0, stalled = 0; !analyzer->IsDone();) {
    // `exchange` stores the new progress and returns the last one. Frame times add up while the
    // two are equal and a change resets the sum, so a slow analysis that still moves is not cut
    // off; at 0.1 s a frame, about 30 frames without change end it.
    const float before = std::exchange(progress, analyzer->Progress());
    stalled = progress == before ? stalled + Time::Delta() : 0;
    if (stalled >= stallTimeOut) co_return ReportFailure(onDone);
    OnProcessChanged(progress);
    OnStatusChanged(fmt::format("Analyzing... {}%", static_cast<int>(progress * 100)));
    co_await NextFrame();
  }

  NoteList notes;
  // Without a result the list stays empty, which the check below reports as a failure.
  if (const RhythmData* rhythm = analyzer->Result()) {
    notes = instance->NotesOf(*rhythm);
    OnStatusChanged("Analyzing done... " + audioClip->name);
  }
  Log::Info(std::to_string(notes.size()));
  // Stored before the check, so a song without notes leaves `NoteDatas` empty, while a stall
  // leaves the notes of the creation before.
  NoteDatas = notes = MidiUtils::RemoveTimeDelta(std::move(notes), instance->skipMinDelta);
  if (notes.empty()) co_return ReportFailure(onDone);
  OnStatusChanged("Almost done... let's play...");
  Notify(onDone, notes, FileStatus::Success);
}

// Appends beats, then chroma, then onsets, so with several kinds turned on the list as a whole
// need not be in time order.
NoteList MidiCreator::NotesOf(const RhythmData& rhythm) const {
  NoteList notes;
  const auto add = [&](NoteData note) {
    if (note.atTime > leadIn) notes.push_back(std::make_shared<NoteData>(note));
  };
  if (getNoteByBeat && !rhythm.beats.features.empty()) {
    // The cast cuts off the fraction: a mean of 127.9 gives 127.
    BPM = static_cast<int>(Mean(rhythm.beats, &Beat::bpm));
    LogTrack(rhythm.beats, "BPM", static_cast<float>(*BPM));
    for (const Beat& beat : rhythm.beats.features)
      add({.atTime = beat.time, .noteKey = NoteData::beatKey});
  }
  if (getNoteByChroma && !rhythm.chroma.features.empty()) {
    const float mean = Mean(rhythm.chroma, &Chroma::length);
    LogTrack(rhythm.chroma, "avgLength", mean);
    for (const auto& [time, length, note] : rhythm.chroma.features) {
      // Lengths of 0.2, 0.4 and 0.6 s have a mean of 0.4, so the default bar is 0.85 * 0.4 = 0.34
      // and the last two pass. The mean also counts features within the lead-in.
      if (length > chromaLengthFilter * mean)
        add({.atTime = time, .noteKey = note, .duration = length});
    }
  }
  if (getNoteByOnset && !rhythm.onsets.features.empty()) {
    const float mean = Mean(rhythm.onsets, &Onset::strength);
    LogTrack(rhythm.onsets, "avgStrength", mean);
    for (const auto& [time, strength] : rhythm.onsets.features) {
      // The comparison is strict, so with a filter of 1 a song whose onsets are equally strong
      // gives no onset notes.
      if (strength > onsetStrengthFilter * mean)
        add({.atTime = time, .noteKey = NoteData::onsetKey});
    }
  }
  return notes;
}

void MidiCreator::CreatMidiFile(OnFileWritten result, AudioClipPtr audioClip, int totalNotes) {
  const auto write = [=](const NoteList& notes, FileStatus) {
    // A failed creation arrives as an empty list, so a missing clip ends in the error below before
    // its name is read. The count must exceed the limit: with the default of 10, ten notes fail
    // and eleven are written. The check for empty matters when the limit is negative.
    if (!notes.empty() && std::ssize(notes) > totalNotes) {
      return MidiUtils::ConvertToFileMidi(notes, audioClip->name + ".mid", result);
    }
    const std::string problem =
        fmt::format("Notes is NULL or EMPTY or LOWER than {} notes require", totalNotes);
    Log::Error(problem);
    OnStatusChanged(problem);
    Notify(result, "", FileStatus::Fail);
  };
  instance->StartRoutine(DOCreatNotes(write, audioClip));
}

void MidiCreator::Analyze() {
  const Ref<AudioSource> source = MusicManager::AudioSourceReal();
  if (!instance || !source || !source->Clip()) return Log::Error("audioClip or instance is NULL");
  // Runs after a failure too, with an empty list: `totalNote` is then 0 and the clip still plays.
  const auto play = [this, source](const NoteList& notes, FileStatus) {
    indexNote = 0;
    totalNote = static_cast<int>(notes.size());
    source->Play();
  };
  StartRoutine(DOCreatNotes(play, source->Clip()));
}

}  // namespace nutmeg::music
