/*
 * Turns a score into timed notes for each voice and into the melody notes that serve as targets.
 * The chords of the whole song are laid on one tick line first; then each section adds its melody
 * and grooves, which look their chords up there, even past the section's end. Voice notes go
 * through Play, which varies their velocity, while targets are gathered over all sections, then
 * sorted, thinned and given one fixed velocity. Times stay in ticks until Timed turns them into
 * seconds.
 */
#include "arranger.h"

#include <algorithm>
#include <climits>
#include <random>

#include "drum_kit.h"

namespace nutmeg::content {
namespace {

constexpr int melodyVelocity = 102, bandVelocity = 92;
constexpr int accent = 14, ghost = -30, softness = -12, onBeatLift = 5, unevenness = 3;
/// Seconds of air before the next note, so that repeated notes speak.
constexpr double breath = 0.045;
/// The game cuts longer runs of quickest notes, with a side step that leaves no time to react.
constexpr int longestRun = 15;

// The remainder takes the sign of the key, so another octave and a second remainder bring it to 0
// or more: with 12 keys, -3 gives 9.
int PitchClass(int key) { return (key % octave + octave) % octave; }
int KeyFrom(int lowestKey, int pitch) { return lowestKey + PitchClass(pitch - lowestKey); }

/// The nearest chord tone that lies a third or more under the key.
int HarmonyKey(int key, const Chord& chord) {
  int harmony = 0;
  for (const int interval : chord.intervals) {
    // With 12 keys to the octave the window runs from key - 14 to key - 3, so the highest tone in
    // it is the nearest. Under 72 in C major that is 67.
    harmony = std::max(harmony, KeyFrom(key - 2 - octave, chord.root + interval));
  }
  return harmony;
}

// Intervals 1 and 2 are read for any symbol, so a chord needs at least three. Symbols without a
// case get the whole chord.
std::vector<int> StrokeKeys(char symbol, const Chord& chord, const Chord& next, int lowestKey) {
  const int root = KeyFrom(lowestKey, chord.root);
  const int bass = KeyFrom(lowestKey, chord.bass);
  const int third = root + chord.intervals[1];
  const int fifth = root + chord.intervals[2];
  switch (symbol) {
    case '1':
      return {bass};
    case '3':
      return {third};
    case '5':
      return {fifth};
    case '8':
      return {bass + octave};
    case 't':
      return {third + octave};
    case 'v':
      return {KeyFrom(lowestKey, fifth)};
    case '>':
      // The next chord is the one that sounds when the stroke ends, so this note leads into its
      // bass from a semitone below.
      return {KeyFrom(lowestKey, next.bass) - 1};
    case 'p':
      return {root, fifth, root + octave};
    default:
      break;
  }
  std::vector<int> keys;
  for (const int interval : chord.intervals) keys.push_back(KeyFrom(lowestKey, root + interval));
  return keys;
}

/// Breaks each overlong run of quickest targets by leaving out the one before a bar line.
void AddBreathers(std::vector<TuneNote>& targets, int barLength) {
  const auto gapBefore = [&](int i) { return targets[i].start - targets[i - 1].start; };
  int smallestGap = INT_MAX;
  for (int i = 1; i < std::ssize(targets); ++i) smallestGap = std::min(smallestGap, gapBefore(i));
  int runStart = 0;
  for (int i = 1; i < std::ssize(targets); ++i) {
    if (gapBefore(i) > smallestGap) runStart = i;
    if (i - runStart < longestRun) continue;
    while (i > runStart + 2 && targets[i].start % barLength != 0) --i;
    // Takes out the note before the bar line; the note on the bar line moves to its index and
    // opens the next run. With no bar line in reach the second note of the run goes, so its first
    // is kept.
    targets.erase(targets.begin() + --i);
    runStart = i;
  }
}

class Arranger {
 public:
  explicit Arranger(const Score& written) : score(written) {}

  Performance Perform() {
    LayOutChords();
    for (const auto& played : score.sections) {
      section = &played;
      const Phrase& phrase = score.phrases.at(played.phrase);
      start = end;
      end += phrase.length;
      for (const auto& note : phrase.tune) PlayMelody(note);
      for (const auto& name : played.grooves) PlayGroove(score.grooves.at(name));
    }
    std::ranges::sort(targets, {}, &TuneNote::start);
    AddBreathers(targets, score.barLength);
    for (const auto& target : targets) {
      performance.targets.push_back(Timed(target.start, target.length, target.key, melodyVelocity));
    }
    performance.length = score.Seconds(end);
    return performance;
  }

 private:
  void LayOutChords() {
    int at = 0;
    for (const auto& played : score.sections) {
      const Phrase& phrase = score.phrases.at(played.phrase);
      for (const auto& chord : phrase.chords) {
        chords.push_back({at + chord.start, chord.root + played.transpose,
                          chord.bass + played.transpose, chord.intervals});
      }
      at += phrase.length;
    }
  }

  // Takes the last chord that starts at or before the tick, or the first chord for ticks ahead of
  // it. The chords must be in time order and not empty.
  const Chord& ChordAt(int tick) const {
    const auto after = std::ranges::upper_bound(chords, tick, {}, &Chord::start);
    return after == chords.begin() ? *after : *(after - 1);
  }

