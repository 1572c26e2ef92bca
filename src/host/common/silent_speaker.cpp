#include "host/common/silent_speaker.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

namespace nutmeg::host {
namespace {

/// The mixer holds early in a stall, so the rest of a longer one is silence that nobody needs.
constexpr float longestStep = 1;

}  // namespace

void SilentSpeaker::Play(float seconds) {
  owed += static_cast<double>(seconds > 0 ? std::min(seconds, longestStep) : 0) * outputRate;
  const double count = std::max(0.0, std::round(owed));
  owed -= count;
  // Room for the longest step, so that one which rounding makes a sample longer does not allocate.
  samples.reserve(2 * (static_cast<std::size_t>(longestStep * outputRate) + 1));
  samples.resize(2 * static_cast<std::size_t>(count));

  auto& mixer = App::Current().Get<Mixer>();
  mixer.Commit();
  mixer.Mix(samples);
}

}  // namespace nutmeg::host
