#pragma once

#include <string>
#include <vector>

namespace nutmeg::music {

/// The start of a sound. Times here are seconds from the first sample.
struct Onset {
  float time;
  float strength;  ///< Against the onsets around it: about 1 on average, in loud and quiet parts.
};

struct Beat {
  float time;
  float bpm;  ///< The tempo around this beat.
};

/// A stretch in which one pitch class stands out.
struct Chroma {
  float time;
  float length;
  int note;  ///< 0 is A, 11 is G sharp.
};

/// The features of one kind, in time order.
template <class Feature>
struct RhythmTrack {
  std::string name;
  std::vector<Feature> features;
};

/// What the rhythm analysis finds in a song. All tracks are empty for silence.
struct RhythmData {
  RhythmTrack<Beat> beats{"Beats"};
  RhythmTrack<Chroma> chroma{"Chroma"};
  RhythmTrack<Onset> onsets{"Onsets"};
};

}  // namespace nutmeg::music
