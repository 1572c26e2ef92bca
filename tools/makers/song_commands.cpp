// The commands that read and make note files, and rank the stages by difficulty.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "data/files/file_extend.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "makers/commands.h"
#include "makers/workshop.h"
#include "music/analysis/midi_creator.h"
#include "music/analysis/rhythm_analysis.h"
#include "music/chart/midi_helper.h"

namespace nutmeg::tools {
namespace {

using namespace music;
using data::FileStatus;
using Json = nlohmann::ordered_json;

// One frame at 60 frames a second, the step that RunUntil gives the host.
constexpr float frameTime = 1.f / 60;

// Each command fills only the fields it has options for. PrintChart and MakeNoteFile build a
// workshop without offering --assets, so `assetFolder` stays empty and they use the game's own
// assets.
struct Arguments {
  std::string input;
  std::string output;
  std::string assetFolder;
};

/// A workshop with the components that work on songs.
struct SongWorkshop : Workshop {
  // The base is constructed first, so the host and the app exist before the components join the
  // scene.
  explicit SongWorkshop(const Arguments& given) : Workshop(given.assetFolder) {
    Node& node = Scene::Root().AddChild("Notes");
    node.Add<MidiHelper>();
    node.Add<MidiCreator>();
  }

  // Tests `done` before the first step, so work that has already finished costs no frame. There is
  // no time limit: `done` has to come true when the work fails as well.
  void RunUntil(const std::function<bool()>& done) {
    while (!done()) host.Step(frameTime);
  }

  /// Throws the first error that was logged, if there is one.
  void ThrowLoggedError(const std::string& subject) const {
    // Only the first line of the text is kept, as a failing command's message is one line. With
    // the subject "x", the text "a\nb" gives "x: a"; without a line break, find returns npos and
    // substr keeps the whole text. The log itself is left as it was.
    for (const auto& [level, text] : host.LogLines()) {
      if (level != LogLevel::Error) continue;
      throw std::runtime_error(subject + ": " + text.substr(0, text.find('\n')));
    }
  }

