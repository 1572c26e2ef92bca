#pragma once

#include <span>
#include <vector>

#include "engine/app/app.h"
#include "engine/audio/audio_source.h"

struct kiss_fftr_state;

namespace nutmeg::engine {

/// Turns samples into magnitudes, keeping its tables from one call to the next.
class Spectrum final : public System {
 public:
  /// The magnitude of a full-scale sine wave. The beats of a song mastered as usual then come to
  /// about a half, and what lies between them to less than a fifth.
  static constexpr float fullScale = 4;

  /// Gets ready for that many bins, and returns the room for their samples.
  std::span<float> Prepare(std::size_t bins, SpectrumWindow window);
  /// Transforms the samples put there.
  void Measure(std::span<float> bins, float volume);

 private:
  SpectrumWindow shape = SpectrumWindow::Rectangular;
  std::vector<float> weights;
  std::vector<float> samples;
  /// Real and imaginary parts, interleaved.
  std::vector<float> transformed;
  std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan{nullptr, nullptr};
};

}  // namespace nutmeg::engine
