#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "music/midi/midi_track.h"

namespace nutmeg::music {

enum class MidiFormat : std::uint16_t { Single = 0, MultiTrack = 1 };

/// One entry of the tempo map: a tick at which the tempo or the time signature changes.
struct TimeSigTempoEvent {
  double time;  ///< Seconds from the start.
  double bpm;
  bool newTimeSig;
  bool newTempo;
  std::uint8_t numerator;
  std::uint8_t denominator;  ///< 4 for a quarter.
  std::int64_t tick;

  bool operator==(const TimeSigTempoEvent&) const = default;
};

/// A Standard MIDI File in memory. Making one gives every note-on and note-off its time in
/// seconds. All notes are timed with one tempo, the last of the first track.
class MidiFile {
 public:
  /// Throws std::invalid_argument when there are no tracks.
  MidiFile(MidiFormat format, std::vector<MidiTrack> tracks, std::uint16_t ticksPerQn);

  MidiFormat Format() const { return format; }
  const std::vector<MidiTrack>& Tracks() const { return tracks; }
  std::uint16_t TicksPerQN() const { return ticksPerQn; }
  const std::vector<TimeSigTempoEvent>& TempoTimeSigMap() const { return tempoTimeSigMap; }

  /// Seconds: the first track, plus what the track with most note-ons has beyond its end.
  double Duration() const { return duration; }

  /// The first track of exactly that name, or null.
  const MidiTrack* GetTrackByName(std::string_view name) const;

 private:
  MidiFormat format;
  std::vector<MidiTrack> tracks;
  std::uint16_t ticksPerQn;
  std::vector<TimeSigTempoEvent> tempoTimeSigMap;
  double duration = 0;
};

}  // namespace nutmeg::music
