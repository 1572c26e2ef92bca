#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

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
    std::vector<float> samples(seconds * sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.8 * std::sin(2 * std::numbers::pi * 220 * i / sampleRate);
    }
    return samples;
  }

  /// A mono, 16-bit file.
  static Bytes Wav(const std::vector<float>& samples) {
    Bytes file;
    const auto text = [&](std::string_view tag) {
      file.insert(file.end(), tag.begin(), tag.end());
    };
    const auto number = [&](std::int64_t value, int size) {
      for (int i = 0; i < size; ++i) file.push_back(value >> 8 * i);
    };
    text("RIFF");
    number(36 + 2 * samples.size(), 4);
    text("WAVEfmt ");
    for (const int field : {16, 1 << 16 | 1, sampleRate, 2 * sampleRate, 16 << 16 | 2})
      number(field, 4);
    text("data");
    number(2 * samples.size(), 4);
    for (const float sample : samples) number(std::lround(sample * 32767), 2);
    return file;
  }

  static AudioClipPtr Clip(const std::string& name, const std::vector<float>& samples) {
    AudioClipPtr clip = AudioClip::FromBytes(Wav(samples));
    clip->name = name;
    return clip;
  }

  host::TemporaryFolder assets;
};

}  // namespace nutmeg::music
