#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>

#include "music/midi/midi_file.h"

namespace nutmeg::music {

/// Reads Standard MIDI Files of formats 0 and 1 whose division is in ticks per quarter note.
///
/// Throws InvalidDataException for malformed data, NotSupportedException for other formats and
/// divisions, and std::invalid_argument for a file without tracks. A meta event of an unknown
/// type is passed over, and its delta time goes to the next message.
struct MidiFileReader {
  static MidiFile FromBytes(std::span<const std::uint8_t> bytes);

  /// Reads from the stream's position. The stream must be seekable.
  static MidiFile FromStream(std::istream& stream);
};

}  // namespace nutmeg::music
