#pragma once

#include <map>
#include <string>
#include <vector>

namespace nutmeg::content {

/// Musical time is counted in ticks. A beat is a quarter note.
constexpr int ticksPerBeat = 480;
constexpr int octave = 12;

/// One player of the band.
struct Voice {
  int program = 0;     ///< General MIDI program, from 0; for the drums, the kit
  float level = 0;     ///< loudness in the mix while it plays, dB
  float pan = 0;       ///< -1 (left) to 1 (right)
  int lowestKey = 55;  ///< accompaniment is voiced upwards from this key
};

struct TuneNote {
  int start = 0;  ///< ticks from the phrase's first bar line; negative in an upbeat
  int length = 0;
  int key = 0;
  bool isOrnament = false;  ///< heard, but never a target
};

struct Chord {
  int start = 0;
  int root = 0;                ///< pitch class, C = 0
  int bass = 0;                ///< pitch class
  std::vector<int> intervals;  ///< semitones above the root: root, third, fifth, perhaps more
};

/// Some bars of melody with their harmony.
struct Phrase {
  std::vector<TuneNote> tune;
  std::vector<Chord> chords;
  int tuneLength = 0;
  int length = 0;
};

struct Stroke {
  int start = 0;
  int length = 0;
  char symbol = 'x';
};

/// The rhythm of one voice or one drum.
struct Pattern {
  std::string player;
  std::vector<Stroke> strokes;
  int length = 0;
};

struct Groove {
  enum class Kind { Repeating, Opening, Fill };
  Kind kind = Kind::Repeating;
  std::vector<Pattern> patterns;
};

/// A voice's share in the melody of a section.
struct Lead {
  std::string voice;
  int transpose = 0;
  bool isHarmony = false;  ///< plays the chord tone under each note
};

/// One pass through a phrase.
struct Section {
  std::string phrase;
  std::vector<Lead> leads;
  std::vector<std::string> grooves;
  int transpose = 0;
  int targetGrid = 0;  ///< melody notes on multiples of this many ticks are targets; 0 for none
  bool isSoft = false;
};

/// A piece as written down; docs/scores.md describes the notation.
struct Score {
  double tempo = 120;  ///< beats a minute
  int barLength = 4 * ticksPerBeat;
  std::map<std::string, Voice> voices;
  std::map<std::string, Phrase> phrases;
  std::map<std::string, Groove> grooves;
  std::vector<Section> sections;

  double Seconds(int ticks) const { return ticks * 60 / (tempo * ticksPerBeat); }
};

}  // namespace nutmeg::content
