/*
 * Keeps each sound's position by frame time and lets the mixer's voices follow it. `Play`, `Pause`
 * and the rest change only this state and end voices; `OnUpdate` moves the positions, and `Commit`
 * then starts or adjusts a voice for each sound under way. The mixer's mutex is held wherever a
 * voice is read or set here.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"
#include "engine/audio/mixer.h"
#include "engine/audio/spectrum.h"

namespace nutmeg::engine {
namespace {

constexpr float highestPitch = 3;

Mixer& TheMixer() { return App::Current().Get<Mixer>(); }

/// Within 0..`highest`, whatever it was.
float Limited(float value, float highest) { return value > 0 ? std::min(value, highest) : 0; }

}  // namespace

const AudioClipPtr& AudioSource::Clip() const { return main.clip; }

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  main.clip = std::move(clip);
}

void AudioSource::Play() {
  if (!main.clip || !CanPlay()) return;
  TheMixer().End(main.voice);
  // A position set beforehand is used once; a further `Play` starts from 0 again.
  if (!std::exchange(positionWasSet, false)) main.position = 0;
  main.startFrame = Time::FrameCount();
  mainIsUnderWay = true;
  paused = false;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused = true;
  // The voices end but the positions stay, so after `UnPause` the next `Commit` starts new voices
  // from there.
  TheMixer().End(main.voice);
  for (Sound& oneShot : oneShots) TheMixer().End(oneShot.voice);
}

void AudioSource::UnPause() { paused = false; }

void AudioSource::Stop() {
  // Must come before the sounds are cleared, since it ends their voices. If the source is already
  // paused, it does nothing.
  Pause();
  oneShots.clear();
  main.position = 0;
  mainIsUnderWay = positionWasSet = paused = false;
}

bool AudioSource::IsPlaying() const { return !paused && (mainIsUnderWay || !oneShots.empty()); }

float AudioSource::Position() const { return static_cast<float>(main.position); }

void AudioSource::SetPosition(float seconds) {
  if (!main.clip) return;
  // The voice is still at the old place; `Commit` starts another at the new position.
  TheMixer().End(main.voice);
  main.position = Limited(seconds, main.clip->Length());
  positionWasSet = true;
}

float AudioSource::HeardPosition() const {
  if (!main.voice) return Position();
  const std::lock_guard lock(TheMixer().mutex);
  const auto handedOver = static_cast<float>(main.voice->Position());
  // Latency is real time, so it is scaled to clip time: 0.1 seconds at pitch 2 is 0.2 seconds of
  // the clip, and 3.0 handed over means 2.8 heard.
  return std::max(0.f, handedOver - Audio::OutputLatency() * Speed());
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !CanPlay()) return;
  oneShots.push_back(
      {.clip = std::move(clip), .volumeScale = volumeScale, .startFrame = Time::FrameCount()});
}

void AudioSource::GetSpectrum(std::span<float> bins, SpectrumWindow window) {
  if (!main.voice || bins.empty()) {
    std::fill(bins.begin(), bins.end(), 0.f);
    return;
  }
  auto& spectrum = App::Current().Get<Spectrum>();
  const std::span<float> samples = spectrum.Prepare(bins.size(), window);
  {
    // The lock covers only the copying of the samples; the measuring runs after it is released.
    const std::lock_guard lock(TheMixer().mutex);
    main.voice->ReadLatest(samples);
  }
  spectrum.Measure(bins, Limited(volume, 1));
}

void AudioSource::OnEnable() { TheMixer().sources.push_back(this); }

void AudioSource::OnDisable() {
  Stop();
  std::erase(TheMixer().sources, this);
}

// Positions move in the update, as any clock does that a component keeps. So wherever in a frame
// the two are paused and resumed together, they count the same frames.
void AudioSource::OnUpdate() {
  if (!IsPlaying() || TheMixer().gameIsPaused) return;
  for (Sound& oneShot : oneShots) {
    // A null clip marks a one-shot that has ended, so that it can be erased once the loop is over.
    if (Advance(oneShot, false)) oneShot.clip = nullptr;
  }
  std::erase_if(oneShots, [](const Sound& oneShot) { return !oneShot.clip; });
  if (!mainIsUnderWay) return;
  // The clip has moved on from the position that was set, so a later `Play` must not resume there.
  positionWasSet = false;
  if (Advance(main, loop)) {
    // Keeps the clip for another `Play` and resets the rest, so the position reads 0 after the
    // end.
    main = {.clip = main.clip};
    mainIsUnderWay = false;
  }
}

bool AudioSource::Advance(Sound& sound, bool loops) const {
  // A sound begun in this frame stays put, whether `Play` came before or after this update:
  // started in frame 10, it first moves in frame 11.
  if (sound.startFrame == Time::FrameCount()) return false;
  const double length = static_cast<double>(sound.clip->Samples()) / sound.clip->SampleRate();
  sound.position += static_cast<double>(Time::UnscaledDelta()) * Speed();
  // Keeps the overshoot: at 2.02 in a clip of 2 seconds it goes on from 0.02. The result is below
  // the length, so a looping sound does not end here.
  if (loops) sound.position = std::fmod(sound.position, length);
  if (sound.position < length) return false;
  TheMixer().LetFinish(sound.voice);
  return true;
}

void AudioSource::Commit(Mixer& mixer) {
  if (!IsPlaying()) return;
  const auto commit = [&](Sound& sound, bool isMain) {
    const float level = Limited(volume * sound.volumeScale, 1);
    const bool loops = isMain && loop;
    // When `loop` has changed, the voice is ended so that a new one can start at the counted
    // position with the new setting.
    if (sound.voice && sound.voice->Loops() != loops) mixer.End(sound.voice);
    if (sound.voice) {
      const std::lock_guard lock(mixer.mutex);
      sound.voice->Set(level, Speed());
    } else {
      sound.voice = mixer.Start(*sound.clip, {sound.position, level, Speed(), loops, isMain});
    }
  };
  if (mainIsUnderWay) commit(main, true);
  for (Sound& oneShot : oneShots) commit(oneShot, false);
}

bool AudioSource::CanPlay() const { return IsEnabled() && node.IsActiveInScene(); }

float AudioSource::Speed() const { return Limited(pitch, highestPitch); }

float Audio::OutputLatency() { return App::Current().host.AudioLatency(); }

}  // namespace nutmeg::engine
