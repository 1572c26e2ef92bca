/*
 * Builds the setting the music tests share: an engine whose asset folder is a temporary one, plus
 * sound made on the spot. Samples from Tone pass through Wav into Clip, which decodes them again,
 * so tests need no recorded audio.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/test_sounds.h"

namespace nutmeg::music {

/// An engine whose built-in resources are only those that the test writes.
class MusicTest : public test::EngineTest {
 protected:
  static constexpr int sampleRate = 8000;

  MusicTest() { host.folders.assets = assets.Path(); }

  void WriteAsset(const std::string& name, const Bytes& bytes) {
    Files::Write(assets / name, bytes);
  }

  static std::vector<float> Tone(float seconds) {
    // The product is cut to a whole count: 0.5 seconds at 8000 gives 4000 samples.
    std::vector<float> samples(seconds * sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.8 * std::sin(2 * std::numbers::pi * 220 * i / sampleRate);
    }
    return samples;
  }

  static Bytes Wav(const std::vector<float>& samples) { return test::WavOf(samples, sampleRate); }

  static AudioClipPtr Clip(const std::string& name, const std::vector<float>& samples) {
    AudioClipPtr clip = AudioClip::FromBytes(Wav(samples));
    clip->name = name;
    return clip;
  }

  host::TemporaryFolder assets;
};

}  // namespace nutmeg::music
