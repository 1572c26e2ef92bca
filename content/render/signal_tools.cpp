/*
 * Filters, mixes, measures and limits sound held as float samples, and writes it as WAV. The
 * Filter factories work out coefficients, the constructor scales them, and the call operator runs
 * them over a copy of a signal, as Loudness does twice for each channel. Loudness, Limit and
 * WriteWav take the length from the first channel, so a sound needs at least one channel and equal
 * lengths.
 */
#include "signal_tools.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "files.h"

namespace nutmeg::content {
namespace {

// Radians per sample; half the sample rate comes to pi, and filter frequencies belong below that.
double Angle(double frequency) { return 2 * std::numbers::pi * frequency / sampleRate; }

double MeanAbove(const std::vector<double>& values, double gate) {
  double sum = 0;
  int count = 0;
  for (const double value : values) {
    if (value <= gate) continue;
    sum += value;
    ++count;
  }
  // Falling back to the gate keeps the logarithm in Loudness finite for silence.
  return count > 0 ? sum / count : gate;
}

// Lowest byte first: 44100 in two bytes is 0x44, 0xAC. Higher bytes are dropped, and negative
// values come out in two's complement.
std::string LittleEndian(long value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
  return bytes;
}

}  // namespace

int Samples(double seconds) { return int(std::lround(seconds * sampleRate)); }

float Gain(double decibels) { return float(std::pow(10, decibels / 20)); }

Filter::Filter(double in0, double in1, double in2, double out0, double out1, double out2)
    : b0(in0 / out0), b1(in1 / out0), b2(in2 / out0), a1(out1 / out0), a2(out2 / out0) {}

Filter Filter::LowPass(double frequency) {
  const double c = std::cos(Angle(frequency));
  const double alpha = std::sin(Angle(frequency)) / std::numbers::sqrt2;
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::HighPass(double frequency, double q) {
  const double c = std::cos(Angle(frequency)), alpha = std::sin(Angle(frequency)) / (2 * q);
  return {(1 + c) / 2, -1 - c, (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::BandPass(double frequency, double q) {
  const double c = std::cos(Angle(frequency)), alpha = std::sin(Angle(frequency)) / (2 * q);
  return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::HighShelf(double frequency, double decibels) {
  // Half the decibels, because the gain above the shelf is a squared; far below it the gain is 1.
  const double a = Gain(decibels / 2), c = std::cos(Angle(frequency));
  const double slope = std::sqrt(2 * a) * std::sin(Angle(frequency));
  const double in = a + 1 + (a - 1) * c, out = a + 1 - (a - 1) * c;
  return {a * (in + slope), -2 * a * (a - 1 + (a + 1) * c), a * (in - slope),
          out + slope,      2 * (a - 1 - (a + 1) * c),      out - slope};
}

Signal Filter::operator()(Signal signal) const {
  // A trace of offset keeps the state out of the slow denormal range during silence.
  constexpr double trace = 1e-20;
  // The state starts afresh at each call, so a signal must be filtered whole rather than in
  // pieces.
  double first = 0, second = 0;
  for (float& sample : signal) {
    const double out = b0 * sample + first + trace;
    first = b1 * sample - a1 * out + second;
    second = b2 * sample - a2 * out;
    sample = float(out);
  }
  return signal;
}

void Add(Signal& into, const Signal& from, double gain, double at) {
  // The offset is unsigned, so `at` must not be negative. Sums may pass full scale.
  const size_t offset = Samples(at);
  into.resize(std::max(into.size(), offset + from.size()));
  for (size_t i = 0; i < from.size(); ++i) into[offset + i] += float(gain * from[i]);
}

void Amplify(Sound& sound, float gain) {
  for (auto& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void FadeOut(Signal& signal, double seconds) {
  const size_t length = std::min<size_t>(Samples(seconds), signal.size());
  // Runs backwards from the last sample, which becomes 0. Over four samples the factors are 0.75,
  // 0.5, 0.25 and 0.
  for (size_t i = 0; i < length; ++i) signal[signal.size() - 1 - i] *= float(i) / float(length);
}

double Loudness(const Sound& sound) {
  constexpr double silence = 1e-7, relativeGate = 0.1;
  const size_t block = Samples(0.4);
  // Blocks of 0.4 seconds, without overlap, and one more for the remainder. The channels' powers
  // are added up.
  std::vector<double> powers(sound[0].size() / block + 1);
  for (const auto& channel : sound) {
    const Signal weighted = Filter::HighPass(38, 0.5)(Filter::HighShelf(1500, 4)(channel));
    for (size_t i = 0; i < weighted.size(); ++i) {
      powers[i / block] += double(weighted[i]) * weighted[i] / double(block);
    }
  }
  // The inner mean leaves out silent blocks; the outer one also leaves out blocks more than 10 dB
  // below that mean. Pure silence gives about -80.7.
  return -0.691 + 10 * std::log10(MeanAbove(powers, relativeGate * MeanAbove(powers, silence)));
}

void Limit(Sound& sound, float ceiling) {
  const float attackStep = 1.f / float(Samples(0.006)), releaseStep = 1.f / float(Samples(0.2));
  // One gain curve serves all channels, so the stereo image does not shift.
  Signal gains(sound[0].size(), 1);
  for (const auto& channel : sound) {
    for (size_t i = 0; i < gains.size(); ++i) {
      gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs(channel[i])));
    }
  }
  // Forwards, the gain recovers by small steps; backwards, it starts to fall before a peak. With a
  // ceiling of 0.5, a peak of 1 needs a gain of 0.5: the fall begins about 133 samples ahead and
  // the recovery takes 4410. Both passes only lower gains, so the ceiling still holds.
  for (size_t i = 1; i < gains.size(); ++i) {
    gains[i] = std::min(gains[i], gains[i - 1] + releaseStep);
  }
  for (size_t i = gains.size(); i-- > 1;) {
    gains[i - 1] = std::min(gains[i - 1], gains[i] + attackStep);
  }
  for (auto& channel : sound) {
    for (size_t i = 0; i < gains.size(); ++i) channel[i] *= gains[i];
  }
}

void WriteWav(const Sound& sound, const std::string& path) {
  std::string data;
  for (size_t i = 0; i < sound[0].size(); ++i) {
    for (const auto& channel : sound) {
      // Clamping keeps a sample beyond full scale from wrapping round in its two bytes. The
      // channels alternate, left before right.
      data += LittleEndian(std::lround(std::clamp(channel[i], -1.f, 1.f) * 32767), 2);
    }
  }
  const long channels = std::ssize(sound), size = std::ssize(data);
  const std::string format = LittleEndian(1, 2) + LittleEndian(channels, 2) +
                             LittleEndian(sampleRate, 4) +
                             LittleEndian(sampleRate * channels * 2, 4) +
                             LittleEndian(channels * 2, 2) + LittleEndian(16, 2);
  // The first size counts what follows it: 36 bytes of header and the data.
  WriteFile(path, "RIFF" + LittleEndian(36 + size, 4) + "WAVEfmt " + LittleEndian(16, 4) + format +
                      "data" + LittleEndian(size, 4) + data);
}

}  // namespace nutmeg::content
