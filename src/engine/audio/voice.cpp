/*
 * Plays a clip from a window of decoded samples around a fractional cursor. On the main thread
 * `Feed` decodes ahead and drops what lies far behind; on the audio thread `MixInto` adds the
 * samples at the cursor, as they are or interpolated, and moves it on. Where the window doesn't
 * reach, the voice is silent but its cursor still moves, so it keeps time until a later `Feed`
 * catches up.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/time.h"

namespace nutmeg::engine {
namespace {

// The window's reach, in seconds of output. The mixer never runs further than one long frame ahead
// of the game, and is never set back by more; the spectrum looks back about as far.
constexpr double reachAhead = 2 * Time::maxFrameTime;
constexpr double reachBack = 2 * Time::maxFrameTime;

constexpr std::int64_t samplesInBlock = 2048;
/// Samples on either side of a point that interpolation reads.
constexpr int margin = 2;
constexpr float fullScale = 32768;

}  // namespace

Voice::Voice(const AudioClip& clip, double seconds, bool loops)
    : file(clip.file),
      decoder(file->NewDecoder()),
      channels(file->channels),
      loops(loops),
      cursor(std::round(seconds * file->sampleRate)),
      step(static_cast<double>(file->sampleRate) / outputRate) {}

void Voice::Feed(std::mutex& mixerLock) {
  std::unique_lock lock(mixerLock);
  // Clip samples used up in a second: a 44100 Hz clip at pitch 2 takes 88200. A pitch below 1
  // counts as 1, so the window never gets shorter than at normal speed.
  const double samplesASecond = std::max<double>(step * outputRate, file->sampleRate);
  const auto now = static_cast<std::int64_t>(cursor) - margin;
  const auto from = now - static_cast<std::int64_t>(reachBack * samplesASecond);
  const auto to = now + static_cast<std::int64_t>(reachAhead * samplesASecond);
  if (window.empty() || now < windowStart || now > WindowEnd()) {
    window.clear();
    // Room for the whole reach and two blocks, so that inserting under the lock need not allocate
    // while the speed stays the same.
    window.reserve((to - from + 2 * samplesInBlock) * channels);
    // After a jump at most one block behind `now` is decoded, not the whole reach back, so the
    // second block at the latest gets to the cursor.
    windowStart = std::max(from, now - samplesInBlock);
  }

  while (WindowEnd() < to) {
    std::array<std::int16_t, 2 * samplesInBlock> storage;
    const auto block = std::span(storage).first(samplesInBlock * channels);
    // The audio thread must not wait for the decoder. It may move the cursor meanwhile, but only
    // this method changes the window, so `WindowEnd()` can be read without the lock.
    lock.unlock();
    Decode(WindowEnd(), block);
    lock.lock();
    if (from > windowStart) {
      window.erase(window.begin(), window.begin() + (from - windowStart) * channels);
      windowStart = from;
    }
    window.insert(window.end(), block.begin(), block.end());
  }
}

void Voice::Decode(std::int64_t first, std::span<std::int16_t> out) {
  while (!out.empty()) {
    std::int64_t count = std::ssize(out) / channels;
    // The window may reach back before the clip, or past the end of one that doesn't loop; both
    // are filled with silence.
    if (first < 0 || (!loops && first >= file->samples)) {
      if (first < 0) count = std::min(count, -first);
      std::fill_n(out.begin(), count * channels, 0);
    } else {
      // In a loop of 1000 samples, 2900 is sample 900 of the third lap: this round reads 100
      // samples, and the next starts from 0 again.
      const std::int64_t inClip = first % file->samples;
      count = std::min(count, file->samples - inClip);
      decoder->Read(inClip, out.first(count * channels));
    }
    first += count;
    out = out.subspan(count * channels);
  }
}

void Voice::Begin(float volume) {
  // At the clip's start the volume applies at once, which keeps a sharp attack; further in, a jump
  // from silence into the wave would click.
  gain = Ramp(cursor <= 0 ? volume : 0);
  gain.MoveTo(volume);
}

void Voice::Set(float volume, float pitch) {
  gain.MoveTo(volume);
  step = static_cast<double>(pitch) * file->sampleRate / outputRate;
}

void Voice::Skip(std::int64_t outputSamples) {
  cursor += static_cast<double>(outputSamples) * step;
}

void Voice::End() {
  isEnding = true;
  gain.MoveTo(0);
}

void Voice::MixInto(std::span<float> out) {
  const std::int64_t count = std::ssize(out) / 2;
  if (gain.RestsAt(0)) {
    // Nothing to hear.
  } else if (!Covers(cursor, cursor + static_cast<double>(count) * step)) {
    // Starting from 0 again, the voice fades back in with the next `Set` instead of jumping to its
    // old level.
    gain = Ramp(0);
  } else if (step == 1 && cursor == std::floor(cursor)) {
    // A 44100 Hz clip at pitch 1, with the cursor on a whole sample, needs no interpolation.
    MixUnchanged(out);
  } else {
    MixResampled(out);
  }
  Skip(count);
}

void Voice::MixUnchanged(std::span<float> out) {
  const std::int16_t* in = &window[(static_cast<std::int64_t>(cursor) - windowStart) * channels];
  const int stride = channels;
  Ramp ramp = gain;
  for (float *to = out.data(), *end = to + out.size(); to != end; to += 2, in += stride) {
    const float level = ramp.Next() / fullScale;
    to[0] += level * static_cast<float>(in[0]);
    // With one channel `stride - 1` is 0, so both sides get the same sample.
    to[1] += level * static_cast<float>(in[stride - 1]);
  }
  gain = ramp;
}

void Voice::MixResampled(std::span<float> out) {
  double at = cursor;
  for (std::size_t i = 0; i < out.size(); i += 2, at += step) {
    const float level = gain.Next();
    const float left = Interpolate(at, 0);
    out[i] += level * left;
    out[i + 1] += level * (channels == 1 ? left : Interpolate(at, 1));
  }
}

// A Catmull-Rom spline through the four nearest samples.
float Voice::Interpolate(double at, int channel) const {
  // Between samples this reads one before `whole` and two after it, so callers must keep `at` at
  // least `margin` inside the window.
  const double inWindow = at - static_cast<double>(windowStart);
  const auto whole = static_cast<std::int64_t>(inWindow);
  const auto t = static_cast<float>(inWindow - static_cast<double>(whole));
  const std::int16_t* in = window.data() + whole * channels + channel;
  if (t == 0) return static_cast<float>(*in) / fullScale;
  const float a = in[-channels], b = in[0], c = in[channels], d = in[2 * channels];
  // The square and cubic parts together, which vanish on a straight line: for 0, 1, 2, 3 and `t`
  // 0.5, `bend` is 0 and the spline gives 1 + 0.25 * 2 = 1.5.
  const float bend = 2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a);
  return (b + t / 2 * (c - a + t * bend)) / fullScale;
}

void Voice::ReadLatest(std::span<float> out) const {
  std::fill(out.begin(), out.end(), 0.f);
  if (!Covers(cursor, cursor)) return;
  const auto earliest = static_cast<double>(windowStart + margin);
  // Filled from the back, starting one step before the cursor, where the last output was taken.
  // What the window no longer holds stays 0 at the front.
  double at = cursor - step;
  for (std::size_t i = out.size(); i > 0 && at >= earliest; at -= step) {
    out[--i] = Interpolate(at, 0);
  }
}

bool Voice::HasEnded() const {
  // The cursor of a loop runs on through its laps, so only `End` finishes one, once the fade has
  // come to rest.
  return (isEnding && gain.RestsAt(0)) || (!loops && cursor >= static_cast<double>(file->samples));
}

double Voice::Position() const {
  const auto length = static_cast<double>(file->samples);
  // A loop of 44100 samples at 44100 Hz with its cursor at 110250 is 22050 samples into its third
  // lap, at 0.5 seconds.
  return (loops ? std::fmod(cursor, length) : std::min(cursor, length)) / file->sampleRate;
}

std::int64_t Voice::WindowEnd() const { return windowStart + std::ssize(window) / channels; }

bool Voice::Covers(double from, double to) const {
  return from >= static_cast<double>(windowStart + margin) &&
         to < static_cast<double>(WindowEnd() - margin);
}

}  // namespace nutmeg::engine