  int NextChordChange(int tick) const {
    const auto after = std::ranges::upper_bound(chords, tick, {}, &Chord::start);
    return after == chords.end() ? INT_MAX : after->start;
  }

  Note Timed(int tick, int length, int key, int velocity) const {
    // Notes under 0.1125 s keep 60 percent instead of losing the whole breath: 0.5 s becomes 0.455
    // s, 0.06 s becomes 0.036 s.
    const double seconds = score.Seconds(length);
    return {score.Seconds(tick), std::max(seconds - breath, seconds * 0.6), key, velocity};
  }

  /// Velocities vary as a player's would; times do not, since the game is played to them.
  void Play(const std::string& voice, int tick, int length, int key, int velocity) {
    velocity += int(random() % (2 * unevenness + 1)) - unevenness;
    if (tick % ticksPerBeat == 0) velocity += onBeatLift;
    if (section->isSoft) velocity += softness;
    // An accented kick on the beat may reach 112 + 14 + 5 + 3 = 134 and is held at 127; a note-on
    // of velocity 0 would mean a note-off.
    performance.parts[voice].push_back(Timed(tick, length, key, std::clamp(velocity, 1, 127)));
  }

  void PlayMelody(TuneNote note) {
    note.start += start;
    note.key += section->transpose;
    for (const auto& lead : section->leads) {
      const int key = lead.isHarmony ? HarmonyKey(note.key, ChordAt(note.start)) : note.key;
      Play(lead.voice, note.start, note.length, key + lead.transpose, melodyVelocity);
    }
    // The grid counts from the start of the song, and a grid of 0 gives the section no targets.
    // Targets take the section's transposition, but not a lead's.
    if (section->targetGrid > 0 && note.start % section->targetGrid == 0 && !note.isOrnament) {
      targets.push_back(note);
    }
  }

  /// Where the drummer leaves the beat for the section's fill.
  int FillStart() const {
    int fillStart = end;
    for (const auto& name : section->grooves) {
      const Groove& groove = score.grooves.at(name);
      if (groove.kind != Groove::Kind::Fill) continue;
      for (const auto& pattern : groove.patterns) {
        fillStart = std::min(fillStart, end - pattern.length);
      }
    }
    return fillStart;
  }

  void PlayGroove(const Groove& groove) {
    for (const auto& pattern : groove.patterns) {
      if (groove.kind == Groove::Kind::Repeating) {
        // Drums stop repeating where the longest fill begins; other players go on to the section's
        // end.
        const int until = drumKit.contains(pattern.player) ? FillStart() : end;
        for (int at = start; at < until; at += pattern.length) PlayPattern(pattern, at, until);
      } else {
        PlayPattern(pattern, groove.kind == Groove::Kind::Fill ? end - pattern.length : start, end);
      }
    }
  }

  void PlayPattern(const Pattern& pattern, int from, int until) {
    for (Stroke stroke : pattern.strokes) {
      stroke.start += from;
      if (stroke.start >= until) break;
      stroke.length = std::min(stroke.length, until - stroke.start);
      const int weight = stroke.symbol == 'X' ? accent : stroke.symbol == 'o' ? ghost : 0;
      if (const auto drum = drumKit.find(pattern.player); drum != drumKit.end()) {
        const auto [key, velocity] = drum->second;
        Play(drumVoice, stroke.start, stroke.length, key, velocity + weight);
      } else {
        PlayStroke(pattern.player, stroke, bandVelocity + weight);
      }
    }
  }

  /// A stroke held over a change of chord is struck again in the new chord.
  void PlayStroke(const std::string& voice, const Stroke& stroke, int velocity) {
    const int lowestKey = score.voices.at(voice).lowestKey;
    const int strokeEnd = stroke.start + stroke.length;
    for (int at = stroke.start; at < strokeEnd;) {
      // A stroke from 0 to 1920 with a change at 960 sounds from 0 to 960 and again from 960 to
      // 1920. NextChordChange looks strictly later, so the loop moves on each time.
      const int until = std::min(strokeEnd, NextChordChange(at));
      for (const int key : StrokeKeys(stroke.symbol, ChordAt(at), ChordAt(until), lowestKey)) {
        Play(voice, at, until - at, key, velocity);
      }
      at = until;
    }
  }

  const Score& score;
  const Section* section = nullptr;
  int start = 0;  ///< of the section being played, in ticks
  int end = 0;
  std::vector<Chord> chords;
  std::vector<TuneNote> targets;
  Performance performance;
  // Starts from its default seed, so the same score gets the same velocities each time.
  std::minstd_rand random;
};

}  // namespace

Performance Arrange(const Score& score) { return Arranger(score).Perform(); }

std::vector<float> OnsetsOf(const Score& score, double together) {
  std::vector<float> starts;
  for (const auto& [voice, notes] : Arrange(score).parts) {
    for (const Note& note : notes) starts.push_back(static_cast<float>(note.start));
  }
  std::ranges::sort(starts);
  std::vector<float> onsets;
  for (const float start : starts) {
    // The distance is taken from the first note of the group: 0, 0.02 and 0.04 with 0.03 together
    // give onsets at 0 and 0.04.
    if (onsets.empty() || start - onsets.back() > together) onsets.push_back(start);
  }
  return onsets;
}

}  // namespace nutmeg::content
