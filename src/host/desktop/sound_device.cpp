#include "host/desktop/sound_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace nutmeg::host {
namespace {

/// Shuts standard error for a while. Sound libraries print pages about each device they try.
class Hush {
 public:
  Hush() : saved(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(saved, STDERR_FILENO);
    close(saved);
  }

 private:
  int saved;
};

void Fill(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

SDL_AudioDeviceID Open(Mixer& mixer) {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioSpec format = {.freq = outputRate,
                                .format = AUDIO_F32SYS,
                                .channels = 2,
                                .samples = SoundDevice::bufferSamples,
                                .callback = Fill,
                                .userdata = &mixer};
  return SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) : mixer(mixer), device(Open(mixer)) {
  if (device) {
    SDL_PauseAudioDevice(device, false);
  } else {
    Log::Warning(std::string("No sound device, so the game plays silently: ") + SDL_GetError());
  }
}

SoundDevice::~SoundDevice() {
  if (device) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::IsPlaying() const {
  return device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

// The mixer moves a buffer at a time, so on average it is half a buffer ahead of the device.
std::optional<double> SoundDevice::Lead() const {
  const auto lead = IsPlaying() ? mixer.Lead() : std::nullopt;
  return lead ? std::optional(*lead - latency / 2) : std::nullopt;
}

}  // namespace nutmeg::host
