/*
 * Measures two costs of sound: mixing a song with ten effects over many frames, and starting a
 * long song from its file. Both benchmarks step the game host by hand and compare thread time with
 * a target. The second first writes its own long MP3, joined from copies of a built-in song, and
 * reports an error if that song does not play.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "host/desktop/sound_device.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

/// Decoding, mixing and a spectrum each frame, with an effect started whenever one ends.
void MixASongAndTenEffects(benchmark::State& state) {
  EmptyGame game;
  auto& music = Scene::Root().Add<AudioSource>();
  music.SetClip(LoadAudioClip("tracks/can_can"));
  music.loop = true;
  music.Play();
  std::vector<AudioSource*> players(10);
  for (auto& player : players) player = &Scene::Root().Add<AudioSource>();
  const AudioClipPtr effect = LoadAudioClip("Sounds/sfx_crowd_cheer");
  std::vector<float> bins(2048);

  const double start = ThreadSeconds();
  for (auto _ : state) {
    for (AudioSource* player : players) {
      // A player is started again only once it is silent, so at most ten effects sound at a time.
      if (!player->IsPlaying()) player->PlayOneShot(effect);
    }
    game.host.Step(frameTime);
    music.GetSpectrum(bins, SpectrumWindow::Blackman);
  }
  const double played = static_cast<double>(state.iterations()) * frameTime;
  // Thread time as a share of the time played: 0.6 s of work for 120 s of frames gives 0.5 %.
  Report(state, "share of a core (%)", 100 * (ThreadSeconds() - start) / played, 1);
  Report(state, "device buffer (ms)", 1000 * host::SoundDevice::latency, 12);
}
BENCHMARK(MixASongAndTenEffects)->Iterations(7200);

/// At least that long: a built-in song over and over, without the header that tells its length.
Bytes LongMp3(const std::string& assets, float seconds) {
  constexpr int headerBytes = 1000;
  const Bytes song = Files::Read(assets + "/tracks/can_can.mp3").value();
  const std::uint8_t frameStart[] = {0xff, 0xfb};
  const auto firstFrame =
      std::search(song.begin() + headerBytes, song.end(), frameStart, frameStart + 2);
  Bytes joined;
  const float length = AudioClip::FromBytes(song)->Length();
  // Whole copies are joined until the length is reached: with a song of 100 s, 240 s takes three.
  // The song's length must be above zero, or the loop would not end.
  for (float done = 0; done < seconds; done += length)
    joined.insert(joined.end(), firstFrame, song.end());
  return joined;
}

/// From the file to the first frame of sound, three minutes in.
void StartAFourMinuteSong(benchmark::State& state) {
  EmptyGame game;
  const std::string path = game.dataFolder / "song.mp3";
  Files::Write(path, LongMp3(game.host.folders.assets, 240));
  auto& music = Scene::Root().Add<AudioSource>();

  const double start = ThreadSeconds();
  for (auto _ : state) {
    music.SetClip(AudioClip::FromFile(path));
    music.SetPosition(180);
    music.Play();
    game.host.Step(frameTime);
  }
  if (!music.IsPlaying() || music.Clip()->Length() < 240) state.SkipWithError("It does not play");
  Report(state, "until it plays (s)",
         (ThreadSeconds() - start) / static_cast<double>(state.iterations()), 0.3);
  Report(state, "resident memory (MB)", ResidentMegabytes(), 120);
}
BENCHMARK(StartAFourMinuteSong)->Iterations(10);

}  // namespace
}  // namespace nutmeg::bench
