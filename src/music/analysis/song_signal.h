#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "music/analysis/mono_sound.h"

struct kiss_fftr_state;

namespace nutmeg::engine {
class ScratchFile;
}

namespace nutmeg::music {

class AnalysisJob;

/// A stretch of a signal held in memory: its samples from `first` on. Samples past the end of the
/// signal read 0.
struct SignalPart {
  std::size_t first = 0;
  std::vector<float> samples;

  /// The held samples from `from` to `to`, which it must hold.
  std::span<const float> Between(std::size_t from, std::size_t to) const {
    return std::span(samples).subspan(from - first, to - from);
  }
};

/// Thins a sound out by a whole factor, after filtering away what the lower rate cannot hold. Each
/// thinned sample is made from the sound around it alone, so any stretch of the result can be made
/// by itself.
class Thinning {
 public:
  Thinning(int factor, std::size_t soundLength);

  int Factor() const { return factor; }
  /// Of the thinned sound.
  std::size_t Length() const { return length; }

  /// The stretch of the sound that thinned samples `from` to `to` are made from.
  std::pair<std::size_t, std::size_t> Needs(std::size_t from, std::size_t to) const;
  /// Thinned samples `from` to `to`, from `sound`, which holds what `Needs` says.
  SignalPart Thin(const SignalPart& sound, std::size_t from, std::size_t to) const;

 private:
  int factor;
  std::size_t length;
  std::vector<float> taps;
};

/// Mono sound as the detectors take it: at 32 kHz or more, and with its level known. It is not
/// held in memory: it is kept in a scratch file as it is first read, or where there is no room for
/// one, any stretch of it is decoded and thinned again when it is read.
class Signal {
 public:
  double rate = 0;  ///< Samples a second.
  float level = 0;  ///< The root of the mean square.

  /// Thins `sound` out by a whole factor when its rate allows, and reads it once through to
  /// measure its level and to keep it.
  static Signal From(const MonoSound& sound, AnalysisJob& job, float share);

  /// This signal thinned out in the same way, to no less than `lowest`, for a detector that
  /// needs only its lower part. The level stays that of the whole signal.
  Signal Thinned(double lowest) const;

  std::size_t Length() const { return thinning.Length(); }

  /// How many parts a pass over the signal reads, one after another or side by side: enough for a
  /// smooth progress and a prompt cancellation, and none so long that memory grows with the song.
  std::size_t PartCount() const;
  static constexpr double longestPart = 8;  ///< Seconds.

  /// The samples from `from` to `to`.
  SignalPart Read(std::size_t from, std::size_t to) const;
  /// The part of `Read` that is made from `part` of the signal that this was thinned from.
  std::pair<std::size_t, std::size_t> Needs(std::size_t from, std::size_t to) const;
  /// Samples `from` to `to` of this signal, from a part of the one it was thinned from.
  SignalPart ThinFrom(const SignalPart& part, std::size_t from, std::size_t to) const;

 private:
  Signal(MonoSound sound, int factor);

  /// What this is thinned from; null for the first.
  std::shared_ptr<const Signal> thinnedFrom;
  MonoSound sound;
  Thinning thinning;
  /// The samples, once they have been read; null without one.
  std::shared_ptr<const engine::ScratchFile> kept;
};

/// Magnitude spectra of Hann-windowed stretches of a signal. One for each thread.
class Spectrum {
 public:
  /// The window is the power of two of samples that is nearest to `seconds`.
  Spectrum(const Signal& signal, double seconds);

  double HertzPerBin() const { return rate / static_cast<double>(window.size()); }
  std::size_t BinCount() const { return magnitudes.size(); }

  /// The samples of the signal that the spectrum around `centre` reads.
  std::pair<std::size_t, std::size_t> Covered(std::size_t centre) const;

  /// The spectrum around sample `centre`, from `part`, which holds what `Covered` says. It is valid
  /// until the next call, and scaled by the signal's level, so the song's volume does not matter: a
  /// sine of that amplitude reads 1.
  std::span<const float> At(const SignalPart& part, std::size_t centre);

 private:
  double rate;
  std::size_t length;
  std::vector<float> window;
  std::vector<float> stretch;
  std::vector<float> bins;  ///< Real and imaginary parts in turn.
  std::vector<float> magnitudes;
  std::unique_ptr<kiss_fftr_state, void (*)(void*)> fft;
};

}  // namespace nutmeg::music
