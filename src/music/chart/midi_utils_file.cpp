/*
 * Writes a chart as a two-track MIDI file and reports the outcome to a callback and the log. The
 * tempo goes in the first track, where MidiFile looks for it, and the notes in the second.
 */
#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "data/files/file_extend.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "music/chart/midi_utils.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_file_writer.h"

namespace nutmeg::music {
namespace {

using namespace events;
using data::FileStatus;

MidiTrack TempoTrack(uint32_t microsPerQn) {
  MidiTrack track;
  track.Add<TempoEvent>(0, microsPerQn);
  track.Add<TimeSignature>(0, 0, 0, 1, 1);
  track.Add<EndOfTrackEvent>(0);
  return track;
}

MidiTrack ConvertToMidiTrack(const NoteList& notes, uint16_t ticksPerQn, uint32_t microsPerQn) {
  MidiTrack track;
  for (const NotePtr& note : notes) {
    // From the song's start, not the note before: the ticks cut off would add up to a drift.
    const auto tick = static_cast<std::int64_t>(note->atTime * 1e6 / microsPerQn * ticksPerQn);
    // At 500,000 microseconds and 480 ticks per quarter, a note at 1.5 s has tick 1440. A note
    // earlier than the one before it gets delta 0, as a delta cannot be negative.
    const std::int64_t delta = std::max<std::int64_t>(tick - track.totalTicks, 0);
    // No note-offs are written. Velocity 1 matters to readers that take a note-on of velocity 0 as
    // a note-off.
    track.Add<NoteOnEvent>(delta, 0, note->noteKey, 1);
    track.totalTicks += delta;
  }
  track.Add<EndOfTrackEvent>(0);
  return track;
}

MidiFile NoteFile(const NoteList& notes, uint16_t ticksPerQn, uint32_t microsPerQn) {
  // Both values are divisors, here or in MidiFile, and a floating-point division by 0 would not
  // raise an error by itself.
  if (ticksPerQn == 0 || microsPerQn == 0) {
    throw std::invalid_argument("A note file's division and tempo must not be 0.");
  }
  std::vector<MidiTrack> tracks;
  tracks.push_back(TempoTrack(microsPerQn));
  tracks.push_back(ConvertToMidiTrack(notes, ticksPerQn, microsPerQn));
  return {MidiFormat::MultiTrack, std::move(tracks), ticksPerQn};
}

}  // namespace

void MidiUtils::ConvertToFileMidi(const NoteList& data, const std::string& fileName,
                                  const OnFileWritten& result, uint16_t ticksPerQn,
                                  uint32_t microsPerQn) {
  std::string path;
  const auto logOutcome = [&](const char* success) {
    Log::Info(fmt::format("Create file {} success {}\n{}", fileName, success, path));
  };
  FileStatus failure = FileStatus::Exception;
  try {
    const MidiFile midi = NoteFile(data, ticksPerQn, microsPerQn);
    path = data::FileExtend::FileNameToPath(fileName);
    PendingFile file(path);

    // From here a failure is reported as Fail and gets an outcome line in the log; earlier ones
    // are reported as Exception.
    failure = FileStatus::Fail;
    std::ostringstream stream;
    MidiFileWriter::WriteSMF(midi, stream);
    file.Append(Bytes(stream.view().begin(), stream.view().end()));
    file.Commit();
  } catch (const std::exception&) {
    // The callback hears of the failure before the exception goes on to the caller, who gets both.
    Notify(result, "", failure);
    if (failure == FileStatus::Fail) logOutcome("False");
    Log::CurrentException("ConvertToFileMidi");
    throw;
  }
  // This stays outside the try, so an exception from the callback cannot lead to a second, failed
  // report.
  Notify(result, path, FileStatus::Success);
  logOutcome("True");
}

}  // namespace nutmeg::music
