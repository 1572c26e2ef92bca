/*
 * Weights samples with a window and turns them into magnitudes with a real transform from KISS
 * FFT. `Prepare` comes first and returns the buffer to fill, building tables and plan anew only
 * when size or window changes. `Measure` weights that buffer in place, so it has to be filled
 * again before each call.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace nutmeg::engine {
namespace {

/// Each window is divided by its mean, so that all give a steady tone the same magnitude.
double Weight(SpectrumWindow window, double angle) {
  switch (window) {
    case SpectrumWindow::Hanning:
      return 1 - std::cos(angle);
    case SpectrumWindow::Blackman:
      return (0.42 - 0.5 * std::cos(angle) + 0.08 * std::cos(2 * angle)) / 0.42;
    case SpectrumWindow::Rectangular:
      break;
  }
  return 1;
}

}  // namespace

std::span<float> Spectrum::Prepare(std::size_t bins, SpectrumWindow window) {
  const int count = static_cast<int>(2 * bins);
  if (std::ssize(samples) == count && window == shape) return samples;
  shape = window;
  samples.resize(count);
  weights.resize(count);
  // The transform gives `count / 2 + 1` complex values: 1024 bins take 2048 samples and 2050
  // floats.
  transformed.resize(count + 2);
  for (int i = 0; i < count; ++i) {
    weights[i] = static_cast<float>(Weight(window, 2 * std::numbers::pi * i / count));
  }
  plan = {kiss_fftr_alloc(count, 0, nullptr, nullptr), std::free};
  return samples;
}

void Spectrum::Measure(std::span<float> bins, float volume) {
  const float* weight = weights.data();
  for (float& sample : samples) sample *= *weight++;
  auto* result = reinterpret_cast<kiss_fft_cpx*>(transformed.data());
  kiss_fftr(plan.get(), samples.data(), result);
  // A sine of amplitude 1 that falls on a bin sums to `count / 2`, which is the number of bins, so
  // at volume 1 it comes out as `fullScale`.
  const float scale = fullScale * volume / static_cast<float>(bins.size());
  for (float& bin : bins) {
    bin = scale * std::sqrt(result->r * result->r + result->i * result->i);
    ++result;
  }
}

}  // namespace nutmeg::engine
