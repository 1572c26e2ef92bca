// The note-file service, the writing of note files, the difficulty analysis and the creator.

#include <gmock/gmock.h>

#include "core/debug/debug_mode.h"
#include "data/catalogue/stage_datas.h"
#include "data/store/data_manager.h"
#include "music/analysis/midi_creator.h"
#include "music/chart/midi_helper.h"
#include "music/music_test.h"
#include "music/notes.h"
#include "music/players/music_manager.h"
#include "support/test_server.h"

namespace nutmeg::music {
namespace {

using data::FileStatus;
using data::MidiType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using testing::Pointwise;

// Fixture that collects what the note services report: note lists with their statuses through
// Record, written paths through RecordPath. Outcome then waits for a report and checks that it
// came once.
class NoteFiles : public MusicTest {
 protected:
  NoteFiles() { Make<MidiHelper>(); }

  /// The bytes of a note file with notes at these times.
  Bytes NoteFile(const std::vector<float>& times) {
    NoteList list;
    for (const float time : times) {
      list.push_back(std::make_shared<NoteData>(NoteData{.atTime = time, .noteKey = 13}));
    }
    MidiUtils::ConvertToFileMidi(list, "written.mid", RecordPath());
    // Taking the paths out leaves the list empty, so a test sees only the reports of its own
    // writes. Checking straight after the call also requires the report to come before
    // ConvertToFileMidi returns.
    EXPECT_THAT(std::exchange(paths, {}),
                ElementsAre(Pair(dataFolder / "written.mid", FileStatus::Success)));
    return Files::Read(dataFolder / "written.mid").value();
  }

  OnFileWritten RecordPath() {
    return [this](const std::string& path, FileStatus status) { paths.emplace_back(path, status); };
  }

  OnNotes Record() {
    // Clearing while the next request is being built keeps an earlier status from passing as its
    // answer.
    statuses.clear();
    return [this](const NoteList& list, FileStatus status) {
      notes = list;
      statuses.push_back(status);
    };
  }

  /// The one report that comes.
  FileStatus Outcome() {
    // Waits up to 30 seconds, then steps twice more so that a second report would show in the
    // count. With no report at all, at(0) throws and ends the test.
    EXPECT_TRUE(RunUntil([&] { return !statuses.empty(); }, 30));
    Step(2);
    EXPECT_EQ(statuses.size(), 1u);
    return statuses.at(0);
  }

  FileStatus Load(const std::string& id, const std::string& url = "",
                  MidiType type = MidiType::Default) {
    MidiHelper::Load(Record(), id, url, type);
    return Outcome();
  }

