/*
 * Checks reading, writing and timing of MIDI files on small files spelled out as hex. Helpers wrap
 * track bodies in a valid header and chunks, so most tests state only the bytes that matter. What
 * is read is compared as printed lines, what is written as whole files byte for byte, and the
 * tempo tests compare the times and durations that reading has filled in.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "music/midi/midi_errors.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_file_reader.h"
#include "music/midi/midi_file_writer.h"

namespace nutmeg::music {
namespace {

using namespace events;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Takes words of one or two hex digits parted by any white space, so spacing can group the bytes
// of a message.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  std::istringstream words(text);
  for (int byte; words >> std::hex >> byte;) bytes.push_back(byte);
  return bytes;
}

/// A format 1 file with 480 ticks to the quarter note and these track bodies.
Bytes FileOf(const std::vector<std::string>& bodies) {
  Bytes file = Hex("4D 54 68 64 0 0 0 6 0 1 0 0 01 E0");
  // Only the low byte of the track count is set, as is only the low byte of each length below, so
  // a body must stay under 256 bytes.
  file[11] = bodies.size();
  for (const std::string& text : bodies) {
    const Bytes body = Hex(text);
    file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(body.size())});
    file.insert(file.end(), body.begin(), body.end());
  }
  return file;
}

MidiFile Read(const std::vector<std::string>& bodies) {
  return MidiFileReader::FromBytes(FileOf(bodies));
}

// Builds the bytes from the characters of the stream, which may be signed; the conversion keeps
// values above 7F intact.
Bytes Written(const MidiFile& file) {
  std::ostringstream stream;
  MidiFileWriter::WriteSMF(file, stream);
  return {stream.view().begin(), stream.view().end()};
}

std::vector<std::string> Lines(const MidiTrack& track) {
  std::vector<std::string> lines;
  for (const auto& message : track.messages) {
    lines.push_back(std::to_string(message->DeltaTime()) + " " + message->PrettyString());
  }
  return lines;
}

std::vector<float> Times(const MidiTrack& track) {
  std::vector<float> times;
  for (const NoteOnEvent* note : track.All<NoteOnEvent>()) times.push_back(note->atTime);
  return times;
}

TEST(Midi, EveryKindOfMessageIsReadAndWrittenBackUnchanged) {
  // Delta times hold seven bits in each byte: 83 60 is 3 * 128 + 96 = 480, and 81 80 80 00 is
  // 2097152. Pitch bend prints its second byte times 256 plus the first, so 00 40 gives 16384. A
  // sysex counts its F0, and a note-on with velocity 0 stays a note-on.
  const std::pair<std::string, std::string> cases[] = {
      {"00 83 3C 40", "0 NoteOff: 3 60 64"},
      {"83 60 9F 3C 00", "480 NoteOn: 15 60 0"},
      {"81 80 80 00 A1 3C 05", "2097152 NotePressure: 1 60 5"},
      {"7F B2 07 64", "127 Controller: 2 7 100"},
      {"81 00 C4 19", "128 ProgramChg: 4 25"},
      {"00 D5 20", "0 ChannelPressure: 5 32"},
      {"00 E0 00 40", "0 PitchBend: 0 16384"},
      {"00 F0 03 41 42 F7", "0 Sysex: 4 bytes"},
      {"00 FF 00 02 01 02", "0 SequenceNumber: 258"},
      {"00 FF 01 01 61", "0 TextEvent: a"},
      {"00 FF 02 01 61", "0 CopyrightNotice: a"},
      {"00 FF 03 01 61", "0 TrackName: a"},
      {"00 FF 04 01 61", "0 InstrumentName: a"},
      {"00 FF 05 01 61", "0 Lyric: a"},
      {"00 FF 06 01 61", "0 Marker: a"},
      {"00 FF 07 01 61", "0 CuePoint: a"},
      {"00 FF 20 01 09", "0 ChannelPrefix: 9"},
      {"00 FF 2F 00", "0 EndOfTrack"},
      {"00 FF 51 03 07 A1 20", "0 TempoEvent: 500000"},
      {"00 FF 54 05 01 02 03 04 05", "0 SmtpeOffset: 1:2:3::4.5"},
      {"00 FF 58 04 06 03 18 08", "0 TimeSignature: 6/3 @ 24, 8"},
      {"00 FF 59 02 FF 01", "0 KeySignature: 255 sharps, 1 tonality"},
      {"00 FF 7F 02 01 02", "0 SequencerSpecificEvent: 2 bytes"},
  };
  for (const auto& [body, line] : cases) {
    const MidiFile file = Read({body});
    EXPECT_THAT(Lines(file.Tracks()[0]), ElementsAre(line));
    EXPECT_EQ(Written(file), FileOf({body})) << line;
  }
}

TEST(Midi, RunningStatusCrossesMetaEventsAndTracksButNotFiles) {
  // The messages without a status byte reuse 93, even after the end-of-track event and at the
  // start of the second track.
  const MidiFile file = Read({"00 93 3C 7F  01 40 7F  00 FF 2F 00  02 41 7F", "03 42 7F"});
  EXPECT_THAT(Lines(file.Tracks()[0]), ElementsAre("0 NoteOn: 3 60 127", "1 NoteOn: 3 64 127",
                                                   "0 EndOfTrack", "2 NoteOn: 3 65 127"));
  EXPECT_THAT(Lines(file.Tracks()[1]), ElementsAre("3 NoteOn: 3 66 127"));

  // The writer states the status again after a meta event and in each track.
  EXPECT_EQ(Written(file),
            FileOf({"00 93 3C 7F  01 40 7F  00 FF 2F 00  02 93 41 7F", "03 93 42 7F"}));

  // And before a data byte that would be taken for one.
  EXPECT_EQ(Written(Read({"00 93 3C 7F  00 93 C8 7F"})), FileOf({"00 93 3C 7F  00 93 C8 7F"}));

  // A new file has no status to reuse, so 01 is read as the length of a raw sysex and 7F as its
  // one byte.
  EXPECT_THAT(Lines(Read({"00 01 7F"}).Tracks()[0]), ElementsAre("0 Sysex: 1 bytes"));
}

TEST(Midi, AnUnknownMetaEventGivesItsTimeToTheNextMessage) {
  // The skipped events' deltas of 10 and 20 ticks are added to the 1 before the note, giving 31.
  // Dropping them would move each later note forward in time.
  const MidiFile file = Read({"0A FF 21 01 00  14 FF 09 02 61 62  01 90 3C 7F  02 3D 7F"});
  EXPECT_THAT(Lines(file.Tracks()[0]), ElementsAre("31 NoteOn: 0 60 127", "2 NoteOn: 0 61 127"));
  EXPECT_EQ(file.Tracks()[0].totalTicks, 33);
}

TEST(Midi, TextIsAsciiAndTheLastNameNamesTheTrack) {
  // The byte E9 is not ASCII and is read as a question mark. The second name replaces the first,
  // so "a" finds nothing.
  const MidiFile file = Read({"", "00 FF 03 01 61  00 FF 03 02 62 E9"});
  EXPECT_EQ(file.GetTrackByName("b?"), &file.Tracks()[1]);
  EXPECT_EQ(file.GetTrackByName("a"), nullptr);

  std::vector<MidiTrack> tracks(1);
  tracks[0].name = "not an event, so not written";
  // The accented letter takes two bytes in UTF-8 but is written as a single question mark, which
  // is why the length is 3.
  tracks[0].Add<Lyric>(0, "n\u00e9e");
  EXPECT_EQ(Written({MidiFormat::MultiTrack, std::move(tracks), 480}),
            FileOf({"00 FF 05 03 6E 3F 65"}));
}

TEST(Midi, AStatedLengthGivesNoMoreThanTheDataHolds) {
  // The stated length is 268,435,455 bytes with one byte present. The F0 form counts its status as
  // well, hence 2 here and 1 below.
  EXPECT_THAT(Lines(Read({"00 F0 FF FF FF 7F 41"}).Tracks()[0]), ElementsAre("0 Sysex: 2 bytes"));
  EXPECT_THAT(Lines(Read({"00 F7 FF FF FF 7F 41"}).Tracks()[0]), ElementsAre("0 Sysex: 1 bytes"));

  // Where the data ends early, blocks come back shorter and numbers take zeros.
  const std::pair<std::string, std::string> cases[] = {
      {"00 FF 01 7F 61", "0 TextEvent: a"},
      {"00 FF 7F 10 01 02", "0 SequencerSpecificEvent: 2 bytes"},
      {"00 FF 00 02 01", "0 SequenceNumber: 256"},
      {"00 FF 51 03 07", "0 TempoEvent: 458752"},
      {"00 95 3C", "0 NoteOn: 5 60 0"},
      {"00 E0 7F", "0 PitchBend: 0 127"},
  };
  for (const auto& [body, line] : cases) {
    EXPECT_THAT(Lines(Read({body}).Tracks()[0]), ElementsAre(line)) << body;
  }
}

TEST(Midi, SysexKeepsItsOwnStatusOnlyInTheF0Form) {
  // The stated length of the F0 form leaves out the status: 03 covers 41 42 F7, though four bytes
  // are kept as data.
  const MidiFile file = Read({"00 F0 03 41 42 F7  00 F7 02 01 02"});
  const auto sysex = file.Tracks()[0].All<SysexEvent>();
  ASSERT_EQ(sysex.size(), 2);
  EXPECT_THAT(sysex[0]->data, ElementsAre(0xF0, 0x41, 0x42, 0xF7));
  EXPECT_THAT(sysex[1]->data, ElementsAre(0x01, 0x02));
  EXPECT_EQ(sysex[1]->Type(), EventType::SysexRaw);
  // Both are written in the F0 form, the first without a second F0.
  EXPECT_EQ(Written(file), FileOf({"00 F0 03 41 42 F7  00 F0 02 01 02"}));
}

TEST(Midi, AMessageThatRunsPastItsChunkIsReadWhole) {
  // The first chunk states 2 bytes but its note-on takes 4; the second chunk follows the note-on.
  Bytes file = FileOf({"00 90 3C 7F", "00 3D 7F"});
  // Byte 21 is the low byte of the first chunk's length: 14 bytes of header, four of chunk name,
  // then four of length.
  file[21] = 2;
  const MidiFile midi = MidiFileReader::FromBytes(file);
  EXPECT_THAT(Lines(midi.Tracks()[0]), ElementsAre("0 NoteOn: 0 60 127"));
  EXPECT_THAT(Lines(midi.Tracks()[1]), ElementsAre("0 NoteOn: 0 61 127"));
}

TEST(Midi, AMetaEventKeepsTheTypeOfItsClass) {
  TempoEvent tempo(0, 500'000);
  // The refused change must also leave the type as it was.
  EXPECT_THROW(tempo.SetMetaType(MetaEventType::Marker), NotImplementedException);
  EXPECT_EQ(tempo.MetaType(), MetaEventType::TempoEvent);
}

TEST(Midi, MalformedFilesAreRefusedWithTheReason) {
  const std::string header = "4D 54 68 64 0 0 0 6 ";
  const std::string badHeader = "MIDI file did not begin with proper MIDI header.";
  const std::string badNumber = "Variable-length MIDI number > 4 bytes";
  // The last cases state a wrong length and mostly end there, so the length has to be refused
  // before any data is read, or zeros would fill the gap. Five bytes of delta time are one more
  // than a number may have.
  const std::pair<Bytes, std::string> cases[] = {
      {{}, badHeader},
      {Hex("52 49 46 46 0 0 0 6 0 1 0 1 1 E0"), badHeader},
      {Hex("4D 54 68 64 0 0 0 7 0 1 0 1 1 E0"), badHeader},
      {Hex(header + "0 1 0 1 0 0"), "MIDI division must not be 0."},
      {Hex(header + "0 1 0 1 1 E0 58 58 58 58 0 0 0 0"), "MIDI track not recognized."},
      {Hex(header + "0 1 0 1 1 E0 4D 54 72 6B FF FF FF FF 00 90 3C 7F 00"), badNumber},
      {FileOf({"81 80 80 80 00 90 3C 7F"}), badNumber},
      {FileOf({"00 FF 51 03 00 00 00"}), "MIDI tempo must not be 0."},
      {FileOf({"00 FF 51 04"}), "Tempo events must have 3 bytes of data; this one has 4"},
      {FileOf({"00 FF 00 00"}), "Sequence number events must have 2 bytes of data; this one has 0"},
      {FileOf({"00 FF 20 02"}), "Channel prefix events must have 1 byte of data; this one has 2"},
      {FileOf({"00 FF 54 01"}), "SMTPE Offset events must have 5 bytes of data; this one has 1"},
      {FileOf({"00 FF 59 03"}), "Key Signature events must have 2 bytes of data; this one has 3"},
      {FileOf({"00 FF 58 04 01"}),
       "Time Signature events must have 4 bytes of data; this one has 1"},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_THAT([&] { MidiFileReader::FromBytes(bytes); },
                ThrowsMessage<InvalidDataException>(StrEq(message)));
  }
  // The bytes end right after the format, so format 2 is refused before the track count is needed.
  EXPECT_THAT([&] { MidiFileReader::FromBytes(Hex(header + "0 2")); },
              ThrowsMessage<NotSupportedException>(
                  StrEq("MIDI format 2 is not supported by this library.")));
  // The top bit of E7 marks a division in SMPTE frames instead of ticks to the quarter note.
  EXPECT_THAT([&] { MidiFileReader::FromBytes(Hex(header + "0 1 0 1 E7 28")); },
              ThrowsMessage<NotSupportedException>(
                  StrEq("SMPTE delta time format is not supported by this library.")));
  EXPECT_THAT([] { Read({}); },
              ThrowsMessage<std::invalid_argument>(StrEq("No tracks provided to Midi File")));
}

TEST(Midi, AFailingStreamIsReportedOnceAndThrown) {
  std::vector<bool> reports;
  const auto report = [&](bool done) { reports.push_back(done); };
  std::ostringstream good;
  MidiFileWriter::WriteSMF(Read({""}), good, report);
  // A stream without a buffer starts in a bad state, so each write to it fails.
  std::ostream broken(nullptr);
  EXPECT_THROW(MidiFileWriter::WriteSMF(Read({""}), broken, report), std::runtime_error);
  // One report for each call: the failed write reports false and still throws.
  EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST(TempoMap, EveryNoteOfEveryTrackIsTimed) {
  // With no tempo event the default of 120 bpm holds, so 480 ticks last 0.5 s and 960 ticks one
  // second.
  EXPECT_THAT(Times(Read({"83 60 90 3C 7F  83 60 3C 7F  83 60 FF 2F 00"}).Tracks()[0]),
              ElementsAre(0.5f, 1.0f));

  // The first track ends at tick 100; the others have notes before and after that.
  const MidiFile file =
      Read({"64 FF 2F 00", "3C 90 3C 7F", "00 91 3C 7F  83 60 3C 7F  83 60 3C 7F  78 3C 7F"});
  // 3C is a delta of 60 ticks, and 60 / 960 is 0.0625 s.
  EXPECT_THAT(Times(file.Tracks()[1]), ElementsAre(0.0625f));
  EXPECT_THAT(Times(file.Tracks()[2]), ElementsAre(0.0f, 0.5f, 1.0f, 1.125f));
  EXPECT_EQ(file.Tracks()[1].bpm, 0);
  EXPECT_EQ(file.Tracks()[2].bpm, 120);
  EXPECT_DOUBLE_EQ(file.Duration(), (100 + 480 + 480 + 120) / 960.0);
}

TEST(TempoMap, ANoteOffClosesEveryOpenNoteOfItsKeyAndChannel) {
  const MidiFile file =
      Read({"00 90 3C 7F  00 3D 7F  00 91 3C 7F  83 60 90 3C 00"
            "  83 60 80 3C 00  83 60 3C 00"});
  std::vector<double> durations;
  for (const auto* note : file.Tracks()[0].All<NoteOnEvent>()) durations.push_back(note->duration);
  // The note-on with velocity 0 at tick 480 closes nothing and opens a note of its own. The
  // note-off at tick 960 closes it after 0.5 s and the first note after 1 s. The other key and the
  // other channel stay at 0, and the last note-off finds nothing open.
  EXPECT_THAT(durations, ElementsAre(1.0, 0, 0, 0.5));
}

TEST(TempoMap, NotesUseTheLastTempoWhileTheMapFollowsEachChange) {
  const MidiFile file =
      Read({"00 FF 51 03 0F 42 40"                             // 60 bpm, before any signature
            "  83 60 FF 58 04 06 03 18 08"                     // 6/8
            "  83 60 FF 51 03 07 A1 20  00 FF 51 03 03 D0 90"  // 120, then 240
            "  83 60 FF 58 04 03 02 18 08  00 FF 51 03 03 D0 90",
            "87 40 90 3C 7F"});
  using Entry = TimeSigTempoEvent;
  // The two flags tell whether the signature and the tempo were set at that tick. The tempo at
  // tick 0 has no entry, as no signature is known yet, and of two tempos at tick 960 the later one
  // stands. At 60 bpm 960 ticks take 2 s; the next 480 at 240 bpm add 0.25 s.
  EXPECT_THAT(file.TempoTimeSigMap(), ElementsAre(Entry{1, 60, true, false, 6, 8, 480},
                                                  Entry{2, 240, false, true, 6, 8, 960},
                                                  Entry{2.25, 240, true, true, 3, 4, 1440}));
  // 87 40 is 960 ticks, or two quarter notes. At the last tempo, 240 bpm, that is 0.5 s, although
  // the map puts the same tick at 2 s.
  EXPECT_THAT(Times(file.Tracks()[1]), ElementsAre(0.5f));
  EXPECT_DOUBLE_EQ(file.Duration(), 2.25);
}

}  // namespace
}  // namespace nutmeg::music
