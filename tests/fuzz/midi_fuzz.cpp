// Any bytes are either refused with one of the reader's errors, or give a file whose notes make a
// chart and which survives being written and read again.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "music/chart/midi_utils.h"
#include "music/midi/midi_errors.h"
#include "music/midi/midi_file_reader.h"
#include "music/midi/midi_file_writer.h"

using namespace nutmeg::music;

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::optional<MidiFile> TryRead(std::span<const std::uint8_t> bytes) {
  try {
    return MidiFileReader::FromBytes(bytes);
  } catch (const InvalidDataException&) {
  } catch (const NotSupportedException&) {
  } catch (const std::invalid_argument&) {
  }
  return std::nullopt;
}

void CheckChart(const MidiTrack& track) {
  const NoteList chart = MidiUtils::ConvertMidiTo(track);
  MidiUtils::GetGroupComboData(chart);
  for (std::size_t i = 1; i < chart.size(); ++i) {
    Require(std::isfinite(chart[i]->atTime) && chart[i]->atTime > chart[i - 1]->atTime);
    Require(IsInFamily(chart[i]->noteType));
  }
}

void CheckRoundTrip(const MidiFile& file) {
  // Passing over unknown events can add up to a delta time that four bytes do not hold.
  for (const MidiTrack& track : file.Tracks()) {
    if (track.totalTicks >= 1 << 28) return;
  }
  std::stringstream stream;
  MidiFileWriter::WriteSMF(file, stream);
  const MidiFile again = MidiFileReader::FromStream(stream);
  Require(again.Tracks().size() == file.Tracks().size());
  Require(again.Duration() == file.Duration());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto file = TryRead({data, size})) {
    for (const MidiTrack& track : file->Tracks()) CheckChart(track);
    CheckRoundTrip(*file);
  }
  return 0;
}
