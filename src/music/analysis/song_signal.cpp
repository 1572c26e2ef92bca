#include "music/analysis/song_signal.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

#include "music/analysis/analysis_job.h"
#include "music/analysis/mono_sound.h"

namespace nutmeg::music {
namespace {

/// Hats, cymbals and the snare's rattle reach up to about 16 kHz, and a soft stroke is heard only
/// there; the signal keeps them.
constexpr double lowestRate = 32'000;

/// The filter reaches this many output samples to each side.
constexpr int filterReach = 4;

float Hann(double phase) {
  return static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
}

/// A windowed sinc. It is symmetric, so it delays nothing.
std::vector<float> LowPass(int factor) {
  const int reach = filterReach * factor;
  std::vector<float> taps;
  for (int i = -reach; i < reach; ++i) {
    const double x = std::numbers::pi * i / factor;
    const double sinc = i == 0 ? 1 : std::sin(x) / x;
    taps.push_back(static_cast<float>(sinc / factor) * Hann((i + reach) / (2.0 * reach)));
  }
  return taps;
}

/// The part of `samples` that a window of `size` around `centre` covers, and where in the window
/// that part begins.
std::pair<std::span<const float>, std::size_t> Covered(std::span<const float> samples,
                                                       std::size_t centre, std::size_t size) {
  const std::size_t before = std::min(centre, size / 2);
  const std::size_t from = std::min(centre - before, samples.size());
  const std::size_t to = std::min(centre + size / 2, samples.size());
  return {samples.subspan(from, to - from), size / 2 - before};
}

std::size_t NearestPowerOfTwo(double value) {
  return std::size_t{1} << std::lround(std::log2(std::max(value, 4.0)));
}

/// `sound` at a whole fraction of its rate, no less than `lowest`, with its level.
Signal Thin(const MonoSound& sound, double lowest, AnalysisJob& job, float share) {
  const int factor = std::max(1, static_cast<int>(sound.sampleRate / lowest));
  const std::vector<float> taps = LowPass(factor);

  Signal signal{std::vector<float>(sound.length / factor),
                static_cast<double>(sound.sampleRate) / factor};
  job.ForSlices(signal.samples.size(), share, [&](std::size_t from, std::size_t to) {
    if (factor == 1) return sound.read(from, std::span(signal.samples).subspan(from, to - from));
    // Only a slice is ever held at the full rate, with the filter's reach to each side.
    const std::size_t leadIn = std::min<std::size_t>(from, filterReach);
    std::vector<float> slice((leadIn + to - from + filterReach) * factor);
    sound.read((from - leadIn) * factor, slice);
    for (std::size_t i = from; i < to; ++i) {
      const auto [part, firstTap] = Covered(slice, (leadIn + i - from) * factor, taps.size());
      signal.samples[i] = std::transform_reduce(part.data(), part.data() + part.size(),
                                                taps.data() + firstTap, 0.0f);
    }
  });

  const auto& samples = signal.samples;
  const double energy = std::transform_reduce(samples.begin(), samples.end(), samples.begin(), 0.0);
  if (energy > 0) signal.level = static_cast<float>(std::sqrt(energy / samples.size()));
  return signal;
}

}  // namespace

Signal Signal::From(const MonoSound& sound, AnalysisJob& job, float share) {
  return Thin(sound, lowestRate, job, share);
}

Signal Signal::Thinned(double lowest, AnalysisJob& job, float share) const {
  Signal thinned =
      Thin(MonoSound::Of(samples, static_cast<int>(std::lround(rate))), lowest, job, share);
  thinned.level = level;
  return thinned;
}

Spectrum::Spectrum(const Signal& signal, double seconds)
    : signal(signal),
      window(NearestPowerOfTwo(seconds * signal.rate)),
      stretch(window.size()),
      bins(window.size() + 2),
      magnitudes(window.size() / 2),
      fft(kiss_fftr_alloc(static_cast<int>(window.size()), 0, nullptr, nullptr), std::free) {
  const double size = static_cast<double>(window.size());
  const float scale = static_cast<float>(4 / (size * signal.level));
  for (std::size_t i = 0; i < window.size(); ++i) window[i] = scale * Hann(i / size);
}

std::span<const float> Spectrum::At(std::size_t centre) {
  const auto [part, first] = Covered(signal.samples, centre, window.size());
  if (part.size() < window.size()) std::ranges::fill(stretch, 0.0f);
  std::transform(part.data(), part.data() + part.size(), window.data() + first,
                 stretch.data() + first, std::multiplies{});

  kiss_fftr(fft.get(), stretch.data(), reinterpret_cast<kiss_fft_cpx*>(bins.data()));
  const float* bin = bins.data();
  for (float& magnitude : magnitudes) {
    magnitude = std::sqrt(bin[0] * bin[0] + bin[1] * bin[1]);
    bin += 2;
  }
  return magnitudes;
}

}  // namespace nutmeg::music
