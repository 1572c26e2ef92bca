/*
 * Defines the messages that a MIDI track holds, in three branches: channel events, meta events and
 * system-exclusive data. Each carries a delta time in ticks from the message before it, so its
 * place in the song follows only from adding up the track. Notes also have a time in seconds,
 * which stays 0 until a MidiFile is made from their track. Constructors and setters store values
 * unchecked, so ranges are the caller's concern.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "music/midi/midi_message.h"

/// The messages of a Standard MIDI File. Every constructor takes the delta time first.
namespace nutmeg::music::events {

using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

/// A message for one of the channels 0 to 15.
class IMidiEvent : public IMidiMessage {
 public:
  uint8_t Channel() const { return channel; }
  void SetChannel(uint8_t value) { channel = value; }
  // The constructor of each concrete event fixes this value, and there is no setter, so it always
  // agrees with the class.
  EventType Type() const final { return type; }

 protected:
  IMidiEvent(EventType type, uint32_t delta, uint8_t channel)
      : IMidiMessage(delta), type(type), channel(channel) {}

 private:
  EventType type;
  uint8_t channel;
};

// Ends a note. When a MidiFile times its tracks, one note-off closes every note-on still open with
// the same channel and key in that track.
struct NoteOffEvent final : IMidiEvent {
  NoteOffEvent(uint32_t delta, uint8_t channel, uint8_t key, uint8_t velocity)
      : IMidiEvent(EventType::NoteOff, delta, channel), key(key), velocity(velocity) {}
  std::string PrettyString() const override;

  uint8_t key;
  uint8_t velocity;
  double atTime = 0;  ///< Seconds; set by the file's tempo map.
};

/// Opens a note, also when its velocity is 0.
struct NoteOnEvent final : IMidiEvent {
  NoteOnEvent(uint32_t delta, uint8_t channel, uint8_t key = 0, uint8_t velocity = 0)
      : IMidiEvent(EventType::NoteOn, delta, channel), key(key), velocity(velocity) {}
  std::string PrettyString() const override;

  uint8_t key;
  uint8_t velocity;
  float atTime = 0;     ///< Seconds; set by the file's tempo map.
  double duration = 0;  ///< Seconds to the note-off; 0 for a note that is never closed.
};

// Pressure on a single key; ChannelPressureEvent has one value for the whole channel.
struct NotePressureEvent final : IMidiEvent {
  NotePressureEvent(uint32_t delta, uint8_t channel, uint8_t key, uint8_t pressure)
      : IMidiEvent(EventType::NotePresure, delta, channel), key(key), pressure(pressure) {}
  std::string PrettyString() const override;

  uint8_t key;
  uint8_t pressure;
};

struct ControllerEvent final : IMidiEvent {
  ControllerEvent(uint32_t delta, uint8_t channel, uint8_t controller, uint8_t value)
      : IMidiEvent(EventType::Controller, delta, channel), controller(controller), value(value) {}
  std::string PrettyString() const override;

  uint8_t controller;
  uint8_t value;
};

// Selects the channel's instrument. Programs count from 0 in the message, while many instrument
// lists count from 1.
struct ProgramChgEvent final : IMidiEvent {
  ProgramChgEvent(uint32_t delta, uint8_t channel, uint8_t program)
      : IMidiEvent(EventType::ProgramChange, delta, channel), program(program) {}
  std::string PrettyString() const override;

  uint8_t program;
};

struct ChannelPressureEvent final : IMidiEvent {
  ChannelPressureEvent(uint32_t delta, uint8_t channel, uint8_t pressure)
      : IMidiEvent(EventType::ChannelPressure, delta, channel), pressure(pressure) {}
  std::string PrettyString() const override;

  uint8_t pressure;
};

struct PitchBendEvent final : IMidiEvent {
  PitchBendEvent(uint32_t delta, uint8_t channel, uint16_t bend)
      : IMidiEvent(EventType::PitchBend, delta, channel), bend(bend) {}
  std::string PrettyString() const override;

  // Each data byte has seven bits, so the 14-bit value is (bend >> 8) * 128 + (bend & 0x7F). The
  // centre gives 64 * 128 + 0 = 8192.
  uint16_t bend;  ///< The two data bytes as stored, the first one low: the centre is 0x4000.
};

/// A message about the file rather than for an instrument.
class MetaEvent : public IMidiMessage {
 public:
  MetaEventType MetaType() const { return metaType; }
  /// The type is fixed by the class: this always throws NotImplementedException.
  void SetMetaType(MetaEventType value);
  // The same for all meta events; MetaType() tells them apart.
  EventType Type() const final { return EventType::MetaEvent; }

 protected:
  MetaEvent(MetaEventType metaType, uint32_t delta) : IMidiMessage(delta), metaType(metaType) {}

 private:
  MetaEventType metaType;
};

// The shared part of the text events, which differ only in their meta type. The text is kept as
// given, with no conversion of its character encoding.
class MetaTextEvent : public MetaEvent {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }
  std::string PrettyString() const final;

 protected:
  MetaTextEvent(MetaEventType type, uint32_t delta, std::string text)
      : MetaEvent(type, delta), text(std::move(text)) {}

 private:
  std::string text;
};

// Makes a separate class for each meta type, so code can ask for a track name by its C++ type and
// not match a lyric. A further alias also needs a name in MetaTextEvent::PrettyString.
template <MetaEventType type>
struct TextOfType final : MetaTextEvent {
  TextOfType(uint32_t delta, std::string text) : MetaTextEvent(type, delta, std::move(text)) {}
};

using TextEvent = TextOfType<MetaEventType::TextEvent>;
using CopyrightNotice = TextOfType<MetaEventType::CopyrightNotice>;
using TrackName = TextOfType<MetaEventType::TrackName>;
using InstrumentName = TextOfType<MetaEventType::InstrumentName>;
using Lyric = TextOfType<MetaEventType::Lyric>;
using Marker = TextOfType<MetaEventType::Marker>;
using CuePoint = TextOfType<MetaEventType::CuePoint>;

struct SequenceNumber final : MetaEvent {
  SequenceNumber(uint32_t delta, uint16_t number)
      : MetaEvent(MetaEventType::SequenceNumber, delta), number(number) {}
  std::string PrettyString() const override;

  uint16_t number;
};

// Names the channel that the meta events after it belong to. Being a meta event itself, it has a
// plain field and not the Channel() of IMidiEvent.
struct ChannelPrefix final : MetaEvent {
  ChannelPrefix(uint32_t delta, uint8_t channel)
      : MetaEvent(MetaEventType::ChannelPrefix, delta), channel(channel) {}
  std::string PrettyString() const override;

  uint8_t channel;
};

// The last message of a track. Its delta time counts too: at the end of a file's first track, it
// lengthens the file's duration.
struct EndOfTrackEvent final : MetaEvent {
  explicit EndOfTrackEvent(uint32_t delta) : MetaEvent(MetaEventType::EndOfTrack, delta) {}
  std::string PrettyString() const override;
};

// Sets the tempo from its tick on. MidiFile takes tempos from the first track only, so one in
// another track changes no times.
struct TempoEvent final : MetaEvent {
  TempoEvent(uint32_t delta, uint32_t microsPerQn)
      : MetaEvent(MetaEventType::TempoEvent, delta), microsPerQn(microsPerQn) {}
  std::string PrettyString() const override;

  // A larger value is a slower song: 500,000 is 120 beats per minute and 1,000,000 is 60.
  uint32_t microsPerQn;  ///< Microseconds per quarter note.
};

struct SmtpeOffset final : MetaEvent {
  SmtpeOffset(uint32_t delta, uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t frames,
              uint8_t frameHundredths)
      : MetaEvent(MetaEventType::SmtpeOffset, delta),
        hours(hours),
        minutes(minutes),
        seconds(seconds),
        frames(frames),
        frameHundredths(frameHundredths) {}
  std::string PrettyString() const override;

  uint8_t hours;
  uint8_t minutes;
  uint8_t seconds;
  uint8_t frames;
  uint8_t frameHundredths;
};

// Holds the four bytes as the file has them: 6/8 time is numerator 6 and denominator 3, because 8
// is 2 to the power 3.
struct TimeSignature final : MetaEvent {
  TimeSignature(uint32_t delta, uint8_t numerator, uint8_t denominator, uint8_t clocksPerTick,
                uint8_t thirtySecondNotesPer24Clocks)
      : MetaEvent(MetaEventType::TimeSignature, delta),
        numerator(numerator),
        denominator(denominator),
        clocksPerTick(clocksPerTick),
        thirtySecondNotesPer24Clocks(thirtySecondNotesPer24Clocks) {}
  std::string PrettyString() const override;

  uint8_t numerator;
  uint8_t denominator;  ///< The power of two as stored: 2 is a quarter.
  // MIDI clocks per metronome click, at 24 clocks to a quarter note: 24 clicks on each quarter and
  // 36 on each dotted quarter.
  uint8_t clocksPerTick;
  // Usually 8, the number of thirty-second notes in a quarter.
  uint8_t thirtySecondNotesPer24Clocks;
};

struct KeySignature final : MetaEvent {
  KeySignature(uint32_t delta, uint8_t sharps, uint8_t tonality)
      : MetaEvent(MetaEventType::KeySignature, delta), sharps(sharps), tonality(tonality) {}
  std::string PrettyString() const override;

  // Read as a signed byte it counts sharps above 0 and flats below: 253 is -3, three flats.
  uint8_t sharps;  ///< The byte as stored: one flat is 255.
  // 0 for major and 1 for minor.
  uint8_t tonality;
};

struct SequencerSpecificEvent final : MetaEvent {
  SequencerSpecificEvent(uint32_t delta, Bytes data)
      : MetaEvent(MetaEventType::SequencerSpecific, delta), data(std::move(data)) {}
  std::string PrettyString() const override;

  Bytes data;
};

/// A system-exclusive message of either form. One read from the 0xF0 form begins with that byte.
struct SysexEvent final : IMidiMessage {
  SysexEvent(uint32_t delta, Bytes data) : IMidiMessage(delta), data(std::move(data)) {}
  // Both forms give this type, so it does not tell which form a message had.
  EventType Type() const override { return EventType::SysexRaw; }
  std::string PrettyString() const override;

  Bytes data;
};

}  // namespace nutmeg::music::events