  NoteList notes;
  std::vector<FileStatus> statuses;
  std::vector<std::pair<std::string, FileStatus>> paths;
};

TEST_F(NoteFiles, AreWrittenInTheAgreedLayout) {
  using namespace std::string_view_literals;
  const Bytes file = NoteFile({1.5f, 2});
  // The sv suffix takes the length from the literal itself; a plain C string would end at the
  // first zero byte.
  EXPECT_EQ(std::string(file.begin(), file.end()),
            "MThd\0\0\0\x06\0\x01\0\x02\x01\xE0"
            "MTrk\0\0\0\x13\0\xFF\x51\x03\x07\xA1\x20\0\xFF\x58\x04\0\0\x01\x01\0\xFF\x2F\0"
            "MTrk\0\0\0\x0D\x8B\x20\x90\x0D\x01\x83\x60\x0D\x01\0\xFF\x2F\0"sv);
}

// Rounding each gap on its own would add up over 600 notes. The last one lies more than 200
// seconds in and must still be within 0.0011 seconds of the time asked for.
TEST_F(NoteFiles, DoNotDriftOverALongSong) {
  std::vector<float> times = Evenly(600, 0.3333f);
  const std::string path = dataFolder / "http songs/mine.mid";
  Files::Write(path, NoteFile(times));
  ASSERT_EQ(Load("mine", path, MidiType::Local), FileStatus::Success);
  // A loaded list opens with an extra note at time 0, which the written times lack.
  times.insert(times.begin(), 0);
  EXPECT_THAT(TimesOf(notes), Pointwise(FloatNear(0.0011f), times));
}

TEST_F(NoteFiles, AFailedWriteIsReportedOnceAndThrown) {
  // The 0 as last argument makes the write throw, and the report carries an empty path with
  // Exception.
  EXPECT_ANY_THROW(MidiUtils::ConvertToFileMidi({}, "a.mid", RecordPath(), 480, 0));
  // A file inside folder.mid makes that name a folder, so no note file can be written there. This
  // failure is reported as Fail.
  Files::Write(dataFolder / "folder.mid/inside", "text");
  EXPECT_ANY_THROW(MidiUtils::ConvertToFileMidi({}, "folder.mid", RecordPath()));
  EXPECT_THAT(paths, ElementsAre(Pair("", FileStatus::Exception), Pair("", FileStatus::Fail)));
  expectedExceptions = 2;
}

TEST_F(NoteFiles, ALoadedChartBecomesTheCurrentOneAsTheSceneTunesIt) {
  // The notes run from 3 to 5.25 seconds. With the game beginning at 4, the four earlier ones drop
  // out and six remain, in two groups of three. The opening note at 0 keeps index 0, so the first
  // real note is notes[1].
  WriteAsset("tracks/song.mid", NoteFile(Evenly(10, 0.25f)));
  MidiHelper::instance->gameBeginTime = 4;
  MidiHelper::instance->maxLengthOfComboX1 = 3.9f;
  ASSERT_EQ(Load("song"), FileStatus::Success);
  EXPECT_EQ(notes[1]->atTime, 4);
  EXPECT_EQ(notes, MidiHelper::NoteDatas());
  EXPECT_THAT(MidiHelper::NoteComboDatas().at(0).comboDataStrings, ElementsAre("1-2-3", "4-5-6"));
}

TEST_F(NoteFiles, AreDownloadedOnce) {
  test::TestServer server;
  const std::string url = server.Serve("/notes", NoteFile({3, 4}));
  // The second round finds the hit.mid that the first one kept, so the server still counts one
  // request.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Load("hit", url), FileStatus::Success);
    EXPECT_THAT(TimesOf(notes), ElementsAre(0, 3, 4));
  }
  EXPECT_EQ(server.RequestCount("/notes"), 1);
  EXPECT_TRUE(Files::Exists(dataFolder / "hit.mid"));
}

TEST_F(NoteFiles, ADownloadThatGivesNoNotesIsNotKept) {
  test::TestServer server;
  // The answer starts like a note file but cannot be read as one. Were it kept as hit.mid, the
  // next load would read it again instead of asking the server; the second request below shows
  // that it was not.
  const std::string url = server.Serve("/notes", "MThd, then a proxy's page");
  EXPECT_EQ(Load("hit", url), FileStatus::Exception);
  EXPECT_FALSE(Files::Exists(dataFolder / "hit.mid"));

  server.Serve("/notes", NoteFile({3, 4}));
  EXPECT_EQ(Load("hit", url), FileStatus::Success);
  EXPECT_THAT(TimesOf(notes), ElementsAre(0, 3, 4));
  EXPECT_EQ(server.RequestCount("/notes"), 2);
  expectedExceptions = 1;
}

TEST_F(NoteFiles, APlayersOwnNoteFileIsNeverDeletedForADownloadOfTheSameName) {
  // This is the very path where a download for the id "guest" would be kept. Because a Local stage
  // lists it among its tracks, the damaged file stays in place and the load fails instead of
  // replacing it.
  const std::string path = dataFolder / "guest.mid";
  Files::Write(path, "MThd, damaged");
  const auto own = std::make_shared<data::StageData>();
  own->id = "guest";
  own->unlockType = data::UnlockType::Local;
  own->SetTrackDatas({{"file:///picked/1/guest.mp3", path}});
  const auto stages = std::make_shared<data::StageDatas>();
  stages->list = {own};
  data::DataManager::SetStageDatas(stages);
  test::TestServer server;
  EXPECT_EQ(Load("guest", server.Serve("/notes", NoteFile({3, 4}))), FileStatus::Exception);
  EXPECT_TRUE(Files::Exists(path));
  expectedExceptions = 1;
}

TEST_F(NoteFiles, NotesAfterTheEndOfTheMusicAreLeftOut) {
  WriteAsset("tracks/long.mid", NoteFile({3, 4, 60, 60.5f, 900}));
  // The last argument is the length of the music. A note exactly at 60 stays, while those at 60.5
  // and 900 go.
  MidiHelper::Load(Record(), "long", "", MidiType::Default, 60);
  ASSERT_EQ(Outcome(), FileStatus::Success);
  EXPECT_THAT(TimesOf(notes), ElementsAre(0, 3, 4, 60));
  EXPECT_EQ(notes.back()->deltaTimeWithNext, 1) << "The end target follows the last note kept";
  EXPECT_THAT(TimesOf(MidiHelper::NoteDatas()), ElementsAre(0, 3, 4, 60));

  // A length of 2.5 seconds leaves none of the notes, which is a failure. The total of 5 in the
  // log counts the notes before this cut.
  MidiHelper::Load(Record(), "long", "", MidiType::Default, 2.5f);
  EXPECT_EQ(Outcome(), FileStatus::Exception);
  EXPECT_EQ(Logged("[GetNotes]: Total: 5 Difficulty: Default"), 1);
}

TEST_F(NoteFiles, AFailedLoadGivesNoNotesAndKeepsThePreviousOnes) {
  WriteAsset("tracks/good.mid", NoteFile({3, 4}));
  WriteAsset("tracks/early.mid", NoteFile({1, 2}));
  WriteAsset("tracks/empty.mid", NoteFile({}));
  WriteAsset("tracks/broken.mid", {1, 2, 3});
  ASSERT_EQ(Load("good"), FileStatus::Success);

  // The ways to fail are a file that does not exist, notes that all lie before the game begins, a
  // file without notes, and bytes that are no note file.
  const std::tuple<std::string, FileStatus, std::string> cases[] = {
      {"missing", FileStatus::NotFound, "tracks/missing.mid"},
      {"early", FileStatus::Exception, "[GetNotes]: Total: 2 Difficulty: Default"},
      {"empty", FileStatus::Exception, "[GetNotes] Ex: MidiTrack Null"},
      {"broken", FileStatus::Exception, "proper MIDI header"}};
  for (const auto& [id, status, message] : cases) {
    EXPECT_EQ(Load(id), status) << id;
    EXPECT_EQ(Logged(message), 1) << id;
    // The callback gets an empty list, while the chart held by MidiHelper is still the one from
    // good.mid.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(TimesOf(MidiHelper::NoteDatas()), ElementsAre(0, 3, 4));
  }
  expectedExceptions = 1;
}

TEST(Difficulty, PointsAndDescriptionOfAChart) {
  // The 37 notes start at 3 seconds and end at 3 + 36 * 0.25 = 12, the duration in the log. The
  // opening note makes 38, and 38 / 12 gives 3.2 notes a second.
  const MidiData data = MidiData::Measure(ChartOf(Evenly(37, 0.25f)), {});
  EXPECT_EQ(data.minDeltaTimePoint, 25);
  // 1250 for the gap, 9800 for notes and time, 125347 for density, 618 for combos.
  EXPECT_NEAR(data.totalPoint, 13701.5, 0.1);
  // The log shows the sum of the four parts, 137015, while totalPoint is a tenth of it. The groups
  // of 15, 15 and 7 cover the 37 notes without the opening one.
  EXPECT_EQ(data.log,
            "Points:\t137015\nNotes:\t38 notes\nMinDelta:\t250 ms\nX1=3\t [15-15-7]\n"
            "Duration:\t12 s\nNotePerLength:\t3.2 notes/s\n");
  EXPECT_NEAR(MidiData::Measure(ChartOf(Evenly(5, 0.6f)), {}).minDeltaTimePoint, 1, 1e-6);
}

TEST_F(NoteFiles, TheDifficultyAnalysisRanksTheStagesThatLoad) {
  WriteAsset("tracks/hard.mid", NoteFile(Evenly(37, 0.25f)));
  WriteAsset("tracks/easy.mid", NoteFile(Evenly(5, 1)));
  WriteAsset("tracks/same.mid", NoteFile(Evenly(5, 1)));
  WriteAsset("tracks/partner.bin", NoteFile(Evenly(5, 1)));
  data::StageDatas stages;
  // Only hard, same and easy end up with a record; the empty id, the missing file and the
  // partner's stage give none.
  for (const std::string id : {"hard", "", "missing", "partner", "same", "easy"}) {
    const auto stage = std::make_shared<data::StageData>();
    stage->id = id;
    stage->index = static_cast<int>(stages.list.size());
    stage->midiType = id == "partner" ? MidiType::Kestrova : MidiType::Default;
    stages.list.push_back(stage);
  }

  const RoutineHandle analysis = MidiHelper::AnalysicMidi(&stages);
  // The partner's stage holds up the ones after it for about 15 seconds. At 14.9 only hard has
  // been measured, and the rest must finish within the following second.
  RunFor(14.9f);
  EXPECT_EQ(MidiHelper::MidiLevelDatas.size(), 1u) << "still waiting for the partner's file";
  ASSERT_TRUE(RunUntil([&] { return !analysis.IsRunning(); }, 1));

  std::vector<std::pair<std::string, int>> levels;
  for (const MidiData& record : MidiHelper::MidiLevelDatas)
    levels.emplace_back(record.id, record.level);
  // Records stay in stage order, and the level is the rank by points from the lowest up. The
  // stages same and easy have equal charts, so the earlier one gets the lower level.
  EXPECT_THAT(levels, ElementsAre(Pair("hard", 2), Pair("same", 0), Pair("easy", 1)));
  EXPECT_EQ(Logged(" notes NULL or EMPTY"), 2);
  // The row for hard comes right after the one for easy, so the table is sorted by level, not by
  // stage.
  EXPECT_EQ(Logged("\teasy\n00\t02\t0.250\t25.0\t13701.5\t012\t038\t3.167\thard"), 1);
}

/// An analysis that goes as the test says.
struct ScriptedAnalyzer final : RhythmAnalyzer {
  // Nothing is computed: the result is whatever the test has put into rhythm.
  void Analyze(AudioClipPtr, float) override {}
  float Progress() const override { return progress; }
  bool IsDone() const override { return progress == 1; }
  const RhythmData* Result() const override { return &rhythm; }

