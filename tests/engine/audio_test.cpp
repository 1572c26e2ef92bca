/*
 * Plays sounds through whole engine steps and measures what the host received in each one. The
 * fixture's single source plays the clips, and its listening helper gathers the left channel frame
 * by frame. Most tests then reduce the samples to one figure, such as the distance from a known
 * sine wave, the peak or the largest jump. Counts of frames assume steps of a sixtieth of a second
 * unless a test sets its own.
 */
#include <filesystem>
#include <numbers>

#include "engine/app/dispatcher.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/spectrum.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/test_sounds.h"

namespace nutmeg::test {
namespace {

using Samples = std::vector<float>;

Samples MonoOf(const AudioClip& clip, std::int64_t first = 0) {
  Samples all;
  clip.ReadMono(first, [&](std::span<const float> block) {
    all.insert(all.end(), block.begin(), block.end());
    return true;
  });
  return all;
}

/// The largest difference from a sine wave that starts at 0.
float DistanceFromSine(std::span<const float> samples, double hertz, float level, int rate) {
  float distance = 0;
  // The first and last 100 samples are left out, so 200 samples or fewer give 0. Adding to i,
  // instead of subtracting from the unsigned size, keeps short input from wrapping around.
  for (std::size_t i = 100; i + 100 < samples.size(); ++i) {
    const double expected = level * std::sin(2 * std::numbers::pi * hertz * i / rate);
    distance = std::max<float>(distance, std::abs(samples[i] - expected));
  }
  return distance;
}

// A click shows as a large step between neighbouring samples, however quiet the sound is.
float LargestJump(const Samples& samples) {
  float jump = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
  }
  return jump;
}

class AudioTest : public EngineTest {
 protected:
  /// The left channel during that many frames.
  Samples Listen(int frames) {
    Samples left;
    for (int i = 0; i < frames; ++i) {
      Step();
      // Left and right samples alternate, so every second one is taken. The host's sound is that
      // of the latest step only and must be gathered before the next.
      for (std::size_t j = 0; j < host.Sound().size(); j += 2) left.push_back(host.Sound()[j]);
    }
    return left;
  }

  void Play(AudioClipPtr clip) {
    source.SetClip(std::move(clip));
    source.Play();
  }

  AudioSource& source = Make<AudioSource>();
};

TEST_F(AudioTest, EveryKindOfFilePlaysInTuneFromItsFirstSample) {
  struct Case {
    int rate, channels;
    const char* mp3Options;
  };
  for (const Case& file : {Case{44100, 1, nullptr},
                           {8000, 1, nullptr},
                           {48000, 2, nullptr},
                           {44100, 2, "-b 128"},
                           {48000, 2, "-V 2"},
                           {8000, 1, "-b 64 --resample 8"},
                           {22050, 1, "-V 0 --tt Title --pad-id3v2-size 100000"}}) {
    SCOPED_TRACE(testing::Message() << file.rate << (file.mp3Options ? file.mp3Options : "WAV"));
    const Bytes wav = WavOf({.seconds = 1, .sampleRate = file.rate, .channels = file.channels});
    const auto clip = AudioClip::FromBytes(file.mp3Options ? Mp3Of(wav, file.mp3Options) : wav);
    ASSERT_TRUE(clip);
    // The clip lasts one second, so its length in samples equals its rate, whatever the channels.
    // For an MP3 this means that the padding an encoder adds is not counted.
    EXPECT_EQ(clip->Samples(), file.rate);
    EXPECT_EQ(clip->Channels(), file.channels);
    EXPECT_LT(DistanceFromSine(MonoOf(*clip), 440, 0.5f, file.rate), 0.05f);

    Play(clip);
    // 59 frames end just before the one-second clip does, and the two steps below carry it past
    // its end. The wave is now compared at the output rate, so this covers resampling too.
    EXPECT_LT(DistanceFromSine(Listen(59), 440, 0.5f, outputRate), file.mp3Options ? 0.05 : 0.002);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Listen(2)), 0);
  }
}

