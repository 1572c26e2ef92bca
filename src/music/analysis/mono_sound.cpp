/*
 * Wraps a block of samples or a clip as one `read` function, which copies from a given position
 * and leaves whatever lies past the sound's end in the buffer as it was.
 */
#include "music/analysis/mono_sound.h"

#include <algorithm>

namespace nutmeg::music {
namespace {

/// Returns what is left of `to`.
std::span<float> CopySome(std::span<const float> from, std::span<float> to) {
  const std::size_t count = std::min(from.size(), to.size());
  std::copy_n(from.begin(), count, to.begin());
  return to.subspan(count);
}

}  // namespace

MonoSound MonoSound::Of(std::span<const float> samples, int sampleRate) {
  const auto read = [samples](std::size_t first, std::span<float> to) {
    // A subspan may not start past the end, so `first` is capped: with 100 samples, 120 becomes
    // 100 and nothing is copied.
    CopySome(samples.subspan(std::min(first, samples.size())), to);
  };
  return {sampleRate, samples.size(), read};
}

MonoSound MonoSound::Of(const AudioClipPtr& clip) {
  const auto read = [clip](std::size_t first, std::span<float> to) {
    clip->ReadMono(static_cast<std::int64_t>(first), [&](std::span<const float> block) {
      // `to` shrinks by what each block filled, and the result tells whether room is left.
      to = CopySome(block, to);
      return !to.empty();
    });
  };
  return {clip->SampleRate(), static_cast<std::size_t>(clip->Samples()), read};
}

}  // namespace nutmeg::music
