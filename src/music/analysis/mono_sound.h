#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "engine/audio/audio_clip.h"

namespace nutmeg::music {

/// One channel of sound with a full scale of 1, to be read in pieces from several threads at once.
struct MonoSound {
  int sampleRate = 0;
  std::size_t length = 0;  ///< Samples.

  /// Copies the samples from `first` on into `to`, as far as there are any.
  std::function<void(std::size_t first, std::span<float> to)> read;

  /// `samples` must outlive the result.
  static MonoSound Of(std::span<const float> samples, int sampleRate);

  /// Decodes as it is read.
  static MonoSound Of(const AudioClipPtr& clip);
};

}  // namespace nutmeg::music
