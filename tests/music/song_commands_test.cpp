// The song commands of nutmeg-tools, run as a maker runs them.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/io/files.h"
#include "host/common/asset_folder.h"
#include "host/common/temporary_folder.h"
#include "support/test_sounds.h"

namespace nutmeg::music {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

// Each test gets a new fixture and so a new empty folder. Within one test the files stay from one
// command to the next.
class SongCommands : public testing::Test {
 protected:
  /// Runs in the temporary folder; whether it succeeded.
  bool Run(const std::string& arguments) {
    // The quotes keep a folder path with spaces in one piece, while the arguments are left bare
    // for the shell to split. Each run overwrites both files.
    const std::string command =
        "cd '" + folder.Path() + "' && '" NUTMEG_TOOLS "' " + arguments + " >out 2>errors";
    const int status = std::system(command.c_str());
    // Both are read after a failed run too, as the tests check what a refusal prints.
    out = Files::ReadText(folder / "out").value();
    errors = Files::ReadText(folder / "errors").value();
    return status == 0;
  }

  host::TemporaryFolder folder;
  const std::string assets = host::FindAssetFolder();
  std::string out, errors;
};

TEST_F(SongCommands, ASongBecomesAPlayableChartOnItsOwnOnsets) {
  std::filesystem::copy(assets + "/tracks/ode_to_joy.mp3", folder / "song.mp3");
  ASSERT_TRUE(Run("onsets song.mp3")) << errors;
  // Parsed now, because the next run replaces `out`.
  const Json onsets = Json::parse(out).at("onsets");
  ASSERT_TRUE(Run("notes song.mp3 song.mid")) << errors;
  std::smatch wrote;
  // The match keeps iterators into the string it was made on. Matching on `out` itself would leave
  // them dangling at the next run, before the counts are used.
  const std::string written = out;
  ASSERT_TRUE(std::regex_match(written, wrote,
                               std::regex("Wrote (\\d+) notes \\((\\d+) targets\\) to song.mid\n")))
      << written;
  ASSERT_TRUE(Run("chart song.mid")) << errors;
  EXPECT_THAT(out,
              testing::StartsWith(
                  R"({"status":"Success","notes":[{"index":0,"atTime":0.0,"noteType":"START"},)"));

  const Json notes = Json::parse(out).at("notes");
  // The floor also keeps `size() - 1` below from wrapping round on an empty list.
  ASSERT_GT(notes.size(), 100u);
  // The first note of the chart is its start, and notes before the road begins give no target.
  EXPECT_EQ(std::stoul(wrote[2]), notes.size() - 1);
  EXPECT_GE(std::stoul(wrote[1]), notes.size() - 1);
  // Entry 0 is the start at time 0, so the stretch before the first target is not measured as a
  // hole. The first gap checked is between entries 1 and 2.
  for (std::size_t i = 2; i < notes.size(); ++i) {
    const double time = notes[i].at("atTime");
    EXPECT_LT(time - notes[i - 1].at("atTime").get<double>(), 2.5) << "a hole before " << time;
    // A target at 12.345 s passes with an onset at 12.344 s, but not with one at 12.343 s.
    EXPECT_TRUE(std::any_of(onsets.begin(), onsets.end(), [&](const Json& onset) {
      return std::abs(onset.at("time").get<double>() - time) < 0.0011;
    })) << time;
  }
}

TEST_F(SongCommands, BadInputGetsOneLineAndAFailure) {
  Files::Write(folder / "text", "neither a song nor a note file");
  Files::Write(folder / "silence.mp3", test::Mp3Of(test::WavOf({.seconds = 3, .level = 0})));
  // What the game refuses as a player's song: under a minute, and notes only before the road
  // begins, 3 s in.
  Files::Write(folder / "short.mp3", test::Mp3Of(test::PluckedWav(59, 100, 1, 50)));
  Files::Write(folder / "early.mp3", test::Mp3Of(test::PluckedWav(61, 13, 1.1f, 2.95f)));
  // Shows that the onsets of this song are found, so that its refusal below is not the one silence
  // gets.
  ASSERT_TRUE(Run("onsets early.mp3"));
  ASSERT_GT(Json::parse(out).at("onsets").size(), 11u) << "The strokes are heard";
  for (const char* arguments :
       {"chart text", "chart missing", "onsets text", "notes text out.mid",
        "notes silence.mp3 out.mid", "notes short.mp3 out.mid", "notes early.mp3 out.mid"}) {
    EXPECT_FALSE(Run(arguments)) << arguments;
    // The pattern has to match the whole text, so a second line or a missing line end fails.
    EXPECT_THAT(errors, testing::MatchesRegex("nutmeg-tools: [^\n]+\n")) << arguments;
  }
  // The four `notes` commands above name the same output, so one look covers them all.
  EXPECT_FALSE(Files::Exists(folder / "out.mid"));

  // Just too short is not rounded up to long enough.
  Files::Write(folder / "almost.wav", test::PluckedWav(59.98f, 100, 1, 50));
  // 59.98 would read as 60.0 with one decimal, hence the two in the message.
  EXPECT_FALSE(Run("notes almost.wav out.mid"));
  EXPECT_THAT(errors, HasSubstr("almost.wav lasts 59.98 s; the game takes songs of 60 s or more"));
}

TEST_F(SongCommands, StagesAreRankedAndNumberedByDifficulty) {
  for (const std::string name : {"catalogues", "tracks/can_can.mid", "tracks/ode_to_joy.mid"}) {
    // The folder has to be there before the note files are copied into it.
    Files::MakeFolders(folder / "tracks");
    std::filesystem::copy(assets + "/" + name, folder / name);
  }
  const std::string catalogue = folder / "catalogues/stages.json";
  // The order here is the reverse of the expected one, so both numbers have to change.
  Files::Write(catalogue, R"({"list":[{"id":"can_can","index":0},{"id":"ode_to_joy","index":1}]})");

  ASSERT_TRUE(Run("difficulty --assets .")) << errors;
  // The first column is still the old index: ode_to_joy has 1 and comes first, at level 00.
  EXPECT_THAT(out, testing::MatchesRegex(
                       "Index\tLevel[^\n]+\n01\t00[^\n]+ode_to_joy\n00\t01[^\n]+can_can\n"));

  ASSERT_TRUE(Run("index-by-difficulty --assets .")) << errors;
  const Json stages = Json::parse(Files::ReadText(catalogue).value()).at("list");
  EXPECT_EQ(stages.at(0).value("index", 0), 1);
  EXPECT_EQ(stages.at(1).value("index", 0), 0);

  // A listed song without its note file cannot be ranked, and the error has to name it.
  Files::Remove(folder / "tracks/can_can.mid");
  EXPECT_FALSE(Run("index-by-difficulty --assets ."));
  EXPECT_THAT(errors, HasSubstr("can_can"));
}

}  // namespace
}  // namespace nutmeg::music
