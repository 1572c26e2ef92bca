#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/mixer.h"

namespace nutmeg::host {

/// The machine's speakers, playing a mixer for as long as this object lives.
class SoundDevice {
 public:
  static constexpr int bufferSamples = 512;
  /// Seconds. A buffer is filled while the one before it is heard.
  static constexpr float latency = static_cast<float>(bufferSamples) / outputRate;

  /// Logs a warning when there is no device.
  explicit SoundDevice(Mixer& mixer);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  /// False too once the device has been unplugged.
  bool IsPlaying() const;
  /// For `FrameClock::Tick`.
  std::optional<double> Lead() const;

 private:
  Mixer& mixer;
  std::uint32_t device = 0;
};

}  // namespace nutmeg::host