TEST_F(AudioTest, WhatIsNotAudioGivesNoClipAndDamagedFilesDoNoHarm) {
  const Bytes wav = WavOf({.seconds = 0.5f}), mp3 = Mp3Of(wav);
  RandomStream chance(7);
  Bytes noise(200'000);
  for (auto& byte : noise) byte = static_cast<std::uint8_t>(chance.Next());
  // In turn: nothing, random bytes, a WAV header without samples, and the first 300 bytes of an
  // MP3.
  for (const Bytes& bytes : {Bytes(), noise, Bytes(wav.begin(), wav.begin() + 44),
                             Bytes(mp3.begin(), mp3.begin() + 300)}) {
    EXPECT_FALSE(AudioClip::FromBytes(bytes));
  }
  EXPECT_FALSE(AudioClip::FromFile(dataFolder.Path()));

  for (const Bytes& whole : {wav, mp3}) {
    const auto half = AudioClip::FromBytes({whole.begin(), whole.begin() + whole.size() / 2});
    EXPECT_NEAR(half->Length(), 0.25f, 0.08f);
    for (int round = 0; round < 100; ++round) {
      Bytes damaged = whole;
      // Odd rounds damage the start, where a WAV keeps its header, and even ones spread the damage
      // over about 2000 bytes. Where no clip comes of it, the source is handed null.
      for (int i = 0; i < 3; ++i) damaged[chance.Range(0, round % 2 ? 48 : 2000)] = chance.Next();
      Play(AudioClip::FromBytes(damaged));
      EXPECT_LE(Peak(Listen(3)), 1);
    }
  }
}

TEST_F(AudioTest, SeekingInASongGivesTheSamplesThatPlayingThroughDoes) {
  const auto song = LoadAudioClip("tracks/can_can");
  const Samples whole = MonoOf(*song);
  ASSERT_EQ(std::ssize(whole), song->Samples());
  // Reading from here makes the decoder start deep inside the song, and the result must match the
  // end of a full read.
  const std::int64_t first = song->Samples() - 100'003;
  const Samples tail = MonoOf(*song, first);
  for (std::size_t i = 0; i < tail.size(); ++i) ASSERT_NEAR(tail[i], whole[first + i], 1e-3) << i;

  source.SetClip(song);
  source.SetPosition(30);
  source.Play();
  Step(60);
  const std::span<const float> sound = host.Sound();
  // Playing from 30 s for 60 steps ends at 31 s. The last step's sound holds size / 2 stereo
  // frames, so it began that many samples before 31 s.
  for (std::size_t i = 0, at = 31 * outputRate - sound.size() / 2; i < sound.size(); i += 2) {
    // The mean of both channels is compared, since the whole song was read as mono.
    ASSERT_NEAR((sound[i] + sound[i + 1]) / 2, whole[at++], 1e-3) << i;
  }
}

TEST_F(AudioTest, AHugeFilePlaysAfterItIsDeleted) {
  Bytes wav = WavOf(Tone());
  std::fill_n(wav.begin() + 40, 4, 0xff);  // The length of the data: as much as there is.
  const std::string path = dataFolder / "huge.wav";
  Files::Write(path, wav);
  // Two bytes a sample, 44,100 samples a second and 36,000 seconds make about 3.2 GB, more than a
  // signed 32-bit number holds, hence the 2ll. The added part reads as silence.
  std::filesystem::resize_file(path, 44 + 2ll * 44100 * 36'000);
  Play(AudioClip::FromFile(path));
  // The file goes while its clip plays, so the clip must not need the path again.
  Files::Remove(path);
  EXPECT_EQ(source.Clip()->Length(), 36'000);
  EXPECT_LT(DistanceFromSine(Listen(50), 440, 0.5f, outputRate), 0.001f);
}

TEST_F(AudioTest, BuiltInSoundsLoadByName) {
  EXPECT_EQ(LoadAudioClip("Sounds/sfx_click")->name, "sfx_click");
  EXPECT_EQ(LoadAudioClip("Sounds/sfx_click"), LoadAudioClip("Sounds/sfx_click"));
  // A path that climbs out of its folder gives nothing, even if it would lead back to a sound.
  EXPECT_FALSE(LoadAudioClip("../assets/Sounds/sfx_click"));

  const AudioClipLoad song("tracks/can_can"), missing("tracks/none");
  // Neither load is done before a step has run. A missing file also ends as done, only without a
  // clip.
  EXPECT_FALSE(song.IsDone() || missing.IsDone());
  Step();
  ASSERT_TRUE(song.IsDone() && missing.IsDone());
  EXPECT_EQ(song.Clip()->name, "can_can");
  EXPECT_FALSE(missing.Clip());
}

TEST_F(AudioTest, PitchVolumeAndLoopShapeTheSoundWhateverTheTimeScale) {
  Time::SetScale(0);
  source.pitch = 1.5f;
  source.volume = 0.5f;
  source.loop = true;
  Play(ClipOf({.seconds = 0.25f}));
  // 440 Hz at pitch 1.5 is 660 Hz, and level 0.5 at volume 0.5 is 0.25. A quarter second holds 110
  // whole waves, so the loop joins smoothly.
  EXPECT_LT(DistanceFromSine(Listen(63), 660, 0.25f, outputRate), 0.002f);
  // 63 frames are 1.05 s, which at pitch 1.5 play 1.575 s of the clip: six loops of 0.25 s and
  // 0.075 s more.
  EXPECT_NEAR(source.Position(), 0.075f, 1e-4);

  source.loop = false;
  // The remaining 0.175 s take seven frames at this pitch, so eight pass the end.
  Step(8);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioTest, NoChangeClicks) {
  Play(ClipOf({.seconds = 5, .hertz = 47, .level = 0.8f}));
  // The order matters: most changes are undone by a later one so that the sound goes on, and the
  // last one must end it in silence.
  const std::vector<Action> changes = {[&] { source.volume = 0.1f; },
                                       [&] { source.volume = 1; },
                                       [&] { source.Pause(); },
                                       [&] { source.UnPause(); },
                                       [&] { source.SetPosition(2.0053f); },
                                       [&] { source.pitch = 0.5f; },
                                       [&] { app->SetBackground(true); },
                                       [&] { app->SetBackground(false); },
                                       [&] { frameTime = 0.5f; },
                                       [&] { frameTime = 1.f / 60; },
                                       [&] { source.SetEnabled(false); }};
  Samples heard = Listen(4);
  for (const Action& change : changes) {
    change();
    for (const float sample : Listen(4)) heard.push_back(sample);
  }
  EXPECT_GT(Peak(heard), 0.79f);
  // The tone itself moves by about 0.005 between samples at 44,100 a second, so the limit leaves
  // room for short fades but not for a sudden cut.
  EXPECT_LT(LargestJump(heard), 0.02f);
  EXPECT_EQ(heard.back(), 0);
}

TEST_F(AudioTest, OneShotsAddUpWithoutClippingAndKeepTheSourceBusy) {
  const auto clip = ClipOf({.seconds = 0.5f});
  source.PlayOneShot(clip, 0.2f);
  source.PlayOneShot(clip, 0.4f);
  // The volumes add up to 0.6, and the clip's level of 0.5 makes that 0.3.
  EXPECT_LT(DistanceFromSine(Listen(29), 440, 0.3f, outputRate), 0.001f);
  EXPECT_TRUE(source.IsPlaying());
  Step(2);
  EXPECT_FALSE(source.IsPlaying());

  for (int i = 0; i < 10; ++i) source.PlayOneShot(clip);
  // Ten shots together would exceed full scale. The result must still be a sine just below 1, so
  // the mix is turned down as a whole instead of having its peaks cut off.
  EXPECT_LT(DistanceFromSine(Listen(29), 440, 0.98f, outputRate), 0.05f);
}

/// Keeps a clock in its update, as a run does, and pauses it with the music before or after that.
struct Runner : Component {
  // Clock and music change in the same call, so neither gains a frame on the other.
  void Toggle() {
    running = !running;
    running ? music->UnPause() : music->Pause();
  }
  void OnUpdate() override { clock += running ? Time::Delta() : 0; }
  void OnLateUpdate() override {
    // The request is cleared as it is read, so it toggles once. By now this frame's time is
    // already on the clock.
    if (std::exchange(toggleLate, false)) Toggle();
  }

  Ref<AudioSource> music;
  double clock = 0;
  bool running = true, toggleLate = false;
};

TEST_F(AudioTest, TheMusicKeepsToAClockOfFrameTimesThroughPausesAndStalls) {
  auto& runner = Make<Runner>([&](Runner& made) { made.music = source; });
  Play(LoadAudioClip("tracks/can_can"));
  RandomStream chance(3);
  for (int round = 0; round < 40; ++round) {
    // This pauses both after an update, and the posted call below resumes them, so each round
    // starts and ends running.
    runner.toggleLate = true;
    Step(3);
    Dispatcher::Post(runner, [&] { runner.Toggle(); });
    for (int i = 0; i < 10; ++i) host.Step(chance.Range(0.005f, 0.04f));

    app->SetBackground(true);
    Step();
    EXPECT_EQ(Peak(Listen(5)), 0);
    app->SetBackground(false);
    host.Step(0.5f);
    // These are outputRate / 2 values, or a quarter second of stereo. The music must fall silent
    // within the first half of the long frame and not run ahead of the clock.
    EXPECT_EQ(Peak(host.Sound().last(outputRate / 2)), 0);
    Step(2);
    // The clock is never reset, so even a small error in each round would add up over the 40.
    ASSERT_NEAR(source.Position(), runner.clock, 0.001);
    ASSERT_NEAR(source.HeardPosition(), runner.clock, 0.001);
  }
  EXPECT_GT(Peak(Listen(10)), 0.05f);
}

TEST_F(AudioTest, TheSpectrumShowsATonesBinAndLoudness) {
  // The 2048 bins divide the range from 0 to half the output rate, so the tone below lies exactly
  // on bin 100.
  const float binWidth = outputRate / 2.f / 2048;
  source.volume = 0.5f;
  Play(ClipOf({.hertz = 100 * binWidth, .sampleRate = 32000}));
  Step(20);
  Samples bins(2048);
  source.GetSpectrum(bins, SpectrumWindow::Blackman);
  EXPECT_NEAR(bins[100], 0.25f * Spectrum::fullScale, 0.01f);
  // The window spreads a tone over its neighbours, so bins 97 to 103 are left out of both checks.
  EXPECT_LT(Peak(std::span(bins).first(97)), 0.001f);
  EXPECT_LT(Peak(std::span(bins).subspan(104)), 0.001f);

  source.Pause();
  // No step has run since the pause, yet the old values must be overwritten with zeros.
  source.GetSpectrum(bins, SpectrumWindow::Blackman);
  EXPECT_EQ(Peak(bins), 0);
}

}  // namespace
}  // namespace nutmeg::test
