#pragma once

#include <string>
#include <vector>

#include "music/chart/midi_utils.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_track.h"

namespace nutmeg::music {

/// `count` times, `gap` seconds apart.
inline std::vector<float> Evenly(int count, float gap, float from = 3) {
  std::vector<float> times;
  for (int i = 0; i < count; ++i) times.push_back(from + gap * i);
  return times;
}

/// The chart of a track with note-ons at these times.
inline NoteList ChartOf(const std::vector<float>& times) {
  MidiTrack track;
  for (const float time : times) {
    track.Add<events::NoteOnEvent>(0, 0);
    track.messages.back()->As<events::NoteOnEvent>()->atTime = time;
  }
  return MidiUtils::ConvertMidiTo(track);
}

inline std::vector<float> TimesOf(const NoteList& notes) {
  std::vector<float> times;
  for (const NotePtr& note : notes) times.push_back(note->atTime);
  return times;
}

/// As "START X1S X1E".
inline std::string TypesOf(const NoteList& notes) {
  std::string types;
  for (const NotePtr& note : notes)
    types.append(types.empty() ? "" : " ").append(ToString(note->noteType));
  return types;
}

}  // namespace nutmeg::music
