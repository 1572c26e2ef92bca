/*
 * Takes one subcommand and runs a recorder, the effects or the onset lessons. Options and paths
 * are locals of main that the parser fills, and the callbacks of the subcommands read them by
 * reference during the parse. Errors that a callback throws reach the handler of main's own try
 * block, which prints them and returns 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "effects.h"
#include "onset_lessons.h"
#include "score_reader.h"
#include "studio.h"

using namespace nutmeg::content;

int main(int argc, char** argv) try {
  CLI::App app("Renders Nutmeg's music and sound effects. scripts/assets runs it over content/.");
  app.require_subcommand(1);
  std::string soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
  std::string folder, scorePath;
  app.add_option("--sound-font", soundFont, "A General MIDI sound font")->capture_default_str();

  const auto addCommand = [&](const char* name, const char* description) {
    auto* command = app.add_subcommand(name, description);
    command->add_option("folder", folder, "Where to write")
        ->required()
        ->check(CLI::ExistingDirectory);
    return command;
  };
  const auto addRecording = [&](const char* name, const char* description, auto record) {
    auto* command = addCommand(name, description);
    command->add_option("score", scorePath, "The score; it names the result")->required();
    // The member pointer is copied because this parameter is gone when the callback runs; the
    // other variables it uses live in main.
    command->callback([&, record] {
      if (!std::filesystem::exists(soundFont)) throw std::runtime_error("cannot read " + soundFont);
      // The score content/songs/a.score and the folder out give the stem out/a.
      const auto stem = folder / std::filesystem::path(scorePath).stem();
      (Studio(soundFont).*record)(ReadScore(scorePath), stem);
    });
  };
  addRecording("song", "An MP3 and its note file", &Studio::RecordSong);
  addRecording("loop", "An MP3 that repeats without a seam", &Studio::RecordLoop);
  addRecording("jingle", "A short mono WAV", &Studio::RecordJingle);
  addCommand("effects", "Every synthesised effect")->callback([&] { WriteEffects(folder); });

  // These defaults are relative paths, so the command expects to be started where content, assets
  // and src lie.
  OnsetLessons lessons{.scores = "content/songs",
                       .tracks = "assets/tracks",
                       .output = "src/music/analysis/onset_judge.inc"};
  auto* judge = addCommand("judge",
                           "Teaches the rhythm analysis which novelty peaks are onsets, from the "
                           "songs and variations of them that it records in the folder");
  judge->add_option("--scores", lessons.scores)->capture_default_str();
  judge->add_option("--tracks", lessons.tracks)->capture_default_str();
  judge->add_option("--output", lessons.output)->capture_default_str();
  judge->add_option("--variations", lessons.variations)->capture_default_str();
  judge->add_option("--leave-out", lessons.leftOut, "A song to measure, but not to learn from");
  judge->callback([&] {
    lessons.soundFont = soundFont;
    lessons.studio = folder;
    TeachOnsetJudge(lessons);
  });

  // Runs the chosen callback too. On a usage error or a request for help it returns from main with
  // the parser's exit code.
  CLI11_PARSE(app, argc, argv);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "nutmeg-content: {}\n", error.what());
  return 1;
}
