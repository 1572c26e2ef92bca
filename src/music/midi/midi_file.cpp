/*
 * Works out the times of a MIDI file when it is constructed. The first track is walked tempo by
 * tempo, which yields the tempo map and a position at the track's end. The tempo left in that
 * position then times the notes of all tracks, and the track with most note-ons carries the
 * position on to give the duration. The walk must therefore come first.
 */
#include "music/midi/midi_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "music/midi/midi_events.h"

namespace nutmeg::music {
namespace {

using namespace events;

// 120 beats per minute, which the MIDI file format prescribes until a tempo is set.
constexpr uint32_t defaultMicrosPerQn = 500'000;

double ToBpm(uint32_t microsPerQn) { return 60 / (microsPerQn / 1e6); }

/// A place in the song, in ticks and in seconds.
struct Position {
  uint16_t ticksPerQn;
  uint32_t microsPerQn = defaultMicrosPerQn;
  std::int64_t tick = 0;
  double seconds = 0;

  void Advance(uint32_t delta) {
    tick += delta;
    // With 480 ticks per quarter at the default tempo, a delta of 240 adds 0.5 * (240 / 480) =
    // 0.25 seconds.
    seconds += microsPerQn / 1e6 * (static_cast<double>(delta) / ticksPerQn);
  }
};

/// What changes at one tick. Of two events of a kind, the later holds.
struct Change {
  double seconds = 0;
  // Points into the track's messages, so a Change must not outlive the track.
  const TempoEvent* tempo = nullptr;
  const TimeSignature* signature = nullptr;
};

using Changes = std::map<std::int64_t, Change>;

Changes WalkFirstTrack(const MidiTrack& track, Position& position) {
  Changes changes;
  const auto here = [&]() -> Change& {
    return changes.try_emplace(position.tick, Change{position.seconds}).first->second;
  };
  for (const auto& message : track.messages) {
    // The delta lies before the message, so it is counted at the old tempo, before a tempo event
    // replaces it.
    position.Advance(message->DeltaTime());
    if (const auto* tempo = message->As<TempoEvent>()) {
      here().tempo = tempo;
      position.microsPerQn = tempo->microsPerQn;
    } else if (const auto* signature = message->As<TimeSignature>()) {
      here().signature = signature;
    }
  }
  return changes;
}

std::vector<TimeSigTempoEvent> MakeMap(const Changes& changes) {
  std::vector<TimeSigTempoEvent> map;
  double bpm = ToBpm(defaultMicrosPerQn);
  for (const auto& [tick, change] : changes) {
    if (change.tempo) bpm = ToBpm(change.tempo->microsPerQn);
    if (const TimeSignature* signature = change.signature) {
      // The stored power becomes the real denominator: 3 gives 8. From 8 on the result would not
      // fit in a byte, and 0 is stored.
      const uint8_t denominator = signature->denominator < 8 ? 1 << signature->denominator : 0;
      map.push_back({change.seconds, bpm, true, change.tempo != nullptr, signature->numerator,
                     denominator, tick});
    } else if (!map.empty()) {
      // Without a signature the change must be a tempo, and the signature in force is repeated.
      // Tempos before the first signature add no entry, but its entry takes over the last of them.
      map.push_back(
          {change.seconds, bpm, false, true, map.back().numerator, map.back().denominator, tick});
    }
  }
  return map;
}

void TimeNotes(MidiTrack& track, float secondsPerBeat, uint16_t ticksPerQn) {
  std::map<std::pair<uint8_t, uint8_t>, std::vector<NoteOnEvent*>> open;  // By channel and key.
  std::int64_t tick = 0;
  for (const auto& message : track.messages) {
    tick += message->DeltaTime();
    // Computed from the total ticks, so rounding errors do not add up from note to note.
    const float time = secondsPerBeat * (static_cast<float>(tick) / static_cast<float>(ticksPerQn));
    if (auto* on = message->As<NoteOnEvent>()) {
      on->atTime = time;
      open[{on->Channel(), on->key}].push_back(on);
    } else if (auto* off = message->As<NoteOffEvent>()) {
      off->atTime = time;
      // The exchange empties the list, so a second note-off cannot change durations already set.
      for (NoteOnEvent* closed : std::exchange(open[{off->Channel(), off->key}], {})) {
        closed->duration = off->atTime - closed->atTime;
      }
    }
  }
}

MidiTrack& TrackWithMostNotes(std::vector<MidiTrack>& tracks) {
  std::vector<std::size_t> counts;
  for (const MidiTrack& track : tracks) counts.push_back(track.All<NoteOnEvent>().size());
  // On a tie the first track wins, also when no track has notes. The list must not be empty, which
  // the constructor has checked.
  return tracks[std::ranges::max_element(counts) - counts.begin()];
}

/// Moves `position` on by those messages of `track` that do not lie before it.
void AdvanceBeyond(const MidiTrack& track, Position& position) {
  std::int64_t tick = 0;
  for (const auto& message : track.messages) {
    tick += message->DeltaTime();
    if (tick >= position.tick) position.Advance(message->DeltaTime());
  }
}

}  // namespace

MidiFile::MidiFile(MidiFormat format, std::vector<MidiTrack> trackList, uint16_t ticksPerQn)
    : format(format), tracks(std::move(trackList)), ticksPerQn(ticksPerQn) {
  if (tracks.empty()) throw std::invalid_argument("No tracks provided to Midi File");

  Position position{ticksPerQn};
  tempoTimeSigMap = MakeMap(WalkFirstTrack(tracks.front(), position));

  const float bpm = 60 / (static_cast<float>(position.microsPerQn) / 1e6f);
  // Note times match the tempo map, apart from rounding, when a single tempo holds from tick 0.
  for (MidiTrack& track : tracks) TimeNotes(track, 60 / bpm, ticksPerQn);

  MidiTrack& noteTrack = TrackWithMostNotes(tracks);
  noteTrack.bpm = bpm;
  AdvanceBeyond(noteTrack, position);
  duration = position.seconds;
}

const MidiTrack* MidiFile::GetTrackByName(std::string_view name) const {
  const auto found = std::ranges::find(tracks, name, &MidiTrack::name);
  // The pointer leads into this object's own list, so it must not be used after the MidiFile is
  // gone.
  return found == tracks.end() ? nullptr : &*found;
}

}  // namespace nutmeg::music
