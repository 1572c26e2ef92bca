#pragma once

#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace nutmeg::test {

struct Tone {
  float seconds = 1;
  float hertz = 440;
  /// 1 is full scale.
  float level = 0.5f;
  int sampleRate = 44100;
  int channels = 1;
};

/// A 16-bit WAV file of these samples, their channels interleaved.
Bytes WavOf(std::span<const float> samples, int sampleRate = 44100, int channels = 1);
/// A WAV file of a sine wave.
Bytes WavOf(const Tone& tone);
AudioClipPtr ClipOf(const Tone& tone);
/// `seconds` of silence with a short pluck at each of `strokes` times, evenly from `from` to `to`.
Bytes PluckedWav(float seconds, int strokes, float from, float to);
/// Encodes a WAV file with the program lame, given these options.
Bytes Mp3Of(const Bytes& wav, const std::string& options = "");

/// The largest magnitude.
float Peak(std::span<const float> samples);

}  // namespace nutmeg::test
