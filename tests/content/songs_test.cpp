// Measures the twelve songs against their scores. They are full band mixes, so they also measure
// the rhythm analysis, together with a few short mixes in heldout/ that it was never tried on
// while its numbers were chosen, and that its onset judge never learnt from (the judge learns from
// the twelve and variations of them). Those are rendered like the songs:
//   build/release/bin/nutmeg-content song tests/content/heldout tests/content/heldout/NAME.score
// and only the MP3s are kept.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <random>

#include "arranger.h"
#include "data/catalogue/stage_datas.h"
#include "data/serial/record_json.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "music/analysis/midi_creator.h"
#include "music/analysis/rhythm_analysis.h"
#include "music/chart/midi_helper.h"
#include "music/midi/midi_events.h"
#include "music/midi/midi_file_reader.h"
#include "score_reader.h"
#include "support/engine_test.h"
#include "support/test_sounds.h"

namespace nutmeg::music {
namespace {

/// Seconds within which an onset counts as found, and within which notes count as one onset.
constexpr float tolerance = 0.05f;
constexpr float together = 0.03f;

/// For each time, how far off its onset is; infinity when it has none. No onset serves twice.
std::vector<float> Errors(const std::vector<float>& times, const std::vector<Onset>& onsets) {
  std::vector<float> errors;
  auto onset = onsets.begin();
  for (const float time : times) {
    while (onset != onsets.end() && onset->time < time - tolerance) ++onset;
    const bool found = onset != onsets.end() && onset->time <= time + tolerance;
    errors.push_back(found ? std::abs(onset++->time - time) : INFINITY);
  }
  return errors;
}

float Median(std::vector<float> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

float FMeasure(const std::vector<float>& errors, const std::vector<Onset>& onsets) {
  const auto found = std::ranges::count_if(errors, [](float error) { return error <= tolerance; });
  return 2.0f * found / (errors.size() + onsets.size());
}

double MeanTempo(const std::vector<Beat>& beats) {
  double sum = 0;
  for (const Beat& beat : beats) sum += beat.bpm;
  return sum / beats.size();
}

/// The longest stretch of the score's music in which the creator, with its default filter, keeps
/// no onset.
float LongestGapInTheChart(const std::vector<float>& score, const std::vector<Onset>& onsets,
                           float filter) {
  double sum = 0;
  for (const Onset& onset : onsets) sum += onset.strength;
  const float bar = filter * static_cast<float>(sum / onsets.size());
  std::vector<float> kept = {score.front()};
  for (const Onset& onset : onsets) {
    if (onset.strength > bar && onset.time > score.front()) kept.push_back(onset.time);
  }
  kept.push_back(std::max(kept.back(), score.back()));
  float gap = 0;
  for (std::size_t i = 1; i < kept.size(); ++i) gap = std::max(gap, kept[i] - kept[i - 1]);
  return gap;
}

/// Holds a full band mix to the onsets of its score: each one found within 50 ms, and the tempo
/// right, or half or double. Gives the onsets heard.
std::vector<Onset> ExpectHeard(const content::Score& score, const AudioClipPtr& clip,
                               float creatorsFilter) {
  AnalysisJob job;
  RhythmData heard = AnalyseRhythm(MonoSound::Of(clip), 3, job);
  const std::vector<Onset>& onsets = heard.onsets.features;

  const std::vector<float> times = content::OnsetsOf(score, together);
  const std::vector<float> errors = Errors(times, onsets);
  EXPECT_LT(Median(errors), 0.01f);
  EXPECT_GT(FMeasure(errors, onsets), 0.9f);

  using testing::DoubleNear;
  EXPECT_THAT(MeanTempo(heard.beats.features) / score.tempo,
              testing::AnyOf(DoubleNear(0.5, 0.01), DoubleNear(1, 0.02), DoubleNear(2, 0.04)));

  // The creator's chart goes on through the quiet passages too.
  EXPECT_LT(LongestGapInTheChart(times, onsets, creatorsFilter), 2);
  return std::move(heard.onsets.features);
}

/// The largest sample of either channel, decoded as floats so that nothing is cut off.
float PeakOf(const std::string& path) {
  const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(
      mpg123_new(nullptr, nullptr), mpg123_delete);
  EXPECT_EQ(mpg123_open_fixed(decoder.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_FLOAT_32),
            MPG123_OK);
  float peak = 0;
  std::vector<float> block(1 << 14);
  for (std::size_t bytes = 1; bytes > 0;) {
    mpg123_read(decoder.get(), block.data(), block.size() * sizeof(float), &bytes);
    for (const float sample : std::span(block).first(bytes / sizeof(float)))
      peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

class Songs : public test::EngineTest {
 protected:
  Songs() {
    Make<MidiHelper>();
    data::ReadJson(data::ReadAssetText(data::StageDatas::resourceName), stages);
  }

  static std::vector<float> NoteTimes(const std::string& id) {
    std::vector<float> times;
    const auto keep = [&](const NoteList& notes, data::FileStatus) {
      for (const NotePtr& note : notes) {
        if (note->index > 0) times.push_back(note->atTime);
      }
    };
    MidiHelper::GetNotesFromBytes(keep, Resources::Read("tracks/" + id + ".mid").value(),
                                  data::MidiType::Default);
    return times;
  }

  data::StageDatas stages;
  /// With its defaults.
  const MidiCreator& creator = Make<MidiCreator>({}, "Creator");
};

TEST_F(Songs, TheirOnsetsAndTempoAreHeardAndTheirNotesLieOnThem) {
  ASSERT_EQ(stages.list.size(), 12u);
  for (const auto& stage : stages.list) {
    SCOPED_TRACE(stage->id);
    const std::vector<Onset> onsets =
        ExpectHeard(content::ReadScore(NUTMEG_PROJECT_DIR "/content/songs/" + stage->id + ".score"),
                    LoadAudioClip("tracks/" + stage->id), creator.onsetStrengthFilter);
    EXPECT_LT(Median(Errors(NoteTimes(stage->id), onsets)), 0.01f);
  }
}

TEST_F(Songs, MusicThatTheAnalysisWasNotFittedToIsHeardAsWell) {
  const std::filesystem::path folder = NUTMEG_PROJECT_DIR "/tests/content/heldout";
  int songs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".score") continue;
    SCOPED_TRACE(entry.path().stem().string());
    ++songs;
    auto mp3 = entry.path();
    ExpectHeard(content::ReadScore(entry.path().string()),
                AudioClip::FromFile(mp3.replace_extension(".mp3").string()),
                creator.onsetStrengthFilter);
  }
  EXPECT_EQ(songs, 8);
}

TEST_F(Songs, AreLongEnoughAndDoNotClip) {
  for (const auto& stage : stages.list) {
    SCOPED_TRACE(stage->id);
    const AudioClipPtr clip = LoadAudioClip("tracks/" + stage->id);
    EXPECT_THAT(clip->Length(), testing::AllOf(testing::Ge(70), testing::Le(120)));
    EXPECT_LT(NoteTimes(stage->id).back() + 1, clip->Length());
    EXPECT_GT(NoteTimes(stage->id).front(), 3);

    // Every note-on opens a note: a note ends with a note-off of its own.
    const MidiFile notes =
        MidiFileReader::FromBytes(Resources::Read("tracks/" + stage->id + ".mid").value());
    for (const MidiTrack& track : notes.Tracks()) {
      for (const events::NoteOnEvent* on : track.All<events::NoteOnEvent>())
        EXPECT_GT(on->velocity, 0);
    }
    const float peak = PeakOf(Resources::Find("tracks/" + stage->id, {".mp3"}).value());
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.95f)));
  }
}