  // At 1 the analysis counts as done from the start. A test lowers it to keep the analysis going.
  float progress = 1;
  RhythmData rhythm;
};

// Adds a MidiCreator to the note-file fixture and collects its status texts in the order they
// appear.
class Creator : public NoteFiles {
 protected:
  Creator() {
    Make<MidiCreator>();
    MidiCreator::OnStatusChanged.Add(*app,
                                     [this](const std::string& text) { texts.push_back(text); });
  }

  // Swaps the creator's analyzer for a scripted one and returns it, so that a test can change
  // progress while the creator is polling.
  ScriptedAnalyzer& Script() {
    auto& analyzer = Make<ScriptedAnalyzer>();
    MidiCreator::instance->rhythmAnalyzer = analyzer;
    return analyzer;
  }

  /// A tone struck twice a second.
  static AudioClipPtr Song(float seconds = 10) {
    std::vector<float> samples = Tone(seconds);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The decay starts anew every 4000 samples, shifted by 2000, so the strikes fall at 0.25,
      // 0.75, 1.25 seconds and so on. Just before the next strike the tone has faded to about
      // e^-10 of its strength.
      samples[i] *= std::exp(-20.0 * ((i + sampleRate / 4) % (sampleRate / 2)) / sampleRate);
    }
    return Clip("mine", samples);
  }

