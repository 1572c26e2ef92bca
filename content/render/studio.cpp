/*
 * Renders scores to audio through external programs: notes are written as MIDI, played by
 * fluidsynth into raw floats, then filtered, levelled and mixed in memory. The Record methods
 * follow one path: Arrange, then Mix, which calls RecordVoice for each part, then fades and
 * Master, then a writer. RecordVoice synthesizes twice, first to measure how late each key sounds,
 * then with the notes moved earlier by that much. The sound font path is the one thing the methods
 * share; the rest is passed along by value or lives in scratch files.
 */
#include "studio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "drum_kit.h"
#include "files.h"

namespace nutmeg::content {
namespace {

// songLoudness is also the reference that RecordVoice sets voice levels against, for loops and
// jingles too; Master then moves the whole mix to its own target.
constexpr double songLoudness = -15, loopLoudness = -18, jingleLoudness = -16;  // LUFS
/// Leaves room for the overshoot of MP3 coding, dBFS.
constexpr double ceiling = -2.5;
constexpr double songTail = 1.5, jingleTail = 0.5;  // seconds after the last bar line

// Counted from 0, so this is General MIDI's channel 10, the one for percussion.
constexpr int drumChannel = 9;
constexpr int bandReverb = 60, drumReverb = 28;
/// Voices written below this key are basses: dry, and with their low end left in.
constexpr int bassRegister = 40;

/// Recordings start this early, so that a slow instrument can begin before its beat. Seconds.
constexpr double preRoll = 0.1;
// Must stay below preRoll: a note on beat 0 then starts at 0.06 s at the earliest, never at a
// negative time.
constexpr double longestDelay = 0.04;
/// A note is heard to begin when it reaches this share of its early peak.
constexpr float onsetLevel = 0.2f;

// The floats alternate left and right, 8 bytes a frame, and an incomplete last frame is dropped.
// Float 5 goes to channel 1, frame 2. The bytes are copied because a string's buffer is not an
// array of floats.
Sound SplitChannels(const std::string& floats) {
  const size_t frames = floats.size() / (2 * sizeof(float));
  Sound sound(2, Signal(frames));
  for (size_t i = 0; i < 2 * frames; ++i) {
    std::memcpy(&sound[i % 2][i / 2], &floats[i * sizeof(float)], sizeof(float));
  }
  return sound;
}

Signal Mono(const Sound& sound) {
  Signal mono;
  for (const auto& channel : sound) Add(mono, channel, 1.0 / double(sound.size()));
  return mono;
}

/// Limiting takes a little loudness away, so the two steps are repeated.
void Master(Sound& sound, double loudness) {
  for (int pass = 0; pass < 3; ++pass) {
    // A sound measured at -21 against a target of -15 is raised by 6 dB. Limiting comes last in
    // each pass, so the ceiling wins over the exact loudness.
    Amplify(sound, Gain(loudness - Loudness(sound)));
    Limit(sound, Gain(ceiling));
  }
}

/// LAME's header records the coder's delay and padding, which a gapless decoder takes off again.
void WriteMp3(const Sound& sound, const std::string& path) {
  const ScratchFile wav;
  WriteWav(sound, wav.Path());
  Run({"lame", "--quiet", "--noreplaygain", "-V", "4", wav.Path(), path});
}

}  // namespace

void Studio::RecordSong(const Score& score, const std::string& stem) const {
  const Performance performance = Arrange(score);
  Sound sound = Mix(score, performance, songTail);
  for (auto& channel : sound) FadeOut(channel, songTail);
  Master(sound, songLoudness);
  WriteMp3(sound, stem + ".mp3");
  // The note file holds the performance's targets, not the parts that are heard.
  WriteMidi({.tempo = score.tempo, .notes = performance.targets}, stem + ".mid");
}

void Studio::RecordLoop(const Score& score, const std::string& stem) const {
  const Performance performance = Arrange(score);
  Sound sound = Mix(score, performance, songTail);
  for (auto& channel : sound) {
    // What rings on after the loop's end is laid over its beginning. With a length of 20 s the mix
    // lasts 21.5 s, and the last 1.5 s are added from 0 on. The tail has to be copied before the
    // resize, which discards it.
    Signal tail(channel.begin() + Samples(performance.length), channel.end());
    FadeOut(tail, songTail / 2);
    channel.resize(Samples(performance.length));
    Add(channel, tail);
  }
  Master(sound, loopLoudness);
  WriteMp3(sound, stem + ".mp3");
}

void Studio::RecordJingle(const Score& score, const std::string& stem) const {
  // Folded to mono before mastering, since averaging the channels changes both loudness and peaks.
  Sound sound = {Mono(Mix(score, Arrange(score), jingleTail))};
  FadeOut(sound[0], jingleTail);
  Master(sound, jingleLoudness);
  WriteWav(sound, stem + ".wav");
}

Sound Studio::Synthesize(const MidiPart& part) const {
  const ScratchFile midi, raw;
  WriteMidi(part, midi.Path());
  std::vector<std::string> command = {"fluidsynth", "-niq", "-F", raw.Path()};
  // Type and format must match what SplitChannels reads, and the sample rate must match
  // sampleRate, or measured delays and cuts would be off.
  for (const char* setting :
       {"audio.file.type=raw", "audio.file.format=float", "synth.sample-rate=44100", "synth.gain=1",
        "synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
        "synth.reverb.room-size=0.62", "synth.reverb.damp=0.35", "synth.reverb.width=1",
        "synth.reverb.level=0.8"}) {
    command.insert(command.end(), {"-o", setting});
  }
  command.insert(command.end(), {soundFont, midi.Path()});
  Run(command);
  return SplitChannels(ReadFile(raw.Path()));
}

/// Plays each key of the part alone, and times it from note-on to sound. Seconds, by key.
std::map<int, double> Studio::MeasureDelays(MidiPart part) const {
  constexpr double window = 0.12;
  const double spacing = part.channel == drumChannel ? 4 : 2;
  std::map<int, double> delays;
  // The map doubles as the set of distinct keys, so a key that is played many times is measured
  // once.
  for (const auto& note : part.notes) delays[note.key] = 0;
  part.reverb = 0;
  part.notes.clear();
  for (const auto& [key, delay] : delays) {
    // The third key starts at 0.1 + 2 * 2 = 4.1 s. The gap lets the key before it die away; sound
    // left over would count towards this one's peak.
    part.notes.push_back({preRoll + spacing * double(part.notes.size()), window, key, 100});
  }
  const Signal heard = Mono(Synthesize(part));
  for (const auto& note : part.notes) {
    const auto from = heard.begin() + Samples(note.start);
    const Signal attack(from, from + Samples(window));
    const float threshold = onsetLevel * Peak(attack);
    // A peak below 0.0005 counts as silence, and stops the recording instead of leaving notes out
    // unnoticed.
    if (threshold < 1e-4) {
      throw std::runtime_error("program " + std::to_string(part.program) + " has no key " +
                               std::to_string(note.key));
    }
    const auto onset =
        std::ranges::find_if(attack, [&](float x) { return std::abs(x) > threshold; });
    // At 44100 samples a second, an onset at sample 882 gives 0.02 s; one at 2646 would give 0.06
    // and is cut to 0.04.
    delays[note.key] = std::min(longestDelay, double(onset - attack.begin()) / sampleRate);
  }
  return delays;
}

Sound Studio::RecordVoice(const std::string& name, const Voice& voice,
                          std::vector<Note> notes) const {
  const bool isDrums = name == drumVoice, isBass = voice.lowestKey < bassRegister;
  MidiPart part{.channel = isDrums ? drumChannel : 0,
                .program = voice.program,
                .reverb = isDrums ? drumReverb : (isBass ? 0 : bandReverb),
                .tail = 2 * songTail,
                .notes = std::move(notes)};
  const auto delays = MeasureDelays(part);
  // A note at 1.0 whose key sounds 0.03 late is sent at 1.07 and heard at 1.10; cutting off the
  // pre-roll below brings it back to 1.0.
  for (auto& note : part.notes) note.start += preRoll - delays.at(note.key);

  Sound sound = Synthesize(part);
  const Filter lowCut = Filter::HighPass(isDrums || isBass ? 32 : 110);
  for (int side = 0; side < 2; ++side) {
    const Signal heard = lowCut({sound[side].begin() + Samples(preRoll), sound[side].end()});
    sound[side].clear();
    // The squares of the two gains add up to 2 at any pan, so panning keeps the power: 0.5 gives
    // about 0.71 and 1.22. The pan must lie within -1 and 1, or a root is taken of a negative
    // number.
    Add(sound[side], heard, std::sqrt(side == 0 ? 1 - voice.pan : 1 + voice.pan));
  }
  // Measured after filter and pan, so the balance does not depend on how loud the sound font plays
  // an instrument. A level of -6 puts the voice at -21.
  Amplify(sound, Gain(songLoudness + voice.level - Loudness(sound)));
  return sound;
}

Sound Studio::Mix(const Score& score, const Performance& performance, double tail) const {
  Sound mix(2);
  for (const auto& [name, notes] : performance.parts) {
    if (!score.voices.contains(name)) throw std::runtime_error("the score has no voice " + name);
    const Sound recording = RecordVoice(name, score.voices.at(name), notes);
    for (int side = 0; side < 2; ++side) Add(mix[side], recording[side]);
  }
  // The sound font is on the dull side.
  const Filter air = Filter::HighShelf(4500, 2.5);
  for (auto& channel : mix) {
    // Gives both channels the same exact length, padded with silence or cut. RecordLoop relies on
    // it when it splits at performance.length.
    channel.resize(Samples(performance.length + tail));
    channel = air(channel);
  }
  return mix;
}

}  // namespace nutmeg::content
