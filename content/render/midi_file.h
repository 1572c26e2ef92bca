#pragma once

#include <string>
#include <vector>

namespace nutmeg::content {

/// A note as it is played. Times are in seconds.
struct Note {
  double start = 0;
  double length = 0;
  int key = 0;
  int velocity = 0;
};

/// What a Standard MIDI File of one instrument holds.
struct MidiPart {
  double tempo = 120;  ///< beats a minute
  int channel = 0;
  int program = 0;
  int reverb = 0;   ///< send, 0 to 127
  double tail = 0;  ///< seconds from the end of the last note to the end of the track
  std::vector<Note> notes;
};

/// Writes format 1: a tempo track and a note track whose notes end with real note-offs.
void WriteMidi(const MidiPart& part, const std::string& path);

}  // namespace nutmeg::content
