/*
 * Builds sounds out of noise, sines and saws: small parts are struck or swelled, filtered, added
 * up and often set among reflections. Three tables pair each file name with a peak level and a
 * finished signal, and WriteEffects trims, levels and writes them one by one. All random numbers
 * come from one generator with a fixed start, so the files repeat from run to run, but adding or
 * moving an effect changes the random ones that are built after it.
 */
#include "effects.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "signal_tools.h"

namespace nutmeg::content {
namespace {

/// A value that changes with the time in seconds.
using Curve = std::function<double(double)>;
/// The first three resonances of the mouth, Hz.
using Vowel = std::array<double, 3>;

constexpr double turn = 2 * std::numbers::pi;
constexpr Vowel oo{340, 780, 2400}, oh{480, 860, 2500}, ah{740, 1180, 2600}, eh{560, 1750, 2550};

double Random(double low, double high) {
  static std::mt19937 generator;
  return low + (high - low) * double(generator()) / std::mt19937::max();
}

// The curve is called once for each sample, in order. Sine and Saw count on this, since their
// curves move a phase on at each call.
Signal Sampled(double seconds, const Curve& curve) {
  Signal signal(Samples(seconds));
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = float(curve(double(i) / sampleRate));
  return signal;
}

Signal Noise(double seconds) {
  return Sampled(seconds, [](double) { return Random(-1, 1); });
}

Signal Sine(double seconds, const Curve& frequency) {
  // The phase adds up the frequency sample by sample, in whole turns, so a gliding pitch stays
  // true where sin(turn * frequency(t) * t) would drift off it.
  double phase = 0;
  return Sampled(seconds,
                 [&](double t) { return std::sin(turn * (phase += frequency(t) / sampleRate)); });
}

Signal Saw(double seconds, const Curve& frequency) {
  // A random start keeps the many saws of a crowd from lining up into one buzz.
  double phase = Random(0, 1);
  return Sampled(
      seconds, [&](double t) { return 2 * std::fmod(phase += frequency(t) / sampleRate, 1) - 1; });
}

Signal Shaped(Signal signal, const Curve& level) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= float(level(double(i) / sampleRate));
  return signal;
}

// A rise of 0.7 ms avoids a click. The level then falls to 37 percent with every decay that
// passes, so callers that make 6 * decay seconds stop near 0.25 percent.
Signal Struck(Signal signal, double decay) {
  return Shaped(std::move(signal),
                [=](double t) { return std::min(1.0, t / 0.0007) * std::exp(-t / decay); });
}

Signal Swelled(Signal signal, double rise, double fall) {
  FadeOut(signal, fall);
  return Shaped(std::move(signal), [=](double t) { return std::min(1.0, t / rise); });
}

Signal Normalized(const Signal& signal) {
  Signal scaled;
  // Divides by the peak, so the signal must not be silent. In Layered a gain then compares peaks,
  // whatever the levels of the parts were.
  Add(scaled, signal, 1 / Peak(signal));
  return scaled;
}

Signal Layered(const Signal& main, const Signal& extra, double gain, double at = 0) {
  Signal sum = Normalized(main);
  Add(sum, Normalized(extra), gain, at);
  return sum;
}

Signal Ring(double frequency, double decay) {
  return Struck(Sine(6 * decay, [=](double) { return frequency; }), decay);
}

Signal Burst(double frequency, double q, double decay) {
  return Normalized(Struck(Filter::BandPass(frequency, q)(Noise(6 * decay)), decay));
}

Signal Bell(double frequency, double decay) {
  Signal bell = Ring(frequency, decay);
  Add(bell, Ring(2 * frequency, decay * 0.6), 0.35);
  Add(bell, Ring(3.01 * frequency, decay * 0.3), 0.15);
  return bell;
}

Signal Pop(double from, double to, double decay) {
  // After one decay 13.5 percent of the way is left: from 330 to 55 with a decay of 0.11, the
  // pitch is at 92 Hz after 0.11 s.
  const auto glide = [=](double t) { return to + (from - to) * std::exp(-2 * t / decay); };
  return Struck(Sine(6 * decay, glide), decay);
}

/// Scattered, dulled reflections from the stands.
Signal InStadium(Signal dry, double wetness) {
  constexpr int reflections = 60;
  constexpr double longest = 0.4;
  // Taken before the loop adds to the dry signal, so that reflections are not reflected again.
  const Signal dull = Filter::LowPass(3500)(dry);
  for (int i = 0; i < reflections; ++i) {
    const double delay = Random(0.02, longest);
    Add(dry, dull, wetness * Random(-1, 1) * std::exp(-3 * delay / longest), delay);
  }
  return dry;
}

/// A boot on a ball: the thud, the slap of the leather and the ping of the air inside.
Signal Kick(double power) {
  // More power starts higher, ends lower and rings longer: 0.1 glides from 268 towards 102 Hz, 1.3
  // from 364 towards 66 Hz.
  Signal kick = Pop(260 + 80 * power, 105 - 30 * power, 0.022 + 0.022 * power);
  Add(kick, Burst(1300 + 700 * power, 0.7, 0.006 + 0.005 * power), 0.7);
  Add(kick, Burst(420, 1.5, 0.018), 0.6);
  for (const double mode : {1040.0, 1660.0, 2250.0}) Add(kick, Ring(mode, 0.02), 0.05);
  return InStadium(kick, 0.02 * power);
}

Signal Whoosh(double seconds, double frequency) {
  return Swelled(Filter::BandPass(frequency, 1.2)(Noise(seconds)), seconds * 0.2, seconds * 0.8);
}

/// A pea whistle: two close tones, fluttering as the pea goes round.
Signal Whistle(double seconds) {
  // One flutter drives both pitch and loudness, about 36 times a second, and a slower swing at 7
  // Hz keeps it from sounding mechanical.
  const auto flutter = [](double t) { return std::sin(turn * 36 * t + std::sin(turn * 7 * t)); };
  Signal tone = Filter::BandPass(3000, 4)(Noise(seconds));
  for (const double pitch : {2750.0, 2930.0}) {
    Add(tone, Sine(seconds, [&](double t) {
          return pitch * (1 - 0.12 * std::exp(-t / 0.015)) + 110 * flutter(t);
        }));
  }
  return Swelled(Shaped(tone, [&](double t) { return 1 + 0.45 * flutter(t); }), 0.012, 0.05);
}

/// A stand full of people on one vowel. `pitch` is a man's; `spread` is how far they stray from it.
Signal Voices(double seconds, const Vowel& vowel, const Curve& pitch, double spread) {
  constexpr int groups = 10, groupSize = 9;
  Signal crowd;
  for (int group = 0; group < groups; ++group) {
    // Groups 3 and 7 sing an octave higher, and their resonances lie 15 percent higher too, as in
    // smaller mouths.
    const bool isHigh = group % 4 == 3;
    Signal throats = Noise(seconds);
    for (int i = 0; i < groupSize; ++i) {
      // Two random numbers added together favour the middle, so the voices gather near the pitch;
      // with a spread of 0.2 the factor runs from 0.67 to 1.49.
      const double own = (isHigh ? 2 : 1) * std::exp(spread * (Random(-1, 1) + Random(-1, 1)));
      const double waver = Random(2, 7), phase = Random(0, turn);
      const auto sung = [&](double t) {
        return own * pitch(t) * (1 + 0.02 * std::sin(turn * waver * t + phase));
      };
      Add(throats, Swelled(Saw(seconds, sung), 0.05, 0.1), Random(0.3, 1), Random(0, 0.09));
    }
    const double mouth = Random(0.9, 1.1) * (isHigh ? 1.15 : 1);
    double strength = 1;
    for (const double formant : vowel) {
      Add(crowd, Filter::BandPass(formant * mouth, 6)(throats), strength);
      strength *= 0.65;
    }
  }
  return Normalized(Filter::LowPass(4500)(crowd));
}

/// Rises to `top` Hz at `peak` seconds and sinks away again.
Curve Arch(double top, double peak) {
  // The term x * exp(1 - x) has its maximum of 1 at x = 1, so the pitch starts at 62 percent and
  // meets the top exactly at the peak: a top of 230 Hz starts at 143 Hz.
  return [=](double t) { return top * (0.62 + 0.38 * (t / peak) * std::exp(1 - t / peak)); };
}

Signal Groan(const Vowel& vowel, double top, double peak) {
  return InStadium(Swelled(Voices(1.4, vowel, Arch(top, peak), 0.2), peak * 0.6, 1), 0.3);
}

Signal Roar(double seconds, double top) {
  Signal roar = Voices(seconds, ah, Arch(top, 0.7), 0.28);
  Add(roar, Voices(seconds, eh, Arch(top * 1.2, 0.9), 0.28), 0.6);
  Add(roar, Filter::BandPass(1400, 0.6)(Noise(seconds)), 0.35);
  return InStadium(Swelled(roar, 0.18, seconds * 0.65), 0.3);
}

Signal Clap() { return Burst(Random(800, 2600), 1.6, Random(0.004, 0.009)); }

Signal Applause(double seconds) {
  constexpr int people = 70;
  Signal applause;
  for (int i = 0; i < people; ++i) {
    const Signal clap = Clap();
    // The cube spreads nearness from 0.064 to 1, with many faint people and few loud ones.
    const double period = Random(0.17, 0.3), nearness = std::pow(Random(0.4, 1), 3);
    for (double at = Random(0, 0.3); at < seconds; at += period * Random(0.9, 1.1)) {
      Add(applause, clap, nearness, at);
    }
  }
  return InStadium(Swelled(applause, 0.1, seconds * 0.6), 0.2);
}

/// The whole stand clapping at the given times.
Signal ClapAlong(std::initializer_list<double> times) {
  constexpr int people = 50;
  Signal claps;
  for (const double time : times) {
    // Two random delays added together cluster the claps around 0.03 s after the given time and
    // keep them within 0.06 s.
    for (int i = 0; i < people; ++i)
      Add(claps, Clap(), 1, time + Random(0, 0.03) + Random(0, 0.03));
    Add(claps, Pop(140, 70, 0.06), 2.5, time + 0.02);
  }
  return InStadium(claps, 0.15);
}

struct Syllable {
  double start, length;
  Vowel vowel;
  double pitch;
};

/// Shouted rather than sung, so that it fits over a song in any key.
Signal Chant(std::initializer_list<Syllable> syllables) {
  Signal chant;
  for (const auto& [start, length, vowel, pitch] : syllables) {
    const Signal shout = Voices(length, vowel, Arch(pitch, 0.15), 0.13);
    Add(chant, Swelled(shout, 0.04, length * 0.5), 1, start);
  }
  return InStadium(chant, 0.25);
}

/// Cuts off the inaudible end, which would only keep one of the game's sound players busy.
Signal Trimmed(Signal signal) {
  // The loop stops at the loudest sample at the latest, and at once for pure silence, but the
  // signal needs at least one sample. The short fade then softens the cut.
  const float inaudible = Peak(signal) * Gain(-48);
  while (std::abs(signal.back()) < inaudible) signal.pop_back();
  FadeOut(signal, 0.01);
  return signal;
}

struct Effect {
  const char* name;
  double peak;  ///< dBFS; what plays during a song stays under the music
  Signal signal;
};

std::vector<Effect> BallEffects() {
  const Signal net = Layered(Burst(3200, 0.6, 0.07), Pop(150, 60, 0.06), 1);
  return {
      {"sfx_ball_hits_stuff_1", -10, Kick(0.1)},
      {"sfx_ball_hits_stuff_2", -8, Kick(0.5)},
      {"sfx_ball_hits_stuff_3", -7, Layered(Kick(0.9), Whoosh(0.3, 1500), 0.12)},
      {"sfx_ball_moltrabend_goal_1", -3, Layered(Kick(1.3), Whoosh(0.7, 1100), 0.35)},
      {"sfx_ball_goal", -3, Layered(Roar(2.8, 290), net, 0.8)},
      {"sfx_kick_normal", -11, Kick(0.3)},
      {"sfx_kick_perfect", -10, Layered(Kick(0.6), Burst(7500, 5, 0.05), 0.45)},
      {"sfx_miss", -5, Layered(Pop(330, 55, 0.11), Burst(700, 0.7, 0.06), 0.7)},
      {"Referee", -11, InStadium(Whistle(0.45), 0.06)},
  };
}

std::vector<Effect> CrowdEffects() {
  return {
      {"sfx_ball_crowd_chants_0", -8,
       Layered(ClapAlong({0, 0.4, 0.8, 1, 1.2}), Chant({{0, 0.6, eh, 230}}), 0.9, 1.55)},
      {"sfx_ball_crowd_chants_1", -9, Chant({{0, 0.35, oh, 190}, {0.33, 1.1, eh, 250}})},
      {"sfx_ball_crowd_chants_2", -8,
       Chant({{0, 0.3, oh, 200}, {0.28, 0.5, eh, 260}, {0.8, 0.3, oh, 215}, {1.08, 1, eh, 285}})},
      {"sfx_crowd_oohs_01", -5, Groan(oo, 230, 0.3)},
      {"sfx_crowd_oohs_02", -5, Groan(oh, 210, 0.25)},
      {"sfx_crowd_oohs_03", -5, Groan(ah, 190, 0.2)},
      {"sfx_crowd_oohs_04", -5, Groan(oo, 270, 0.42)},
      {"sfx_crowd_oohs_05", -5, Groan(oh, 250, 0.35)},
      {"sfx_crowd_applause_01", -5, Layered(Applause(2.8), Roar(2, 260), 0.4)},
      {"sfx_crowd_applause_02", -5, Layered(Applause(2.8), Roar(2.4, 310), 0.7)},
      {"sfx_crowd_applause_03", -5, Layered(Applause(2.8), Chant({{0, 1.2, eh, 270}}), 0.6)},
      {"sfx_crowd_cheer", -8, Roar(1.8, 270)},
  };
}

std::vector<Effect> InterfaceEffects() {
  // In sounds of two notes the second bell enters late: the error drops from 311 to 233 Hz after
  // 0.11 s, the notice rises from 784 to 1175 Hz after 0.08 s.
  return {
      {"sfx_click", -10, Layered(Pop(520, 940, 0.014), Burst(3800, 1.5, 0.002), 0.35)},
      {"sfx_timer_0", -9, Layered(Bell(784, 0.035), Burst(2200, 3, 0.004), 0.5)},
      {"sfx_timer_1", -9, Layered(Bell(1047, 0.035), Burst(2900, 3, 0.004), 0.5)},
      // The counters tick as often as once a frame.
      {"sfx_score_count", -19, Bell(1568, 0.007)},
      {"sfx_score_loop", -20, Bell(1319, 0.007)},
      {"sfx_score_stop", -11, Layered(Bell(1568, 0.08), Bell(2093, 0.08), 0.6)},
      {"sfx_coin", -12, Layered(Bell(2093, 0.03), Bell(3136, 0.07), 0.9, 0.05)},
      {"sfx_error", -11, Layered(Bell(311, 0.04), Bell(233, 0.07), 1, 0.11)},
      {"sfx_notice", -13, Layered(Bell(784, 0.05), Bell(1175, 0.09), 0.9, 0.08)},
  };
}

}  // namespace

void WriteEffects(const std::string& folder) {
  for (const auto& family : {BallEffects(), CrowdEffects(), InterfaceEffects()}) {
    for (const auto& [name, peak, signal] : family) {
      // Low rumble goes first, as it would count towards the peak. Normalizing comes after
      // trimming, so that Gain(peak) sets the level of the signal as it is written.
      Sound sound = {Normalized(Trimmed(Filter::HighPass(35)(signal)))};
      Amplify(sound, Gain(peak));
      WriteWav(sound, folder + "/" + name + ".wav");
    }
  }
}

}  // namespace nutmeg::content