TEST_F(Songs, StandInTheOrderOfTheirDifficulty) {
  const RoutineHandle analysis = MidiHelper::AnalysicMidi(&stages);
  ASSERT_TRUE(RunUntil([&] { return !analysis.IsRunning(); }));
  ASSERT_EQ(MidiHelper::MidiLevelDatas.size(), stages.list.size());
  for (int place = 0; const MidiData& record : MidiHelper::MidiLevelDatas) {
    EXPECT_EQ(record.level, place++) << record.id;
    EXPECT_EQ(record.level, record.index) << record.id;
  }
}

/// A made-up song at `rate`: plucks of several pitches and levels over a hiss, with each channel
/// its own mix.
Bytes MadeUpSong(float seconds, int rate, int channels) {
  std::minstd_rand random(rate + channels);
  const auto uniform = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
  std::vector<double> left(static_cast<std::size_t>(seconds * rate));
  std::vector<double> right(left.size());
  for (double at = 0.4; at < seconds - 1; at += 0.15 + 0.3 * uniform()) {
    const double hertz = 110 * std::exp2(std::floor(uniform() * 36) / 12);
    const double loudness = 0.05 + 0.25 * uniform();
    const double pan = uniform();
    const auto start = static_cast<std::size_t>(at * rate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(rate / 3); ++i) {
      const double t = static_cast<double>(i) / rate;
      const double tone = loudness * std::exp(-8 * t) *
                          (std::sin(2 * std::numbers::pi * hertz * t) +
                           0.3 * std::sin(2 * std::numbers::pi * 3 * hertz * t));
      left[start + i] += pan * tone;
      right[start + i] += (1 - pan) * tone;
    }
  }
  std::vector<float> samples;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const double hiss = 0.01 * (uniform() - 0.5);
    samples.push_back(static_cast<float>(left[i] + hiss));
    if (channels == 2) samples.push_back(static_cast<float>(right[i] + hiss));
  }
  return test::WavOf(samples, rate, channels);
}

