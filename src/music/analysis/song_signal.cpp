#include "music/analysis/song_signal.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

#include "engine/io/files.h"
#include "music/analysis/analysis_job.h"

namespace nutmeg::music {
namespace {

/// Hats, cymbals and the snare's rattle reach up to about 16 kHz, and a soft stroke is heard only
/// there; the signal keeps them.
constexpr double lowestRate = 32'000;

/// The filter reaches this many output samples to each side.
constexpr std::size_t filterReach = 4;

/// The level is summed over blocks of a whole number of fours of samples, so that the sum comes out
/// as the one over the whole signal would, which adds up four products at a time.
constexpr std::size_t levelGroup = 4;

float Hann(double phase) {
  return static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
}

/// A windowed sinc. It is symmetric, so it delays nothing.
std::vector<float> LowPass(int factor) {
  const int reach = static_cast<int>(filterReach) * factor;
  std::vector<float> taps;
  for (int i = -reach; i < reach; ++i) {
    const double x = std::numbers::pi * i / factor;
    const double sinc = i == 0 ? 1 : std::sin(x) / x;
    taps.push_back(static_cast<float>(sinc / factor) * Hann((i + reach) / (2.0 * reach)));
  }
  return taps;
}

std::size_t NearestPowerOfTwo(double value) {
  return std::size_t{1} << std::lround(std::log2(std::max(value, 4.0)));
}

int FactorFor(int sampleRate, double lowest) {
  return std::max(1, static_cast<int>(sampleRate / lowest));
}

/// The samples of `sound` from `from` to `to`; 0 past its end.
SignalPart ReadSound(const MonoSound& sound, std::size_t from, std::size_t to) {
  SignalPart part{from, std::vector<float>(to - from)};
  if (from < sound.length) sound.read(from, part.samples);
  return part;
}

std::span<const std::uint8_t> BytesOf(const SignalPart& part) {
  return {reinterpret_cast<const std::uint8_t*>(part.samples.data()),
          part.samples.size() * sizeof(float)};
}

}  // namespace

Thinning::Thinning(int factor, std::size_t soundLength)
    : factor(factor), length(soundLength / factor) {
  if (factor > 1) taps = LowPass(factor);
}

std::pair<std::size_t, std::size_t> Thinning::Needs(std::size_t from, std::size_t to) const {
  if (factor == 1) return {from, to};
  return {(from - std::min(from, filterReach)) * factor, (to + filterReach) * factor};
}

SignalPart Thinning::Thin(const SignalPart& sound, std::size_t from, std::size_t to) const {
  SignalPart thinned{from, std::vector<float>(to - from)};
  const std::size_t made = std::min(to, std::max(from, length));
  if (factor == 1) {
    std::ranges::copy(sound.Between(from, made), thinned.samples.begin());
    return thinned;
  }
  const std::size_t reach = taps.size() / 2;
  for (std::size_t i = from; i < made; ++i) {
    // Near the start the filter reaches back only as far as there is sound.
    const std::size_t centre = i * factor;
    const std::size_t before = std::min(centre, reach);
    const std::span<const float> near = sound.Between(centre - before, centre + reach);
    thinned.samples[i - from] = std::transform_reduce(near.data(), near.data() + near.size(),
                                                      taps.data() + reach - before, 0.0f);
  }
  return thinned;
}

Signal::Signal(MonoSound sound, int factor)
    : rate(static_cast<double>(sound.sampleRate) / factor),
      sound(std::move(sound)),
      thinning(factor, this->sound.length) {}

Signal Signal::From(const MonoSound& sound, AnalysisJob& job, float share) {
  Signal signal(sound, FactorFor(sound.sampleRate, lowestRate));
  const std::size_t length = signal.Length();
  std::shared_ptr<const engine::ScratchFile> keep =
      engine::ScratchFile::Open(static_cast<std::int64_t>(length * sizeof(float)));
  const std::size_t blocks = signal.PartCount();
  const auto border = [&](std::size_t block) {
    return block == blocks ? length : length * block / blocks / levelGroup * levelGroup;
  };
  // The level is summed block after block. When the blocks are kept in the file, they are all read
  // side by side first; else in turns of one for each worker, each turn summed once it is read.
  const std::size_t turn = keep ? blocks : AnalysisJob::WorkerCount();
  std::vector<SignalPart> held(keep ? 0 : turn);
  double energy = 0;
  for (std::size_t first = 0; first < blocks; first += turn) {
    const std::size_t count = std::min(turn, blocks - first);
    job.ForSlices(count, count, share * count / blocks, [&](std::size_t from, std::size_t to) {
      for (std::size_t block = from; block < to; ++block) {
        SignalPart part = signal.Read(border(first + block), border(first + block + 1));
        if (keep) {
          keep->Write(static_cast<std::int64_t>(part.first * sizeof(float)), BytesOf(part));
        } else {
          held[block] = std::move(part);
        }
      }
    });
    signal.kept = keep;  // From here on it is read from the file.
    for (std::size_t block = first; block < first + count; ++block) {
      const SignalPart part =
          keep ? signal.Read(border(block), border(block + 1)) : std::move(held[block - first]);
      energy = std::transform_reduce(part.samples.begin(), part.samples.end(), part.samples.begin(),
                                     energy);
    }
  }
  if (energy > 0) signal.level = static_cast<float>(std::sqrt(energy / length));
  return signal;
}

Signal Signal::Thinned(double lowest) const {
  const int sampleRate = static_cast<int>(std::lround(rate));
  Signal thinned({sampleRate, Length(), {}}, FactorFor(sampleRate, lowest));
  thinned.thinnedFrom = std::make_shared<const Signal>(*this);
  thinned.level = level;
  return thinned;
}

std::size_t Signal::PartCount() const {
  const auto longest = static_cast<std::size_t>(longestPart * rate);
  return std::max(AnalysisJob::fewestSlices, (Length() + longest - 1) / longest);
}

std::pair<std::size_t, std::size_t> Signal::Needs(std::size_t from, std::size_t to) const {
  return thinning.Needs(from, to);
}

SignalPart Signal::ThinFrom(const SignalPart& part, std::size_t from, std::size_t to) const {
  return thinning.Thin(part, from, to);
}

SignalPart Signal::Read(std::size_t from, std::size_t to) const {
  if (kept) {
    SignalPart part{from, std::vector<float>(to - from)};
    const std::size_t held = std::min(to, std::max(from, Length())) - from;
    kept->Read(static_cast<std::int64_t>(from * sizeof(float)),
               {reinterpret_cast<std::uint8_t*>(part.samples.data()), held * sizeof(float)});
    return part;
  }
  const auto [first, last] = Needs(from, to);
  return ThinFrom(thinnedFrom ? thinnedFrom->Read(first, last) : ReadSound(sound, first, last),
                  from, to);
}

Spectrum::Spectrum(const Signal& signal, double seconds)
    : rate(signal.rate),
      length(signal.Length()),
      window(NearestPowerOfTwo(seconds * signal.rate)),
      stretch(window.size()),
      bins(window.size() + 2),
      magnitudes(window.size() / 2),
      fft(kiss_fftr_alloc(static_cast<int>(window.size()), 0, nullptr, nullptr), std::free) {
  const double size = static_cast<double>(window.size());
  const float scale = static_cast<float>(4 / (size * signal.level));
  for (std::size_t i = 0; i < window.size(); ++i) window[i] = scale * Hann(i / size);
}

std::pair<std::size_t, std::size_t> Spectrum::Covered(std::size_t centre) const {
  const std::size_t before = std::min(centre, window.size() / 2);
  return {std::min(centre - before, length), std::min(centre + window.size() / 2, length)};
}

std::span<const float> Spectrum::At(const SignalPart& part, std::size_t centre) {
  const auto [from, to] = Covered(centre);
  const std::span<const float> covered = part.Between(from, to);
  const std::size_t first = window.size() / 2 - std::min(centre, window.size() / 2);
  if (covered.size() < window.size()) std::ranges::fill(stretch, 0.0f);
  std::transform(covered.data(), covered.data() + covered.size(), window.data() + first,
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
