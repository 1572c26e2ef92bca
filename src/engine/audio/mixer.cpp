/*
 * Mixes voices on the host's thread while the main thread starts, feeds and ends them, with
 * `mutex` between the two. `frameTime` is the time of the current frame and `mixedTime` counts on
 * with the samples mixed; their difference decides whether `Mix` plays on, holds or rejoins. A
 * hold fades `masterGain` to 0 and then gives silence.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"
#include "engine/audio/audio_source.h"

namespace nutmeg::engine {
namespace {

/// Samples by which counting in seconds and counting in samples may differ.
constexpr std::int64_t rounding = 2;
constexpr auto longestFrame = static_cast<std::int64_t>(Time::maxFrameTime * outputRate) + rounding;

constexpr float ceiling = 0.98f;
/// How much of its gain the limiter wins back with each sample.
constexpr float limiterRelease = 2.f / outputRate;

std::int64_t FrameTimeInSamples() { return std::llround(Time::UnscaledNow() * outputRate); }

}  // namespace

Mixer::Mixer()
    : frameTime(FrameTimeInSamples()),
      mixedTime(frameTime),
      gameIsPaused(App::Current().IsPaused()) {}

void Mixer::OnInput() {
  const std::lock_guard lock(mutex);
  frameTime = FrameTimeInSamples();
  mayGoOn = true;
}

void Mixer::OnPause(bool paused) {
  const std::lock_guard lock(mutex);
  gameIsPaused = paused;
  mayGoOn = true;
}

void Mixer::Commit() {
  for (AudioSource* source : sources) source->Commit(*this);
  // Going backwards, an erased voice doesn't shift those still to be visited.
  for (std::size_t i = voices.size(); i-- > 0;) {
    const std::shared_ptr<Voice> voice = voices[i];  // Freed outside the lock.
    std::unique_lock lock(mutex);
    if (voice->HasEnded()) {
      voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      // `Feed` locks the same mutex, so keeping it here would deadlock.
      lock.unlock();
      voice->Feed(mutex);
    }
  }
}

std::shared_ptr<Voice> Mixer::Start(const AudioClip& clip, const VoiceStart& start) {
  auto voice = std::make_shared<Voice>(clip, start.position, start.loops);
  voice->Set(start.volume, start.pitch);
  // Fed before it joins the list, so that the audio thread finds its window filled.
  voice->Feed(mutex);

  const std::lock_guard lock(mutex);
  const std::int64_t lead = mixedTime - frameTime;
  voice->Begin(start.volume);
  if ((start.keepsTime || isHolding) && std::abs(lead) > rounding) {
    // During a hold this cancels out with the skip in `Rejoin`. With `mixedTime` 1000 and
    // `frameTime` 1300 the voice goes back by 300, and rejoining at 1300 takes it forward by 300,
    // to its start position.
    voice->Skip(lead);
    // The skip may have led into the middle of the clip, which needs a fade-in. After a hold
    // `masterGain` fades everything in.
    if (!isHolding) voice->Begin(start.volume);
  }
  return voices.emplace_back(std::move(voice));
}

void Mixer::End(std::shared_ptr<Voice>& voice) {
  if (!voice) return;
  const std::lock_guard lock(mutex);
  std::exchange(voice, nullptr)->End();
}

void Mixer::LetFinish(std::shared_ptr<Voice>& voice) {
  // A loop has no last sample to play to, so it is faded out instead.
  if (voice && voice->Loops()) End(voice);
  voice = nullptr;
}

std::optional<double> Mixer::Lead() const {
  const std::lock_guard lock(mutex);
  if (isHolding || gameIsPaused) return {};
  return static_cast<double>(mixedTime - frameTime) / outputRate;
}

void Mixer::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.f);
  const std::lock_guard lock(mutex);
  const bool deviceFellBehind = frameTime - mixedTime > longestFrame;
  if (!gameIsPaused && ((isHolding && mayGoOn) || deviceFellBehind)) Rejoin();

  if (!isHolding && !gameIsPaused) out = MixSome(out, frameTime + longestFrame - mixedTime);
  if (out.empty()) return;

  // Cleared as the hold begins, so that it lasts until the next `OnInput` or `OnPause`, unless the
  // frames get more than `longestFrame` ahead.
  if (!std::exchange(isHolding, true)) mayGoOn = false;
  masterGain.MoveTo(0);
  // A buffer too short for the whole fade gets its first part, and the next call goes on from
  // there.
  if (!masterGain.RestsAt(0)) MixSome(out, Ramp::length);
}

void Mixer::Rejoin() {
  for (const auto& voice : voices) voice->Skip(frameTime - mixedTime);
  mixedTime = frameTime;
  isHolding = false;
  masterGain = Ramp(0);
  masterGain.MoveTo(1);
}

std::span<float> Mixer::MixSome(std::span<float> out, std::int64_t samples) {
  samples = std::clamp<std::int64_t>(samples, 0, std::ssize(out) / 2);
  const std::span<float> part = out.first(samples * 2);
  for (const auto& voice : voices) voice->MixInto(part);
  // Without voices this still runs while `masterGain` glides, or the ramp would never arrive.
  if (!voices.empty() || !masterGain.RestsAt(1)) Master(part);
  if (voices.empty()) limiterGain = 1;
  mixedTime += samples;
  return out.subspan(part.size());
}

// The limiter turns everything down at once for a peak that would clip, and comes back slowly.
void Mixer::Master(std::span<float> out) {
  Ramp ramp = masterGain;
  float limit = limiterGain;
  for (float *sample = out.data(), *end = sample + out.size(); sample != end; sample += 2) {
    const float peak = std::fmax(std::fabs(sample[0]), std::fabs(sample[1]));
    limit = std::fmin(1.f, limit + limiterRelease);
    // A peak of 1.96 sets `limit` to 0.98 / 1.96 = 0.5. Winning back the other half at 2 / 44100 a
    // sample then takes 11025 samples, a quarter of a second.
    if (peak * limit > ceiling) limit = ceiling / peak;
    const float gain = limit * ramp.Next();
    sample[0] *= gain;
    sample[1] *= gain;
  }
  masterGain = ramp;
  limiterGain = limit;
}

}  // namespace nutmeg::engine
