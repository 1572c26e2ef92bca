/*
 * Turns a signal into one flux value a frame, with the rise in each region of the spectrum beside
 * it. `Novelty::Of` makes a blank result and, for each slice of frames, asks the meter what it
 * needs, reads that part and measures it. `Measure` sends spectra through the filter bank into a
 * `FluxMeter`, which compares each frame with the ones before. Slices share the constant bank but
 * have their own spectrum and flux meter, and they write to separate frames of the result.
 */
#include "music/analysis/novelty.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "music/analysis/analysis_job.h"
#include "music/analysis/song_signal.h"

namespace nutmeg::music {
namespace {

constexpr double wantedFrameRate = 100;
constexpr double windowSeconds = 0.046;

constexpr double lowestHertz = 40;
constexpr double highestHertz = 16000;
constexpr double bandsPerOctave = 36;

/// A band counts by its ratio to what was before once it is louder than 1 / compression.
constexpr float compression = 100;

/// A frame is compared with these frames before it.
constexpr int nearestLag = 1;
// Also how many frames `Needs` and `Measure` go back before a run, so that a frame's flux does not
// depend on where the song was cut.
constexpr int farthestLag = 2;

/// How far the bands next to it count as what a band was before.
constexpr float neighbourWeight = 0.8f;

}  // namespace

/// Overlapping triangular filters, evenly spaced in pitch but at least one bin apart.
class FilterBank {
 public:
  explicit FilterBank(const Spectrum& spectrum) {
    const double step = std::exp2(1 / bandsPerOctave);
    std::vector<std::size_t> corners;
    for (double hertz = lowestHertz; hertz < highestHertz; hertz *= step) {
      const std::size_t bin = std::lround(hertz / spectrum.HertzPerBin());
      // Stops at the spectrum's end when that lies below the highest pitch, so no filter reaches
      // past the magnitudes.
      if (bin >= spectrum.BinCount()) break;
      // Low pitches lie closer together than bins: with bins of 20 Hz, 40 and 40.8 Hz both round
      // to bin 2, which is kept once. Corners thus rise strictly, and `Triangle` cannot divide by
      // zero.
      if (corners.empty() || bin > corners.back()) corners.push_back(bin);
    }
    for (std::size_t i = 2; i < corners.size(); ++i) {
      filters.push_back(Triangle(corners[i - 2], corners[i - 1], corners[i]));
    }
  }

  std::size_t Size() const { return filters.size(); }

  void Apply(std::span<const float> magnitudes, std::span<float> bands) const {
    for (std::size_t i = 0; i < filters.size(); ++i) {
      const auto& [firstBin, weights] = filters[i];
      const float sum = std::inner_product(weights.data(), weights.data() + weights.size(),
                                           magnitudes.data() + firstBin, 0.0f);
      // Silence gives log(1) = 0, the same as the history a new `FluxMeter` starts with.
      bands[i] = std::log(1 + compression * sum);
    }
  }

 private:
  struct Filter {
    std::size_t firstBin;
    std::vector<float> weights;
  };

  // The corners `low` and `high` would weigh 0 and are left out. Corners 10, 12 and 15 give bins
  // 11 to 14 the weights 1/2, 1, 2/3 and 1/3.
  static Filter Triangle(std::size_t low, std::size_t peak, std::size_t high) {
    Filter filter{low + 1};
    for (std::size_t bin = low + 1; bin < high; ++bin) {
      filter.weights.push_back(bin <= peak ? static_cast<float>(bin - low) / (peak - low)
                                           : static_cast<float>(high - bin) / (high - peak));
    }
    return filter;
  }

  std::vector<Filter> filters;
};

namespace {

/// Takes the spectra of consecutive frames and gives the flux of each.
class FluxMeter {
 public:
  explicit FluxMeter(const FilterBank& bank)
      : bank(bank),
        history(farthestLag + 1, std::vector<float>(bank.Size())),
        before(bank.Size()) {}

  /// Also adds each band's rise to its region in `regionRises`, unless that is empty.
  float Next(std::span<const float> magnitudes, std::span<float> regionRises) {
    // Brings the oldest frame's buffer to the front, where the new bands overwrite it; the others
    // each move one lag further back.
    std::ranges::rotate(history, history.end() - 1);
    std::vector<float>& now = history.front();
    bank.Apply(magnitudes, now);

    before = history[nearestLag];
    // Takes the loudest over the lags, so a band that dips for one frame and returns is not new:
    // after 2 and 0.5, a 2 is compared with 2 and rises by 0.
    for (int lag = nearestLag + 1; lag <= farthestLag; ++lag) {
      std::ranges::transform(before, history[lag], before.begin(), std::ranges::max);
    }
    float rise = 0;
    // The outermost bands lack a neighbour on one side and are left out.
    for (std::size_t band = 1; band + 1 < now.size(); ++band) {
      // A band that goes from 1 to 3 beside one that was at 3 is compared with 0.8 * 3 = 2.4, so
      // it rises by 0.6 and not by 2.
      const float loudest =
          std::max(before[band], neighbourWeight * std::max(before[band - 1], before[band + 1]));
      const float bandRise = std::max(now[band] - loudest, 0.0f);
      rise += bandRise;
      // Scales the band's index to a region: with 100 bands and 24 regions, band 50 falls in
      // region 1200 / 100 = 12. As the band is below the count, the region stays in range.
      if (!regionRises.empty()) regionRises[band * regionRises.size() / now.size()] += bandRise;
    }
    return rise / static_cast<float>(now.size());
  }

