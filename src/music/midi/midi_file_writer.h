#pragma once

#include <functional>
#include <iosfwd>

#include "music/midi/midi_file.h"

namespace nutmeg::music {

struct MidiFileWriter {
  /// Writes `file` as a Standard MIDI File, with running status. Only messages are written: a
  /// track gets a name or an end only from its own events.
  ///
  /// `isDone` is told once how it went. After false, the error is also logged and thrown.
  static void WriteSMF(const MidiFile& file, std::ostream& stream,
                       const std::function<void(bool)>& isDone = {});
};

}  // namespace nutmeg::music