  std::vector<std::string> texts;
};

TEST_F(Creator, TurnsASongIntoANoteFile) {
  MidiCreator::CreatMidiFile(RecordPath(), Song(), 10);
  ASSERT_TRUE(RunUntil([&] { return !paths.empty(); }, 30));
  ASSERT_THAT(paths, ElementsAre(Pair(dataFolder / "mine.mid", FileStatus::Success)));
  EXPECT_EQ(texts.front(), "Start analyzing... mine");
  EXPECT_THAT(std::vector(texts.end() - 2, texts.end()),
              ElementsAre("Analyzing done... mine", "Almost done... let's play..."));

  ASSERT_EQ(Load("mine", paths[0].first, MidiType::Local), FileStatus::Success);
  // The opening note at 0 is no strike. What remains are the strikes from 3.25 to 9.75 seconds, 14
  // in all; the earlier ones do not reach the loaded chart.
  notes.erase(notes.begin());
  EXPECT_THAT(TimesOf(notes), Pointwise(FloatNear(0.02f), Evenly(14, 0.5f, 3.25f)));
}

TEST_F(Creator, FailsOnSilenceAndOnTooFewNotes) {
  // Five seconds of zeros hold nothing to detect, so the outcome is Fail with an empty list.
  MidiHelper::GetNotesByClip(Record(), Clip("hush", std::vector<float>(5 * sampleRate)));
  EXPECT_EQ(Outcome(), FileStatus::Fail);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(texts.back(), "Creat notes falied...!");

  // The last argument is the least number of notes. Ten seconds of this song were enough for ten,
  // six seconds are not.
  MidiCreator::CreatMidiFile(RecordPath(), Song(6), 10);
  ASSERT_TRUE(RunUntil([&] { return !paths.empty(); }, 30));
  EXPECT_THAT(paths, ElementsAre(Pair("", FileStatus::Fail)));
  EXPECT_EQ(texts.back(), "Notes is NULL or EMPTY or LOWER than 10 notes require");
}

