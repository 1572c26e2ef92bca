// The detectors on made-up sound. tests/content measures them on whole songs.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

#include "music/analysis/detectors.h"
#include "music/analysis/novelty.h"
#include "music/analysis/onset_judge.h"
#include "music/analysis/rhythm_analysis.h"
#include "music/analysis/song_signal.h"

namespace nutmeg::music {
namespace {

using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

// Radians in one cycle, so that frequencies below can be given in hertz.
constexpr double turn = 2 * std::numbers::pi;

// A mono sound that starts silent. Waves are summed into it, so overlapping sounds mix, and its
// job carries the progress of the analysis.
struct Recording {
  Recording(double seconds, int rate = 44'100) : rate(rate), samples(seconds * rate) {}

  /// Adds `wave(t)` for `seconds` from `at`.
  void Add(double at, double seconds, auto wave) {
    // The wave gets its own time, starting at 0 wherever it is placed. A sound that runs past the
    // end of the recording makes `at` throw instead of being cut short.
    for (int i = 0; i < seconds * rate; ++i) samples.at(at * rate + i) += wave(1.0 * i / rate);
  }

  // A tone with its octave at 0.4 of the height. The squared fade starts at full loudness, is down
  // to a quarter half way through and reaches 0 at `seconds`, so the attack is sharp and the end
  // makes no click.
  void Pluck(double at, double hertz, double loudness = 0.3, double seconds = 0.3) {
    Add(at, seconds, [=](double t) {
      const double tone = std::sin(turn * hertz * t) + 0.4 * std::sin(turn * 2 * hertz * t);
      return loudness * tone * std::pow(1 - t / seconds, 2);
    });
  }

  RhythmData Analyse() { return AnalyseRhythm(MonoSound::Of(samples, rate), 3, job); }

  int rate;
  std::vector<float> samples;
  AnalysisJob job;
};

std::vector<float> TimesOf(const auto& track) {
  std::vector<float> times;
  for (const auto& feature : track.features) times.push_back(feature.time);
  return times;
}

TEST(RhythmAnalysis, FindsOnsetsAndBeatsAtAnyRateAndVolume) {
  // The loudness of 0.004 checks that nothing depends on an absolute level, and 8000 Hz that
  // little treble is enough.
  const std::pair<int, double> cases[] = {
      {8000, 0.3}, {32'000, 0.6}, {44'100, 0.004}, {48'000, 0.3}};
  for (const auto& [rate, loudness] : cases) {
    SCOPED_TRACE(rate);
    Recording song(9, rate);
    std::vector<float> times;
    // One pluck each 60/133 s, about 0.451 s, the last near 7.36 s. The pitch changes each time,
    // and the pluck is placed at the very float that is stored for comparison.
    for (int i = 0; i < 14; ++i)
      song.Pluck(times.emplace_back(1.5 + i * 60 / 133.0), 220 + 55 * (i % 5), loudness);

    const RhythmData rhythm = song.Analyse();
    EXPECT_THAT(TimesOf(rhythm.onsets), Pointwise(FloatNear(0.02f), times));
    // Beats must match the plucks one for one, so a tempo heard at half or double speed fails here
    // too.
    EXPECT_THAT(TimesOf(rhythm.beats), Pointwise(FloatNear(0.02f), times));
    for (const Beat& beat : rhythm.beats.features) EXPECT_NEAR(beat.bpm, 133, 1);
    EXPECT_NEAR(song.job.Progress(), 1, 1e-3);
  }
}

TEST(RhythmAnalysis, TheJudgeWasTaughtWithTheTraitsThatTheDetectorGives) {
  Recording song(3);
  song.Pluck(1, 440);
  const Signal signal = Signal::From(MonoSound::Of(song.samples, song.rate), song.job, 0);
  const Novelty novelty = Novelty::Of(signal, song.job, 0);
  const std::vector<OnsetCandidate> candidates = DescribeOnsetCandidates(novelty, {});
  ASSERT_FALSE(candidates.empty());
  // The learned judge takes a fixed number of traits, so a trait added to or removed from the
  // detector fails here until the judge fits it again.
  for (const OnsetCandidate& candidate : candidates)
    EXPECT_EQ(std::ssize(candidate.traits), OnsetJudge::Learned().traitCount);
  const OnsetJudge& judge = OnsetJudge::Learned();
  // A length of 0 would pass as a whole multiple of the network size, which is why the next line
  // rules it out.
  EXPECT_EQ(judge.networks.size() % judge.NetworkSize(), 0u);
  EXPECT_GT(judge.networks.size(), 0u);
}

TEST(RhythmAnalysis, HearsTheStrokesOfACymbalAboveTwelveKilohertz) {
  Recording song(6);
  std::vector<float> times;
  // A fixed seed gives the same hiss and the same phases in each run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> phase(0, turn);
  // A hiss all through, as the reverb and the held notes of a band make it.
  std::normal_distribution<double> hiss(0, 0.03);
  song.Add(0, 6, [&](double) { return hiss(random); });
  // Strokes fall at 1, 1.5 and so on up to 4.5 s: low plucks on even beats, high ticks on odd
  // ones.
  for (int beat = 0; beat < 8; ++beat) {
    const double at = times.emplace_back(1 + beat * 0.5);
    if (beat % 2 == 0) {
      song.Pluck(at, 196);
      continue;
    }
    // A soft tick whose partials all lie between 12 and 16 kHz.
    std::vector<std::pair<double, double>> partials;
    // Forty partials from 12,000 to 15,900 Hz. Their random phases keep them from all peaking
    // together.
    for (int i = 0; i < 40; ++i) partials.emplace_back(12'000 + i * 100, phase(random));
    song.Add(at, 0.15, [&](double t) {
      double sum = 0;
      for (const auto& [hertz, start] : partials) sum += std::sin(turn * hertz * t + start);
      return 0.01 * sum * std::exp(-t / 0.03);
    });
  }
  std::vector<testing::Matcher<float>> heard;
  for (const float time : times) heard.push_back(FloatNear(time, 0.02f));
  const std::vector<float> onsets = TimesOf(song.Analyse().onsets);
  // Extra onsets are allowed here, since the hiss itself starts at 0 s; the count that follows
  // admits none between 0.9 and 4.6 s.
  EXPECT_THAT(onsets, testing::IsSupersetOf(heard));
  // And the hiss gives none of its own among them.
  EXPECT_EQ(std::ranges::count_if(onsets, [](float time) { return time > 0.9f && time < 4.6f; }),
            std::ssize(times));
}

TEST(RhythmAnalysis, AHeldNoteWithVibratoIsOneOnset) {
  Recording song(5);
  song.Add(1, 4, [](double t) {
    // Phase in cycles. Its slope is 660 * (1 + 0.02 * cos(turn * 6 * t)), so the pitch sways
    // between about 647 and 673 Hz six times a second. The loudness is level for three seconds and
    // fades over the last.
    const double phase = 660 * (t + 0.02 / (turn * 6) * std::sin(turn * 6 * t));
    return (0.3 * std::sin(turn * phase) + 0.15 * std::sin(turn * 3 * phase)) *
           std::min(4 - t, 1.0);
  });
  EXPECT_THAT(TimesOf(song.Analyse().onsets), Pointwise(FloatNear(0.02f), std::vector{1.0f}));
}

TEST(RhythmAnalysis, AQuietPassageIsAsStrongAsALoudOne) {
  Recording song(21);
  // The second 25 plucks are some 33 times quieter than the first, yet each half must average a
  // strength near 1.
  for (int i = 0; i < 50; ++i) song.Pluck(0.5 + 0.4 * i, 330 + 110 * (i % 3), i < 25 ? 0.5 : 0.015);
  const std::vector<Onset> onsets = song.Analyse().onsets.features;
  // Stops the test on a wrong count, as the means below index up to onset 49.
  ASSERT_EQ(onsets.size(), 50u);
  const auto meanFrom = [&](int first) {
    float sum = 0;
    for (int i = first; i < first + 25; ++i) sum += onsets[i].strength;
    return sum / 25;
  };
  EXPECT_NEAR(meanFrom(0), 1, 0.1);
  EXPECT_NEAR(meanFrom(25), 1, 0.1);
}

TEST(RhythmAnalysis, AStrokeGivenBackSoftlyIsOneOnsetButASoftNewSoundIsAnother) {
  // Strokes of a kit, 1.2 s apart, over the flutter of held sound. Each one is followed 0.17 s
  // later by a peak: a thirtieth as high and rising in the same regions of the spectrum, as when
  // the sample sounds again, or a fifth as high and rising in others, as a soft sound of its own.
  Novelty novelty{std::vector<float>(900, 0.001f), 100};
  // One row of regions for each frame, beside the 900 novelty values, which at 100 frames a second
  // make 9 s.
  novelty.spread = FrameRows(novelty.values.size(), Novelty::regions);
  const auto peak = [&](int frame, float height, std::initializer_list<int> regions) {
    novelty.values[frame] = height;
    std::vector<float> spread(Novelty::regions);
    for (const int region : regions) spread[region] = 1;
    novelty.spread.Write(frame, spread);
  };
  std::vector<float> times;
  for (int bar = 0; bar < 6; ++bar) {
    const int frame = 100 + 120 * bar;
    peak(frame, 1, {2, 3, 9, 10, 11, 20});
    times.push_back(frame / 100.0f);
    // Even bars get the echo, which must not be reported; odd bars get the new sound, which must.
    // That makes nine expected onsets from twelve peaks.
    if (bar % 2 == 0) {
      peak(frame + 17, 0.03f, {2, 3, 9, 10, 11, 20});
    } else {
      peak(frame + 17, 0.2f, {15, 16, 17});
      times.push_back((frame + 17) / 100.0f);
    }
  }
  std::vector<float> heard;
  for (const Onset& onset : FindOnsets(novelty, {}, 3)) heard.push_back(onset.time);
  EXPECT_THAT(heard, Pointwise(FloatNear(0.005f), times));
}

TEST(RhythmAnalysis, NamesThePitchClassesOfAMelody) {
  Recording song(5);
  // Steps on both sides of A and beyond one octave, to show that only the pitch class counts.
  const int semitonesFromA[] = {0, -9, 7, 14, -1};
  for (int i = 0; i < 5; ++i)
    song.Pluck(0.5 + 0.8 * i, 440 * std::exp2(semitonesFromA[i] / 12.0), 0.3, 0.7);

  const std::vector<Chroma> notes = song.Analyse().chroma.features;
  ASSERT_EQ(notes.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // Classes count up from A as 0. Adding 12 first keeps the remainder from going negative: -9
    // gives 3, 14 gives 2 and -1 gives 11.
    EXPECT_EQ(notes[i].note, (semitonesFromA[i] + 12) % 12);
    EXPECT_NEAR(notes[i].time, 0.5 + 0.8 * i, 0.02);
    EXPECT_NEAR(notes[i].length, 0.7, 0.15);
  }
}

TEST(RhythmAnalysis, SilenceAndScrapsOfSoundGiveNoRhythm) {
  std::minstd_rand random;
  std::uniform_real_distribution<double> noise(-1, 1);
  // No samples at all, pure silence, noise too faint to count, then loud scraps of 4 and 661
  // samples.
  const std::pair<double, double> cases[] = {
      {0, 0}, {3, 0}, {3, 1e-4}, {0.0001, 0.5}, {0.015, 0.5}};
  for (const auto& [seconds, loudness] : cases) {
    Recording song(seconds);
    for (float& sample : song.samples) sample = loudness * noise(random);
    const RhythmData rhythm = song.Analyse();
    EXPECT_THAT(rhythm.onsets.features, IsEmpty());
    EXPECT_THAT(rhythm.beats.features, IsEmpty());
    EXPECT_THAT(rhythm.chroma.features, IsEmpty());
  }
}

/// Every time, strength, tempo and pitch class, in order.
std::vector<float> Everything(const RhythmData& rhythm) {
  // The bindings below must name every field of a feature, so a field added to one stops the build
  // here until it is compared too.
  std::vector<float> all;
  for (const auto& [time, strength] : rhythm.onsets.features)
    all.insert(all.end(), {time, strength});
  for (const auto& [time, bpm] : rhythm.beats.features) all.insert(all.end(), {time, bpm});
  for (const auto& [time, length, note] : rhythm.chroma.features)
    all.insert(all.end(), {time, length, static_cast<float>(note)});
  return all;
}

TEST(RhythmAnalysis, WhereNoScratchFileCanBeMadeTheSongIsReadAgainToTheSameResult) {
  Recording song(12);
  std::mt19937 random(3);
  std::normal_distribution<double> hiss(0, 0.02);
  song.Add(0, 12, [&](double) { return hiss(random); });
  for (int i = 0; i < 20; ++i)
    song.Pluck(0.5 + 0.55 * i, 196 + 49 * (i % 7), 0.05 + 0.02 * (i % 4));
  const std::vector<float> kept = Everything(song.Analyse());
  // Makes sure that the comparison below is not between two nearly empty lists.
  ASSERT_GT(kept.size(), 100u);

  const char* folder = std::getenv("TMPDIR");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string before = folder ? folder : "";
  setenv("TMPDIR", "/no/such/folder", 1);
  const std::vector<float> readAgain = Everything(song.Analyse());
  if (folder) {
    setenv("TMPDIR", before.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  // Exact equality on floats: reading the song again must repeat the same arithmetic, not just
  // come close.
  EXPECT_EQ(readAgain, kept);
}

TEST(RhythmAnalysis, StopsSoonAfterItIsCancelled) {
  AnalysisJob job;
  std::atomic<std::size_t> samplesRead = 0;
  // The first read cancels the job, so the analysis must notice it before a tenth of the million
  // samples has been asked for.
  const MonoSound sound{44'100, 1'000'000, [&](std::size_t, std::span<float> to) {
                          samplesRead += to.size();
                          job.Cancel();
                        }};
  EXPECT_THROW(AnalyseRhythm(sound, 3, job), AnalysisCancelled);
  EXPECT_LT(samplesRead, sound.length / 10);
}

}  // namespace
}  // namespace nutmeg::music