/// FNV-1a, 64 bits.
std::uint64_t Checksum(const Bytes& bytes) {
  std::uint64_t hash = 14695981039346656037u;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211u;
  return hash;
}

/// The note file that the game makes of each song stays as it was made before: the twelve, the
/// held-out mixes, and made-up songs at the rates that thin out differently. A line of
/// note_files.txt is a song's name, its count of notes and the checksum of its note file.
TEST_F(Songs, GiveTheNoteFilesTheyGaveBefore) {
  std::vector<std::pair<std::string, AudioClipPtr>> songs;
  for (const auto& stage : stages.list)
    songs.emplace_back(stage->id, LoadAudioClip("tracks/" + stage->id));
  const std::filesystem::path heldOut = NUTMEG_PROJECT_DIR "/tests/content/heldout";
  for (const auto& entry : std::filesystem::directory_iterator(heldOut)) {
    if (entry.path().extension() == ".mp3")
      songs.emplace_back(entry.path().stem(), AudioClip::FromFile(entry.path()));
  }
  for (const auto& [rate, channels] :
       {std::pair{8000, 1}, {22'050, 2}, {32'000, 1}, {44'100, 2}, {48'000, 1}, {96'000, 2}}) {
    songs.emplace_back(fmt::format("made_up_{}_{}", rate, channels),
                       AudioClip::FromBytes(MadeUpSong(20, rate, channels)));
  }
  std::ranges::sort(songs);

  std::string made;
  for (const auto& [name, clip] : songs) {
    SCOPED_TRACE(name);
    clip->name = name;
    std::optional<data::FileStatus> outcome;
    MidiCreator::CreatMidiFile(
        [&](const std::string&, data::FileStatus status) { outcome = status; }, clip, 0);
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 600));
    ASSERT_EQ(outcome, data::FileStatus::Success);
    const Bytes file = Files::Read(dataFolder / (name + ".mid")).value();
    made += fmt::format("{} {} {:016x}\n", name, MidiCreator::NoteDatas.size(), Checksum(file));
  }
  EXPECT_EQ(made, Files::ReadText(NUTMEG_PROJECT_DIR "/tests/content/note_files.txt").value_or(""));
}

TEST_F(Songs, PassTheCataloguesOwnValidation) {
  stages.ValidateData();
  EXPECT_EQ(Logged("Validate data!"), 1);
  for (const auto& line : host.LogLines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

}  // namespace
}  // namespace nutmeg::music