TEST_F(Creator, FailsOnlyWhenTheProgressStandsStillForThreeSeconds) {
  ScriptedAnalyzer& analyzer = Script();
  MidiHelper::GetNotesByClip(Record(), Song(1));
  // Each change of progress comes 2.9 seconds after the one before and restarts the wait, so 8.7
  // seconds pass without a failure. Another 0.2 seconds bring the last standstill to 3.1.
  for (const float progress : {0.0f, 0.25f, 0.509f}) {
    analyzer.progress = progress;
    RunFor(2.9f);
  }
  EXPECT_THAT(statuses, IsEmpty());
  // The percentage is cut, not rounded: 0.509 shows as 50.
  EXPECT_EQ(texts.back(), "Analyzing... 50%");
  RunFor(0.2f);
  EXPECT_THAT(statuses, ElementsAre(FileStatus::Fail));
}

TEST_F(Creator, KeepsTheStrongFeaturesOfTheKindsThatAreSwitchedOn) {
  RhythmData& rhythm = Script().rhythm;
  rhythm.onsets.features = {{1, 1.5f}, {1.2f, 0.75f}, {1.5f, 0.875f},
                            {2, 1},    {2.1f, 1},     {2.2f, 0.875f}};
  rhythm.beats.features = {{1, 120}, {1.01f, 121}, {2, 121}};
  rhythm.chroma.features = {{3, 0.1f, 4}, {4, 0.5f, 7}};
  MidiCreator& creator = *MidiCreator::instance;
  creator.onsetStrengthFilter = 0.75f;

  const auto create = [&] {
    MidiHelper::GetNotesByClip(Record(), Song(1));
    EXPECT_EQ(Outcome(), FileStatus::Success);
    std::vector<std::pair<float, int>> keys;
    for (const NotePtr& note : notes) keys.emplace_back(note->atTime, note->noteKey);
    return keys;
  };
  // The onset at 1 is too early, the one at 1.2 only equals the filter of 0.75 instead of
  // exceeding it, and the one at 2.1 follows the note at 2 too closely. At 0.2 seconds after that
  // note, 2.2 is kept.
  EXPECT_THAT(create(), ElementsAre(Pair(1.5f, 13), Pair(2.f, 13), Pair(2.2f, 13)));

  creator.getNoteByBeat = creator.getNoteByChroma = true;
  // The key tells the source: 13 for an onset, 12 for a beat, and the feature's own 7 for chroma.
  // At 2 seconds the beat wins over the onset. The chroma feature of length 0.1 is left out, and
  // the one of 0.5 passes its length on as the duration.
  EXPECT_THAT(create(), ElementsAre(Pair(1.01f, 12), Pair(1.5f, 13), Pair(2.f, 12), Pair(2.2f, 13),
                                    Pair(4.f, 7)));
  EXPECT_EQ(notes.back()->duration, 0.5f);
  EXPECT_EQ(*MidiCreator::BPM, 120);
}

TEST_F(Creator, TheTestPanelAnalysesAndPlaysTheCurrentSong) {
  auto& button = Make<Button>();
  auto& beats = Make<Toggle>();
  auto& analyzer = Make<ScriptedAnalyzer>();
  analyzer.rhythm.beats.features = {{2, 60}, {3, 60}};
  auto& creator = Make<MidiCreator>([&](MidiCreator& made) {
    made.buttonAnalyzer = button;
    made.toggleBeat = beats;
    made.rhythmAnalyzer = analyzer;
  });
  // No music player exists yet, so pressing the button only logs a message.
  button.onClick();
  EXPECT_EQ(Logged("audioClip or instance is NULL"), 1);

  Make<MusicManager>();
  // The song is set without being started, so the check at the end proves that the button started
  // it.
  MusicManager::Init({}, Song(1), false);
  beats.SetOn(true);
  button.onClick();
  Step(2);
  EXPECT_EQ(creator.totalNote, 2);
  EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST_F(Creator, QuittingDuringAnAnalysisEndsItCleanly) {
  // A song of 200 seconds keeps the analysis busy well past the single step before the relaunch.
  // Its callback must not run afterwards.
  MidiHelper::GetNotesByClip(Record(), Song(200));
  Step();
  Relaunch();
  Step(2);
  EXPECT_THAT(statuses, IsEmpty());
  EXPECT_EQ(Logged("a job"), 0);
}

}  // namespace
}  // namespace nutmeg::music
