/*
 * Turns the bytes of a Standard MIDI File into a MidiFile in one forward pass. A Parser made for
 * each call reads the header, then the tracks in turn; a track is a loop that reads a delta time
 * and leaves the rest of the message to ReadMessage, which picks a reader by status byte. The
 * stream position is shared by all of them: a reader has to consume its own message's bytes, or
 * the next delta time is taken from the wrong place.
 */
#include "music/midi/midi_file_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "music/midi/midi_errors.h"
#include "music/midi/midi_events.h"
#include "music/midi/stream_extensions.h"

namespace nutmeg::music {
namespace {

using namespace events;
using Io = StreamExtensions;
using Message = std::unique_ptr<IMidiMessage>;

constexpr uint8_t statusBit = 0x80;
constexpr uint8_t firstSystemStatus = 0xF0;
constexpr uint16_t smpteDivisionBit = 0x8000;

/// Reads one file. Running status carries from track to track, but never to another file.
class Parser {
 public:
  explicit Parser(std::istream& stream) : stream(stream) {}

  MidiFile ReadFile() {
    if (!ReadTag("MThd") || Io::ReadInt32BE(stream) != 6) {
      throw InvalidDataException("MIDI file did not begin with proper MIDI header.");
    }
    const uint16_t format = Io::ReadUInt16BE(stream);
    if (format > 1) {
      throw NotSupportedException(
          fmt::format("MIDI format {} is not supported by this library.", format));
    }
    const uint16_t trackCount = Io::ReadUInt16BE(stream);
    const uint16_t division = Io::ReadUInt16BE(stream);
    if (division & smpteDivisionBit) {
      throw NotSupportedException("SMPTE delta time format is not supported by this library.");
    }
    // A header that ends before its division lands here too, since missing bytes read as 0.
    if (division == 0) throw InvalidDataException("MIDI division must not be 0.");

    // Grows as tracks are really read, so the header's count reserves nothing. If fewer tracks
    // follow than it promises, the next ReadTrack finds no tag and throws.
    std::vector<MidiTrack> tracks;
    while (tracks.size() < trackCount) tracks.push_back(ReadTrack());
    return {static_cast<MidiFormat>(format), std::move(tracks), division};
  }

 private:
  bool ReadTag(std::string_view tag) {
    return std::ranges::equal(Io::ReadBytes(stream, tag.size()), tag);
  }

  MidiTrack ReadTrack() {
    if (!ReadTag("MTrk")) throw InvalidDataException("MIDI track not recognized.");
    const uint32_t length = Io::ReadUInt32BE(stream);
    // Added in 64 bits, so a length near the 32-bit limit does not wrap.
    const std::int64_t end = Io::Position(stream) + length;

    MidiTrack track;
    std::int64_t delta = 0;
    // Only the length ends a track; an EndOfTrackEvent is stored like other messages. A message
    // that starts before the end is read whole. If the length reaches past the data,
    // ReadMidiMultiByte throws once no byte is left.
    while (Io::Position(stream) < end) {
      // Adds to what skipped messages left behind: an unknown meta event after 10 ticks and a note
      // 5 ticks later give the note a delta of 15. The sum is 64 bits wide, so it can be checked
      // before the cast.
      delta += Io::ReadMidiMultiByte(stream);
      if (delta > std::numeric_limits<uint32_t>::max()) {
        throw InvalidDataException("MIDI delta time is too large.");
      }
      Message message = ReadMessage(static_cast<uint32_t>(delta));
      if (!message) continue;
      if (const auto* name = message->As<TrackName>()) track.name = name->Text();
      // Cleared only once a message is kept; the continue above leaves the sum standing.
      track.totalTicks += std::exchange(delta, 0);
      track.messages.push_back(std::move(message));
    }
    return track;
  }

  /// Null for a message that is passed over.
  Message ReadMessage(uint32_t delta) {
    const uint8_t status = ReadStatus();
    if (status >= statusBit && status < firstSystemStatus) return ReadChannelMessage(delta, status);
    if (status == static_cast<uint8_t>(EventType::MetaEvent)) return ReadMetaEvent(delta);

    Bytes data = Io::ReadBytes(stream, Io::ReadMidiMultiByte(stream));
    // A 0xF0 message keeps its status as the first byte of its data, though the stated length does
    // not count it. WriteSysex takes it off again.
    if (status == static_cast<uint8_t>(EventType::Sysex)) data.insert(data.begin(), status);
    return std::make_unique<SysexEvent>(delta, std::move(data));
  }

  // Peeks first, because a byte with its top bit clear is already data and must stay in the
  // stream. After 90 3C 40, a delta time and 3E 40 make a second note-on: 3E gives back 0x90 and
  // is then read as the key. Meta and sysex statuses are returned but not remembered.
  uint8_t ReadStatus() {
    if (!(Io::PeekUInt8(stream) & statusBit)) return lastStatus;
    const uint8_t status = Io::ReadUInt8(stream);
    if (status < firstSystemStatus) lastStatus = status;
    return status;
  }