  // Starts the analysis as a routine, steps frames until it ends, and only then looks for errors.
  // The result is a reference to MidiHelper's static list, not a copy.
  const std::vector<MidiData>& AnalyseStages() {
    const RoutineHandle analysis = MidiHelper::AnalysicMidi(store->stageDatas.get());
    RunUntil([&] { return !analysis.IsRunning(); });
    ThrowLoggedError("a stage cannot be ranked");
    // No errors are left at this point. Clearing the other lines keeps a later Finish from
    // printing the analysis's messages.
    host.ClearLog();
    return MidiHelper::MidiLevelDatas;
  }
};

/// 3.2, where widening the float would give 3.200000047683716.
double Decimal(float value) { return std::stod(fmt::format("{}", value)); }

// Never returns null, so callers can use the clip unchecked.
AudioClipPtr ReadSong(const std::string& path) {
  const AudioClipPtr clip = AudioClip::FromFile(path);
  if (!clip) throw std::runtime_error(path + " is not an MP3 file");
  clip->name = "song";
  return clip;
}

// The workshop is needed even though no frame is stepped, because its host keeps the log that is
// checked at the end.
void PrintChart(const Arguments& given) {
  SongWorkshop workshop(given);
  const std::optional<Bytes> file = Files::Read(given.input);
  if (!file) throw std::runtime_error("cannot read " + given.input);

  Json chart;
  const auto describe = [&](const NoteList& notes, FileStatus status) {
    // Assigns the whole object, so another call would replace the chart and not add to it. The
    // explicit array makes a chart without notes print [] and not null, and the ordered JSON type
    // keeps "status" ahead of "notes".
    chart = {{"status", ToString(status)}, {"notes", Json::array()}};
    for (const NotePtr& note : notes) {
      chart["notes"].push_back({{"index", note->index},
                                {"atTime", Decimal(note->atTime)},
                                {"noteType", ToString(note->noteType)}});
    }
  };
  MidiHelper::GetNotesFromBytes(describe, *file, data::MidiType::Default);
  // Printed before the log is checked, so the status can still be read when the command goes on to
  // fail.
  fmt::print("{}\n", chart.dump());
  workshop.ThrowLoggedError(given.input + " gives no chart");
}

// Needs no workshop: the analysis hands back its result directly, with no frames to step and no
// log to check.
void PrintOnsets(const Arguments& given) {
  AnalysisJob job;
  const RhythmData rhythm =
      AnalyseRhythm(MonoSound::Of(ReadSong(given.input)), MidiCreator::initialLength, job);
  Json onsets = Json::array();
  for (const auto& [time, strength] : rhythm.onsets.features) {
    onsets.push_back({{"time", Decimal(time)}, {"strength", Decimal(strength)}});
  }
  fmt::print("{}\n", Json{{"onsets", onsets}}.dump());
}

/// Applies the game's rules for a player's song: a minute of sound or more, and enough targets.
void MakeNoteFile(const Arguments& given) {
  SongWorkshop workshop(given);
  const AudioClipPtr song = ReadSong(given.input);
  // A song of exactly the minimum length passes.
  if (song->Length() < data::FileExtend::minSongLength) {
    // Rounded down, so that a song just too short never reads as long enough.
    const double seconds = static_cast<double>(song->Samples()) / song->SampleRate();
    // For example, 59.996 s becomes floor(5999.6) / 100 = 59.99, where plain rounding to two
    // places would show 60.00.
    throw std::runtime_error(fmt::format("{} lasts {:.2f} s; the game takes songs of {} s or more",
                                         given.input, std::floor(seconds * 100) / 100,
                                         data::FileExtend::minSongLength));
  }
  // Stays empty until the callback delivers, which tells "not finished" apart from "finished with
  // no notes". The status is ignored, since the result is judged by the notes themselves just
  // below.
  std::optional<NoteList> notes;
  MidiHelper::GetNotesByClip([&](const NoteList& made, FileStatus) { notes = made; }, song);
  workshop.RunUntil([&] { return notes.has_value(); });
  if (!MidiCreator::MakesASong(*notes)) {
    throw std::runtime_error(fmt::format("{} gives {} targets; the game needs more than {}",
                                         given.input, MidiUtils::CountTargets(*notes),
                                         MidiCreator::fewestTargets));
  }
  // The converter is given a bare name, so the file is made in the workshop's temporary data
  // folder and then copied to the path the user gave. Both lines must use the same name. If
  // nothing can be read back, value() throws and the output is not written.
  const std::string written = Files::InDataFolder("song.mid");
  MidiUtils::ConvertToFileMidi(*notes, "song.mid");
  Files::Write(given.output, Files::Read(written).value());
  // Notes before the road begins are written too, but give no target.
  fmt::print("Wrote {} notes ({} targets) to {}\n", notes->size(), MidiUtils::CountTargets(*notes),
             given.output);
}

// Never calls Finish, so ranking the stages this way leaves the catalogues untouched.
void PrintDifficulty(const Arguments& given) {
  SongWorkshop workshop(given);
  fmt::print("{}\n", DifficultyTable(workshop.AnalyseStages()));
}

// Passes on only the id and level of each record. AnalyseStages throws if a stage could not be
// ranked, so a partial ranking never reaches the store or the files.
void IndexByDifficulty(const Arguments& given) {
  SongWorkshop workshop(given);
  std::vector<data::StageLevel> levels;
  for (const MidiData& record : workshop.AnalyseStages())
    levels.push_back({record.id, record.level});
  workshop.store->ReoderStageByMidiLevel(levels);
  workshop.Finish();
}

}  // namespace

void AddSongCommands(CLI::App& program) {
  const auto given = std::make_shared<Arguments>();
  const auto add = [&](const char* name, const char* help, void (*work)(const Arguments&)) {
    // The inner lambda copies `work` and the shared pointer, because it runs during parsing, when
    // this function's locals are gone. Capturing by reference here would leave it reading dead
    // variables.
    return program.add_subcommand(name, help)->group("Songs")->callback([=] { work(*given); });
  };
  const auto withInput = [&](CLI::App* command, const char* help) {
    command->add_option("file", given->input, help)->required()->check(CLI::ExistingFile);
    return command;
  };
  const auto withAssets = [&](CLI::App* command) {
    command->add_option("--assets", given->assetFolder, "In place of the game's own assets")
        ->check(CLI::ExistingDirectory);
  };

  withInput(add("chart", "Print the notes that a note file gives, as JSON", PrintChart),
            "A MIDI file");
  withInput(add("onsets", "Print the onsets heard in a song, as JSON", PrintOnsets), "An MP3 file");
  // The output is added after the input, so the order is `notes song.mp3 out.mid`. Unlike the
  // input, it is not required to exist.
  withInput(add("notes", "Make a note file, as for a player's own song", MakeNoteFile),
            "An MP3 file")
      ->add_option("out", given->output, "The MIDI file to write")
      ->required();
  withAssets(add("difficulty", "Print the stages' difficulty, easiest first", PrintDifficulty));
  withAssets(add("index-by-difficulty", "Number the stages by difficulty, for order-by-index",
                 IndexByDifficulty));
}

}  // namespace nutmeg::tools
