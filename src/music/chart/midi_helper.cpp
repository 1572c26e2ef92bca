#include "music/chart/midi_helper.h"

#include <algorithm>

#include "data/files/file_extend.h"
#include "data/store/data_manager.h"
#include "engine/base/log.h"
#include "engine/io/web_request.h"
#include "music/analysis/midi_creator.h"
#include "music/chart/midi_utils.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_file_reader.h"

namespace nutmeg::music {
namespace {

using data::FileExtend;
using data::FileStatus;
using data::MidiType;

constexpr int localTimeOut = 10;

std::string FileName(const std::string& fileId, MidiType type) {
  return fileId + (type == MidiType::Default ? ".mid" : ".bin");
}

/// The chart of the first track that has note-ons; empty, and logged, when it cannot be played.
NoteList ReadChart(const Bytes& bytes, MidiType type, float musicEnd) {
  const MidiFile file = MidiFileReader::FromBytes(bytes);
  for (const MidiTrack& track : file.Tracks()) {
    const std::size_t noteOns = track.All<events::NoteOnEvent>().size();
    if (noteOns == 0) continue;
    NoteList chart = MidiUtils::ConvertMidiTo(track, musicEnd);
    const bool hasTargets = chart.size() > 1;
    if (hasTargets) return chart;
    // The file's notes, none of which the chart kept: all lie before the game begins or after
    // the music ends.
    Log::Error("[GetNotes]: Total: " + std::to_string(noteOns) +
               " Difficulty: " + (type == MidiType::Local ? "Local" : "Default"));
    return {};
  }
  Log::Error("[GetNotes] Ex: MidiTrack Null");
  return {};
}

/// What the loads do with the file layer's report.
auto ReadNotes(OnNotes actionOnDone, MidiType type, float musicEnd) {
  return [=](const Bytes& bytes, FileStatus status) {
    if (status != FileStatus::Success) return Notify(actionOnDone, NoteList{}, status);
    MidiHelper::GetNotesFromBytes(actionOnDone, bytes, type, musicEnd);
  };
}

/// A song of the player's has its note file where a download of the same id would be cached.
bool IsOwnNoteFile(const std::string& path) {
  const auto stages = data::DataManager::StageDatas();
  if (!stages) return false;
  return std::ranges::any_of(stages->list, [&path](const data::StagePtr& stage) {
    return stage && stage->unlockType == data::UnlockType::Local &&
           std::ranges::any_of(stage->TrackDatas(), [&path](const data::TrackData& track) {
             return track.urlMid == path;
           });
  });
}

}  // namespace

void MidiHelper::Load(OnNotes actionOnDone, std::string fileId, std::string fileUrl,
                      MidiType midiType, float musicEnd) {
  if (fileUrl.empty()) {
    instance->StartRoutine(DoLoadMidiResource(actionOnDone, fileId, midiType, musicEnd));
  } else if (IsWebAddress(fileUrl)) {
    instance->StartRoutine(DoLoadMidiOnline(actionOnDone, fileId, fileUrl, midiType, musicEnd));
  } else {
    instance->StartRoutine(DoLoadMidiLocal(actionOnDone, fileId, fileUrl, midiType, musicEnd));
  }
}

Routine MidiHelper::DoLoadMidiResource(OnNotes actionOnDone, std::string fileId, MidiType midiType,
                                       float musicEnd) {
  return FileExtend::DOLoadRes<Bytes>(ReadNotes(actionOnDone, midiType, musicEnd),
                                      "tracks/" + FileName(fileId, midiType));
}

Routine MidiHelper::DoLoadMidiOnline(OnNotes actionOnDone, std::string fileId, std::string fileUrl,
                                     MidiType midiType, float musicEnd) {
  const std::string fileName = FileName(fileId, midiType);
  // A copy that gives no notes (a proxy's error page, a damaged file) would otherwise be read
  // again at every try, and the song never played: without it, the next try downloads it anew.
  const OnNotes dropUnreadable = [actionOnDone, fileName](const NoteList& notes,
                                                          FileStatus status) {
    const std::string path = FileExtend::FileNameToPath(fileName);
    if (status == FileStatus::Exception && !IsOwnNoteFile(path)) FileExtend::Delete(path);
    Notify(actionOnDone, notes, status);
  };
  return FileExtend::DOGet<Bytes>(ReadNotes(dropUnreadable, midiType, musicEnd), fileUrl, fileName);
}

Routine MidiHelper::DoLoadMidiLocal(OnNotes actionOnDone, std::string fileId, std::string fileUrl,
                                    MidiType midiType, float musicEnd) {
  return FileExtend::DOLoad<Bytes>(ReadNotes(actionOnDone, midiType, musicEnd), fileUrl, fileId,
                                   localTimeOut, true);
}

void MidiHelper::GetNotesFromBytes(const OnNotes& actionOnLoad, const Bytes& bytes,
                                   MidiType midiType, float musicEnd) {
  if (midiType != MidiType::Default && midiType != MidiType::Local) return;

  NoteList chart;
  Guarded([&] { chart = ReadChart(bytes, midiType, musicEnd); }, "[GetNotes]");
  if (chart.empty()) return Notify(actionOnLoad, chart, FileStatus::Exception);
  SetNoteDatas(chart);
  Notify(actionOnLoad, chart, FileStatus::Success);
}

void MidiHelper::GetNotesByClip(OnNotes actionOnDone, AudioClipPtr clip) {
  instance->StartRoutine(MidiCreator::DOCreatNotes(std::move(actionOnDone), std::move(clip)));
}

}  // namespace nutmeg::music
