#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/base/stable_sort.h"
#include "music/analysis/analysis_job.h"
#include "music/analysis/detectors.h"
#include "music/analysis/song_signal.h"

namespace nutmeg::music {
namespace {

constexpr int pitchClasses = std::tuple_size_v<PitchProfile>;
constexpr double hertzOfA = 440;

/// The window is long enough to tell semitones apart from the lowest pitch taken.
constexpr double windowSeconds = 0.186;
constexpr double frameSeconds = 0.08;
constexpr double lowestHertz = 120;
constexpr double highestHertz = 2500;

/// The pitches taken lie far below half this rate, so the spectra are made at it.
constexpr double thinnedRate = 10'000;

/// A note begins and ends at these shares of the frame's strongest pitch class.
constexpr float beginShare = 0.7f;
constexpr float endShare = 0.35f;

/// Less energy than this, against the song's level, is no note.
constexpr float faintestEnergy = 1e-4f;

constexpr int fewestFrames = 2;

/// A note moves to an onset that is at most this many seconds away.
constexpr float snapReach = 0.09f;

/// The energy of the spectrum's peaks, by pitch class.
PitchProfile ProfileOf(std::span<const float> magnitudes, double hertzPerBin) {
  PitchProfile profile{};
  const auto first = static_cast<std::size_t>(lowestHertz / hertzPerBin) + 1;
  const auto last =
      std::min(static_cast<std::size_t>(highestHertz / hertzPerBin), magnitudes.size() - 2);
  for (std::size_t bin = first; bin <= last; ++bin) {
    const float left = magnitudes[bin - 1];
    const float peak = magnitudes[bin];
    const float right = magnitudes[bin + 1];
    if (peak <= left || peak < right) continue;
    const float offset = (right - left) / (left + peak + right);
    const long semitones =
        std::lround(pitchClasses * std::log2((bin + offset) * hertzPerBin / hertzOfA));
    profile[(semitones % pitchClasses + pitchClasses) % pitchClasses] += peak * peak;
  }
  return profile;
}

float SnapToOnset(float time, const std::vector<Onset>& onsets) {
  float snapped = time;
  float distance = snapReach;
  for (auto onset = std::ranges::lower_bound(onsets, time - snapReach, {}, &Onset::time);
       onset != onsets.end() && onset->time < time + distance; ++onset) {
    snapped = onset->time;
    distance = std::abs(onset->time - time);
  }
  return snapped;
}

/// Adds the notes of one pitch class. The last profile must be silent.
void AddNotes(int note, const std::vector<PitchProfile>& profiles, const std::vector<Onset>& onsets,
              std::vector<Chroma>& notes) {
  std::optional<int> began;
  for (int frame = 0; frame < std::ssize(profiles); ++frame) {
    const float energy = profiles[frame][note];
    const float bar = std::ranges::max(profiles[frame]) * (began ? endShare : beginShare);
    const bool sounds = energy > std::max(bar, faintestEnergy);
    if (sounds && !began) began = frame;
    if (sounds || !began) continue;

    if (frame - *began >= fewestFrames) {
      const float time = SnapToOnset(static_cast<float>(*began * frameSeconds), onsets);
      notes.push_back({time, static_cast<float>(frame * frameSeconds) - time, note});
    }
    began.reset();
  }
}

}  // namespace

ChromaMeter::ChromaMeter(const Signal& signal)
    : signal(signal.Thinned(thinnedRate)),
      hop(frameSeconds * this->signal.rate),
      frames(static_cast<std::size_t>(static_cast<double>(this->signal.Length()) / hop)) {}

std::vector<PitchProfile> ChromaMeter::Blank() const {
  return std::vector<PitchProfile>(frames + 1);
}

std::pair<std::size_t, std::size_t> ChromaMeter::Needs(std::size_t from, std::size_t to) const {
  const Spectrum spectrum(signal, windowSeconds);
  return {spectrum.Covered(std::lround(from * hop)).first,
          spectrum.Covered(std::lround((to - 1) * hop)).second};
}

void ChromaMeter::Measure(const SignalPart& part, std::size_t from, std::size_t to,
                          std::vector<PitchProfile>& profiles) const {
  Spectrum spectrum(signal, windowSeconds);
  for (std::size_t frame = from; frame < to; ++frame) {
    profiles[frame] =
        ProfileOf(spectrum.At(part, std::lround(frame * hop)), spectrum.HertzPerBin());
  }
}

std::vector<Chroma> FindChroma(const std::vector<PitchProfile>& profiles,
                               const std::vector<Onset>& onsets) {
  std::vector<Chroma> notes;
  for (int note = 0; note < pitchClasses; ++note) AddNotes(note, profiles, onsets, notes);
  engine::StableSortBy(notes, &Chroma::time);
  return notes;
}

}  // namespace nutmeg::music