 private:
  const FilterBank& bank;
  std::vector<std::vector<float>> history;  ///< The bands of the latest frames, newest first.
  std::vector<float> before;
};

}  // namespace

Novelty Novelty::Of(const Signal& signal, AnalysisJob& job, float share) {
  const NoveltyMeter meter(signal);
  Novelty novelty = meter.Blank();
  job.ForSlices(meter.FrameCount(), signal.PartCount(), share,
                [&](std::size_t from, std::size_t to) {
                  // `Needs` and `Measure` reckon with `to - 1`, which would wrap round for an
                  // empty slice at 0.
                  if (from == to) return;
                  const auto [first, last] = meter.Needs(from, to);
                  meter.Measure(signal.Read(first, last), from, to, novelty);
                });
  return novelty;
}

// Keeps a reference to the signal, which must outlive the meter. `frames` is worked out from
// `hop`, so `hop` must stay declared before it; a last stretch shorter than a hop gets no frame.
NoveltyMeter::NoveltyMeter(const Signal& signal)
    : signal(signal),
      hop(std::lround(signal.rate / wantedFrameRate)),
      frames(signal.Length() / hop),
      bank(std::make_unique<const FilterBank>(Spectrum(signal, windowSeconds))) {}

// Defined here, where `FilterBank` is complete, as `unique_ptr` needs it to be.
NoveltyMeter::~NoveltyMeter() = default;

Novelty NoveltyMeter::Blank() const {
  // The rate comes from the rounded hop and not from the wanted rate, or times would drift: at
  // 22050 Hz the hop is 221 samples, which makes about 99.8 frames a second.
  Novelty novelty{std::vector<float>(frames), signal.rate / static_cast<double>(hop)};
  novelty.spread = FrameRows(frames, Novelty::regions);
  return novelty;
}

// The range must hold at least one frame. Frames 100 to 200 need the signal from where frame 98
// begins to where frame 199 ends; near the song's start the step back is cut short at frame 0.
std::pair<std::size_t, std::size_t> NoveltyMeter::Needs(std::size_t from, std::size_t to) const {
  const Spectrum spectrum(signal, windowSeconds);
  return {spectrum.Covered((from - std::min<std::size_t>(from, farthestLag)) * hop).first,
          spectrum.Covered((to - 1) * hop).second};
}

void NoveltyMeter::Measure(const SignalPart& part, std::size_t from, std::size_t to,
                           Novelty& novelty) const {
  Spectrum spectrum(signal, windowSeconds);
  FluxMeter meter(*bank);
  std::vector<float> spread((to - from) * Novelty::regions);
  // The meter compares each frame with those before it, so it starts a little earlier.
  for (std::size_t frame = from - std::min<std::size_t>(from, farthestLag); frame < to; ++frame) {
    // The frames before the run only fill the meter's history, so they get an empty span and their
    // flux is dropped; they belong to another run.
    const std::span<float> regionRises =
        frame >= from
            ? std::span(spread).subspan((frame - from) * Novelty::regions, Novelty::regions)
            : std::span<float>();
    const float flux = meter.Next(spectrum.At(part, frame * hop), regionRises);
    if (frame >= from) novelty.values[frame] = flux;
  }
  novelty.spread.Write(from, spread);
}

int Novelty::Frames(double seconds) const {
  return static_cast<int>(std::lround(seconds * frameRate));
}

float Novelty::PeakTime(int frame) const {
  double offset = 0;
  if (frame > 0 && frame + 1 < std::ssize(values)) {
    // The top of the parabola through the frame and its neighbours.
    const double left = values[frame - 1];
    const double right = values[frame + 1];
    const double curvature = left - 2 * values[frame] + right;
    // Values 1, 3, 2 have a curvature of -3 and give an offset of -1 / -6, about 0.17 frames
    // towards the larger neighbour. A flat stretch or a dip has no top and keeps the frame's own
    // time.
    if (curvature < 0) offset = std::clamp((left - right) / (2 * curvature), -0.5, 0.5);
  }
  return static_cast<float>((frame + offset) / frameRate);
}

std::vector<float> Novelty::MovingMean(double before, double after) const {
  const int count = static_cast<int>(values.size());
  std::vector<double> sums(count + 1);
  // `sums[i]` becomes the sum of the first `i` values, so a window's sum takes one subtraction
  // whatever its length. The start value 0.0 makes the scan add in double, which keeps rounding
  // small over a long song.
  std::inclusive_scan(values.begin(), values.end(), sums.begin() + 1, std::plus{}, 0.0);

  std::vector<float> means(count);
  for (int frame = 0; frame < count; ++frame) {
    const int from = std::max(frame - Frames(before), 0);
    // `to` is exclusive, hence the 1. At the song's ends the window shrinks and the mean is taken
    // over the frames left: with one frame either way, frame 0 averages two values.
    const int to = std::min(frame + Frames(after) + 1, count);
    means[frame] = static_cast<float>((sums[to] - sums[from]) / (to - from));
  }
  return means;
}

}  // namespace nutmeg::music