  Message ReadChannelMessage(uint32_t delta, uint8_t status) {
    const uint8_t channel = status & 0x0F;
    switch (static_cast<EventType>(status & 0xF0)) {
      case EventType::NoteOff:
        return ReadPair<NoteOffEvent>(delta, channel);
      case EventType::NoteOn:
        return ReadPair<NoteOnEvent>(delta, channel);
      case EventType::NotePresure:
        return ReadPair<NotePressureEvent>(delta, channel);
      case EventType::Controller:
        return ReadPair<ControllerEvent>(delta, channel);
      case EventType::ProgramChange:
        return std::make_unique<ProgramChgEvent>(delta, channel, Io::ReadUInt8(stream));
      case EventType::ChannelPressure:
        return std::make_unique<ChannelPressureEvent>(delta, channel, Io::ReadUInt8(stream));
      // Only 0xE0 is left, as ReadMessage sends just 0x80 to 0xEF here. The first byte is the low
      // one.
      default:
        return std::make_unique<PitchBendEvent>(delta, channel, Io::ReadUInt16LE(stream));
    }
  }

  /// A message whose last two arguments are the next two bytes.
  template <class Kind, class... Leading>
  Message ReadPair(Leading... leading) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated and the two bytes could change places.
    const uint8_t first = Io::ReadUInt8(stream);
    return std::make_unique<Kind>(leading..., first, Io::ReadUInt8(stream));
  }

  Message ReadMetaEvent(uint32_t delta) {
    const auto type = static_cast<MetaEventType>(Io::ReadUInt8(stream));
    const uint32_t length = Io::ReadMidiMultiByte(stream);
    switch (type) {
      case MetaEventType::SequenceNumber:
        RequireLength("Sequence number", 2, length);
        return std::make_unique<SequenceNumber>(delta, Io::ReadUInt16BE(stream));
      case MetaEventType::TextEvent:
        return ReadText<TextEvent>(delta, length);
      case MetaEventType::CopyrightNotice:
        return ReadText<CopyrightNotice>(delta, length);
      case MetaEventType::TrackName:
        return ReadText<TrackName>(delta, length);
      case MetaEventType::InstrumentName:
        return ReadText<InstrumentName>(delta, length);
      case MetaEventType::Lyric:
        return ReadText<Lyric>(delta, length);
      case MetaEventType::Marker:
        return ReadText<Marker>(delta, length);
      case MetaEventType::CuePoint:
        return ReadText<CuePoint>(delta, length);
      case MetaEventType::ChannelPrefix:
        RequireLength("Channel prefix", 1, length);
        return std::make_unique<ChannelPrefix>(delta, Io::ReadUInt8(stream));
      case MetaEventType::EndOfTrack:
        return std::make_unique<EndOfTrackEvent>(delta);
      case MetaEventType::TempoEvent:
        RequireLength("Tempo", 3, length);
        return ReadTempo(delta);
      case MetaEventType::SmtpeOffset: {
        const Bytes b = ReadFields("SMTPE Offset", 5, length);
        return std::make_unique<SmtpeOffset>(delta, b[0], b[1], b[2], b[3], b[4]);
      }
      case MetaEventType::TimeSignature: {
        const Bytes b = ReadFields("Time Signature", 4, length);
        return std::make_unique<TimeSignature>(delta, b[0], b[1], b[2], b[3]);
      }
      case MetaEventType::KeySignature: {
        const Bytes b = ReadFields("Key Signature", 2, length);
        return std::make_unique<KeySignature>(delta, b[0], b[1]);
      }
      case MetaEventType::SequencerSpecific:
        return std::make_unique<SequencerSpecificEvent>(delta, Io::ReadBytes(stream, length));
    }
    // An unknown type matches no case. Its data still has to be consumed, so that the next delta
    // time is read from the right place.
    Io::ReadBytes(stream, length);
    return nullptr;
  }

  template <class Kind>
  Message ReadText(uint32_t delta, uint32_t length) {
    std::string text;
    for (const uint8_t byte : Io::ReadBytes(stream, length)) {
      // Each byte outside ASCII becomes its own '?', so the UTF-8 pair C3 A9 gives two.
      text += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return std::make_unique<Kind>(delta, std::move(text));
  }

  Message ReadTempo(uint32_t delta) {
    const uint32_t microsPerQn = Io::ReadUInt24BE(stream);
    if (microsPerQn == 0) throw InvalidDataException("MIDI tempo must not be 0.");
    return std::make_unique<TempoEvent>(delta, microsPerQn);
  }

  // Checks the stated length before reading and the bytes received afterwards, since ReadBytes
  // returns fewer at the end of the data. Callers can then index up to wanted - 1.
  Bytes ReadFields(std::string_view event, std::size_t wanted, std::size_t stated) {
    RequireLength(event, wanted, stated);
    Bytes fields = Io::ReadBytes(stream, wanted);
    RequireLength(event, wanted, fields.size());
    return fields;
  }

  static void RequireLength(std::string_view event, std::size_t wanted, std::size_t length) {
    if (length == wanted) return;
    throw InvalidDataException(fmt::format("{} events must have {} {} of data; this one has {}",
                                           event, wanted, wanted == 1 ? "byte" : "bytes", length));
  }

  std::istream& stream;
  uint8_t lastStatus = 0;
};

}  // namespace

MidiFile MidiFileReader::FromBytes(std::span<const uint8_t> bytes) {
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  return FromStream(stream);
}

MidiFile MidiFileReader::FromStream(std::istream& stream) { return Parser(stream).ReadFile(); }

}  // namespace nutmeg::music
