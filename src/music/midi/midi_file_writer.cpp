/*
 * Serialises a MidiFile as a header and one chunk per track. WriteSMF wraps WriteFile to report
 * the outcome, and WriteMessage writes a delta time and then the form that suits the message's
 * kind. The DataOf overloads give only an event's data bytes; their callers add the status and,
 * for meta events, the length. The running status is handed from message to message within a
 * track.
 */
#include "music/midi/midi_file_writer.h"

#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "music/midi/midi_events.h"
#include "music/midi/stream_extensions.h"

namespace nutmeg::music {
namespace {

using namespace events;
using Io = StreamExtensions;

uint8_t ByteOf(uint32_t value, int place) { return value >> 8 * place & 0xFF; }

/// One byte for each character of UTF-8 text.
Bytes ToAscii(const std::string& text) {
  Bytes ascii;
  for (const uint8_t byte : text) {
    // Bytes of the form 10xxxxxx continue a character and are dropped, so C3 A9 gives a single
    // '?', from its lead byte.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii.push_back(byte < 0x80 ? byte : '?');
  }
  return ascii;
}

Bytes DataOf(const IMidiEvent& event) {
  if (const auto* e = event.As<NoteOnEvent>()) return {e->key, e->velocity};
  if (const auto* e = event.As<NoteOffEvent>()) return {e->key, e->velocity};
  if (const auto* e = event.As<NotePressureEvent>()) return {e->key, e->pressure};
  if (const auto* e = event.As<ControllerEvent>()) return {e->controller, e->value};
  if (const auto* e = event.As<ProgramChgEvent>()) return {e->program};
  if (const auto* e = event.As<ChannelPressureEvent>()) return {e->pressure};
  // Low byte first, as ReadUInt16LE takes it; the sequence number below goes high byte first.
  if (const auto* e = event.As<PitchBendEvent>()) return {ByteOf(e->bend, 0), ByteOf(e->bend, 1)};
  return {};
}

Bytes DataOf(const MetaEvent& event) {
  if (const auto* e = event.As<MetaTextEvent>()) return ToAscii(e->Text());
  if (const auto* e = event.As<SequenceNumber>())
    return {ByteOf(e->number, 1), ByteOf(e->number, 0)};
  if (const auto* e = event.As<ChannelPrefix>()) return {e->channel};
  if (const auto* e = event.As<SmtpeOffset>()) {
    return {e->hours, e->minutes, e->seconds, e->frames, e->frameHundredths};
  }
  if (const auto* e = event.As<TimeSignature>()) {
    return {e->numerator, e->denominator, e->clocksPerTick, e->thirtySecondNotesPer24Clocks};
  }
  if (const auto* e = event.As<KeySignature>()) return {e->sharps, e->tonality};
  if (const auto* e = event.As<SequencerSpecificEvent>()) return e->data;
  return {};
}

void WriteBlock(std::ostream& stream, std::span<const uint8_t> data) {
  Io::WriteMidiMultiByte(stream, data.size());
  Io::Write(stream, data);
}

void WriteMetaEvent(const MetaEvent& event, std::ostream& stream) {
  Io::Write(stream, static_cast<uint8_t>(EventType::MetaEvent));
  Io::Write(stream, static_cast<uint8_t>(event.MetaType()));
  if (const auto* tempo = event.As<TempoEvent>()) {
    Io::WriteMidiMultiByte(stream, 3);
    Io::WriteUInt24BE(stream, tempo->microsPerQn);
  } else {
    WriteBlock(stream, DataOf(event));
  }
}

void WriteSysex(const SysexEvent& event, std::ostream& stream) {
  constexpr auto status = static_cast<uint8_t>(EventType::Sysex);
  // Data that already begins with 0xF0 loses that byte, as the status is written on its own and
  // the length must not count it: F0 43 goes out as F0 01 43.
  const bool holdsStatus = !event.data.empty() && event.data.front() == status;
  Io::Write(stream, status);
  WriteBlock(stream, std::span(event.data).subspan(holdsStatus ? 1 : 0));
}

void WriteMessage(const IMidiMessage& message, std::ostream& stream, uint8_t& runningStatus) {
  Io::WriteMidiMultiByte(stream, message.DeltaTime());
  if (const auto* event = message.As<IMidiEvent>()) {
    const uint8_t status = static_cast<uint8_t>(event->Type()) | event->Channel();
    const Bytes data = DataOf(*event);
    const bool looksLikeStatus = !data.empty() && data.front() >= 0x80;
    // The exchange stands first so that it runs every time; behind the || it could be skipped and
    // leave an old status. A first data byte of 0x80 or more needs the status even when it
    // repeats, or a reader would take that byte for a new status.
    if (std::exchange(runningStatus, status) != status || looksLikeStatus)
      Io::Write(stream, status);
    Io::Write(stream, data);
  } else if (const auto* meta = message.As<MetaEvent>()) {
    // Standard MIDI Files cancel running status at meta and sysex events, so the next channel
    // message has to state its own. No channel status equals 0.
    runningStatus = 0;
    WriteMetaEvent(*meta, stream);
  } else if (const auto* sysex = message.As<SysexEvent>()) {
    runningStatus = 0;
    WriteSysex(*sysex, stream);
  }
}

void WriteTrack(const MidiTrack& track, std::ostream& stream) {
  // The chunk's length goes before its messages, so they are gathered here first and counted.
  std::ostringstream body;
  uint8_t runningStatus = 0;
  for (const auto& message : track.messages) WriteMessage(*message, body, runningStatus);
  stream << "MTrk";
  Io::WriteBE(stream, static_cast<uint32_t>(body.view().size()));
  stream << body.view();
}

void WriteFile(const MidiFile& file, std::ostream& stream) {
  stream << "MThd";
  // The argument's type picks the overload and so the width: four bytes here, two for the casts
  // below.
  Io::WriteBE(stream, uint32_t{6});
  Io::WriteBE(stream, static_cast<uint16_t>(file.Format()));
  Io::WriteBE(stream, static_cast<uint16_t>(file.Tracks().size()));
  Io::WriteBE(stream, file.TicksPerQN());
  for (const MidiTrack& track : file.Tracks()) WriteTrack(track, stream);
  // By default a failed write only sets the stream's state, so one test after the flush covers the
  // whole file.
  if (!stream.flush()) throw std::runtime_error("The MIDI file could not be written.");
}

}  // namespace

void MidiFileWriter::WriteSMF(const MidiFile& file, std::ostream& stream,
                              const std::function<void(bool)>& isDone) {
  try {
    WriteFile(file, stream);
  } catch (const std::exception& error) {
    if (isDone) isDone(false);
    Log::Error(error.what());
    throw;
  }
  // Outside the try, so that an exception from the callback does not bring a second call with
  // false.
  if (isDone) isDone(true);
}

}  // namespace nutmeg::music
