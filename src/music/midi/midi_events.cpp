/*
 * Gives each kind of message a readable text: its name, then its fields, without the delta time.
 * Values print as stored, not as a musician would write them, and raw data shows only its size.
 */
#include "music/midi/midi_events.h"

#include <fmt/core.h>

#include "music/midi/midi_errors.h"

namespace nutmeg::music::events {

void MetaEvent::SetMetaType(MetaEventType) {
  throw NotImplementedException("The type of a meta event cannot be changed.");
}

std::string MetaTextEvent::PrettyString() const {
  static constexpr const char* names[] = {
      "TextEvent", "CopyrightNotice", "TrackName", "InstrumentName", "Lyric", "Marker", "CuePoint"};
  // The subtraction turns the type into a table index, so the text types must have consecutive
  // values in the order of `names`. The index is not checked: a new text type needs an entry here.
  const int kind = static_cast<int>(MetaType()) - static_cast<int>(MetaEventType::TextEvent);
  return fmt::format("{}: {}", names[kind], text);
}

std::string EndOfTrackEvent::PrettyString() const { return "EndOfTrack"; }

std::string NoteOffEvent::PrettyString() const {
  return fmt::format("NoteOff: {} {} {}", Channel(), key, velocity);
}

std::string NoteOnEvent::PrettyString() const {
  return fmt::format("NoteOn: {} {} {}", Channel(), key, velocity);
}

std::string NotePressureEvent::PrettyString() const {
  return fmt::format("NotePressure: {} {} {}", Channel(), key, pressure);
}

std::string ControllerEvent::PrettyString() const {
  return fmt::format("Controller: {} {} {}", Channel(), controller, value);
}

std::string ProgramChgEvent::PrettyString() const {
  return fmt::format("ProgramChg: {} {}", Channel(), program);
}

std::string ChannelPressureEvent::PrettyString() const {
  return fmt::format("ChannelPressure: {} {}", Channel(), pressure);
}

std::string PitchBendEvent::PrettyString() const {
  // A centred wheel prints as 16384, the stored 0x4000.
  return fmt::format("PitchBend: {} {}", Channel(), bend);
}

std::string SequenceNumber::PrettyString() const {
  return fmt::format("SequenceNumber: {}", number);
}

std::string ChannelPrefix::PrettyString() const {
  return fmt::format("ChannelPrefix: {}", channel);
}

std::string TempoEvent::PrettyString() const { return fmt::format("TempoEvent: {}", microsPerQn); }

std::string SmtpeOffset::PrettyString() const {
  return fmt::format("SmtpeOffset: {}:{}:{}::{}.{}", hours, minutes, seconds, frames,
                     frameHundredths);
}

std::string TimeSignature::PrettyString() const {
  // The denominator prints as its power of two, so 6/8 time appears as 6/3.
  return fmt::format("TimeSignature: {}/{} @ {}, {}", numerator, denominator, clocksPerTick,
                     thirtySecondNotesPer24Clocks);
}

std::string KeySignature::PrettyString() const {
  // Flats print as the unsigned byte: one flat reads as 255 sharps.
  return fmt::format("KeySignature: {} sharps, {} tonality", sharps, tonality);
}

std::string SequencerSpecificEvent::PrettyString() const {
  return fmt::format("SequencerSpecificEvent: {} bytes", data.size());
}

// For a message read from the 0xF0 form, the count includes that first byte.
std::string SysexEvent::PrettyString() const { return fmt::format("Sysex: {} bytes", data.size()); }

}  // namespace nutmeg::music::events
