#pragma once

#include <cstdint>
#include <string>

#include "engine/base/base.h"

namespace nutmeg::music {

/// A message's status byte, with the channel bits clear.
enum class EventType : std::uint8_t {
  NoteOff = 0x80,
  NoteOn = 0x90,
  NotePresure = 0xA0,
  Controller = 0xB0,
  ProgramChange = 0xC0,
  ChannelPressure = 0xD0,
  PitchBend = 0xE0,
  Sysex = 0xF0,
  SysexRaw = 0xF7,
  MetaEvent = 0xFF,
};

/// The byte that follows the status of a meta event.
enum class MetaEventType : std::uint8_t {
  SequenceNumber = 0x00,
  TextEvent = 0x01,
  CopyrightNotice = 0x02,
  TrackName = 0x03,
  InstrumentName = 0x04,
  Lyric = 0x05,
  Marker = 0x06,
  CuePoint = 0x07,
  ChannelPrefix = 0x20,
  EndOfTrack = 0x2F,
  TempoEvent = 0x51,
  SmtpeOffset = 0x54,
  TimeSignature = 0x58,
  KeySignature = 0x59,
  SequencerSpecific = 0x7F,
};

/// One timed message of a track. The kinds are in midi_events.h.
class IMidiMessage {
 public:
  virtual ~IMidiMessage() = default;

  /// Ticks since the previous message of the same track.
  std::uint32_t DeltaTime() const { return deltaTime; }
  void SetDeltaTime(std::uint32_t ticks) { deltaTime = ticks; }

  virtual EventType Type() const = 0;
  virtual std::string PrettyString() const = 0;

  /// This message as a `Kind`, or null when it is something else.
  template <class Kind>
  Kind* As() {
    return dynamic_cast<Kind*>(this);
  }
  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }

 protected:
  explicit IMidiMessage(std::uint32_t deltaTime) : deltaTime(deltaTime) {}

 private:
  std::uint32_t deltaTime;
};

}  // namespace nutmeg::music
