#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace nutmeg::music {

class AnalysisJob;
struct MonoSound;

/// Mono sound as the detectors take it: at 32 kHz or more, and with its level known.
struct Signal {
  std::vector<float> samples;
  double rate = 0;  ///< Samples a second.
  float level = 0;  ///< The root of the mean square.

  /// Thins `sound` out by a whole factor when its rate allows, after filtering away what the lower
  /// rate cannot hold.
  static Signal From(const MonoSound& sound, AnalysisJob& job, float share);

  /// This signal thinned out in the same way, to no less than `lowest`, for a detector that
  /// needs only its lower part. The level stays that of the whole signal.
  Signal Thinned(double lowest, AnalysisJob& job, float share) const;
};

/// Magnitude spectra of Hann-windowed stretches of a signal. One for each thread.
class Spectrum {
 public:
  /// The window is the power of two of samples that is nearest to `seconds`.
  Spectrum(const Signal& signal, double seconds);

  double HertzPerBin() const { return signal.rate / static_cast<double>(window.size()); }
  std::size_t BinCount() const { return magnitudes.size(); }

  /// The spectrum around sample `centre`, valid until the next call. It is scaled by the signal's
  /// level, so the song's volume does not matter: a sine of that amplitude reads 1.
  std::span<const float> At(std::size_t centre);

 private:
  const Signal& signal;
  std::vector<float> window;
  std::vector<float> stretch;
  std::vector<float> bins;  ///< Real and imaginary parts in turn.
  std::vector<float> magnitudes;
  std::unique_ptr<kiss_fftr_state, void (*)(void*)> fft;
};

}  // namespace nutmeg::music
