#pragma once

#include <string>
#include <vector>

namespace nutmeg::content {

constexpr int sampleRate = 44100;

/// One channel of sound; full scale is 1.
using Signal = std::vector<float>;
/// One channel, or left and right, of equal length.
using Sound = std::vector<Signal>;

int Samples(double seconds);
float Gain(double decibels);

/// A second-order filter. Frequencies are in Hz.
class Filter {
 public:
  static Filter LowPass(double frequency);
  static Filter HighPass(double frequency, double q = 0.707);
  static Filter BandPass(double frequency, double q);
  static Filter HighShelf(double frequency, double decibels);

  Signal operator()(Signal signal) const;

 private:
  Filter(double in0, double in1, double in2, double out0, double out1, double out2);
  double b0, b1, b2, a1, a2;
};

/// Adds `from` to `into`, `at` seconds in, making room for it.
void Add(Signal& into, const Signal& from, double gain = 1, double at = 0);
void Amplify(Sound& sound, float gain);
float Peak(const Signal& signal);
void FadeOut(Signal& signal, double seconds);

/// Gated, K-weighted loudness in LUFS, after ITU-R BS.1770: rests do not count.
double Loudness(const Sound& sound);
/// Holds the peaks under the ceiling by turning down smoothly around them. Adds no delay.
void Limit(Sound& sound, float ceiling);

/// Writes 16-bit PCM.
void WriteWav(const Sound& sound, const std::string& path);

}  // namespace nutmeg::content
