/*
 * Computes sounds in memory, so that tests need no audio files. The tone and pluck makers fill a
 * list of float samples and pass it to the first `WavOf`, which writes the header and the 16-bit
 * data. `ClipOf` loads such a file as a clip, and `Mp3Of` has the program lame encode one in a
 * temporary folder.
 */
#include "support/test_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

#include "engine/io/files.h"
#include "host/common/temporary_folder.h"

namespace nutmeg::test {

Bytes WavOf(std::span<const float> samples, int sampleRate, int channels) {
  Bytes wav;
  const auto text = [&](std::string_view tag) { wav.insert(wav.end(), tag.begin(), tag.end()); };
  const auto number = [&](std::int64_t value, int bytes) {
    // Lowest byte first, as WAV wants it. Negative samples come out in two's complement: -2 in two
    // bytes is FE FF.
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  text("RIFF");
  // The size of all that follows this field: 36 bytes of header and 2 per sample, so 236 for 100
  // samples. Samples are counted over all channels.
  number(36 + 2 * std::ssize(samples), 4);
  text("WAVEfmt ");
  number(16, 4);
  number(1, 2);
  number(channels, 2);
  number(sampleRate, 4);
  // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
  number(sampleRate * channels * 2, 4);
  number(channels * 2, 2);
  number(16, 2);
  text("data");
  number(2 * std::ssize(samples), 4);
  // Clamping keeps loud sums from wrapping round to the other sign; the factor 32767 is the
  // largest value that fits.
  for (const float sample : samples) number(std::lround(std::clamp(sample, -1.f, 1.f) * 32767), 2);
  return wav;
}

Bytes WavOf(const Tone& tone) {
  const auto count = std::llround(static_cast<double>(tone.seconds) * tone.sampleRate);
  std::vector<float> samples;
  for (std::int64_t i = 0; i < count; ++i) {
    const double turns = static_cast<double>(i) * tone.hertz / tone.sampleRate;
    const auto sample = static_cast<float>(tone.level * std::sin(2 * std::numbers::pi * turns));
    // Each channel gets the same sample, which interleaves them.
    for (int channel = 0; channel < tone.channels; ++channel) samples.push_back(sample);
  }
  return WavOf(samples, tone.sampleRate, tone.channels);
}

AudioClipPtr ClipOf(const Tone& tone) { return AudioClip::FromBytes(WavOf(tone)); }

Bytes PluckedWav(float seconds, int strokes, float from, float to) {
  constexpr int rate = 44100;
  constexpr double hertz = 440, level = 0.5, decay = 30;
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (int stroke = 0; stroke < strokes; ++stroke) {
    // Both ends are included: 3 strokes from 1 to 2 fall at 1, 1.5 and 2 seconds. A single stroke
    // would divide by zero, so it takes `from`.
    const float at = strokes > 1 ? from + (to - from) * stroke / (strokes - 1) : from;
    const auto start = static_cast<std::size_t>(at * rate);
    // A pluck lasts an eighth of a second, by which time the decay has brought it down to about 2
    // percent. One near the end is cut off there.
    for (std::size_t i = 0; i < rate / 8 && start + i < samples.size(); ++i) {
      const double time = static_cast<double>(i) / rate;
      // Added, not assigned, so plucks that overlap sound together.
      samples[start + i] += static_cast<float>(
          level * std::sin(2 * std::numbers::pi * hertz * time) * std::exp(-decay * time));
    }
  }
  return WavOf(samples, rate);
}

Bytes Mp3Of(const Bytes& wav, const std::string& options) {
  const host::TemporaryFolder folder;
  Files::Write(folder / "in.wav", wav);
  const std::string command =
      "cd '" + folder.Path() + "' && lame --quiet " + options + " in.wav out.mp3";
  // Needs lame on the path; without it, or with options it refuses, the test gets an exception
  // that shows the command.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
  return Files::Read(folder / "out.mp3").value();
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace nutmeg::test
