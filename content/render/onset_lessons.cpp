/*
 * Teaches a judge to tell onsets from other novelty peaks, using recordings whose onsets are
 * known, and writes the learned numbers as C++ source. Songs and varied renderings of them are
 * analysed into candidate peaks, which are labelled by the onsets of their scores; made-up plucks
 * over hiss are labelled by the times they were placed at. Apart from a song left out on request,
 * all of these feed the teacher, while the songs alone choose the threshold. Recordings are made
 * side by side into slots of their own, and a slot whose recording failed stays empty and is
 * skipped.
 */
#include "onset_lessons.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "arranger.h"
#include "engine/audio/audio_clip.h"
#include "music/analysis/analysis_job.h"
#include "music/analysis/detectors.h"
#include "music/analysis/mono_sound.h"
#include "music/analysis/novelty.h"
#include "music/analysis/onset_judge.h"
#include "music/analysis/song_signal.h"
#include "score_reader.h"
#include "studio.h"

namespace nutmeg::content {
namespace {

namespace fs = std::filesystem;
using music::OnsetCandidate;

/// Seconds within which a peak counts as an onset of the score, and within which notes count as
/// one onset.
constexpr float tolerance = 0.05f;
constexpr float together = 0.03f;

/// How far a variation may stray from its song.
constexpr double slowest = 0.85, fastest = 1.15;
constexpr double softest = -6, loudest = 3;
constexpr double otherInstrument = 0.5;

/// Thresholds that are tried, and the lesson.
constexpr float lowestThreshold = 0.2f, highestThreshold = 0.7f, thresholdStep = 0.05f;
const music::JudgeTeacher::Lesson lesson;

// Labels run parallel to candidates. A variation carries the song of its original, so leaving out
// a song leaves out its variations too.
struct Recording {
  std::string song;
  std::string name;
  bool isVariation = false;
  std::vector<float> onsets;  ///< Of the score.
  std::vector<OnsetCandidate> candidates;
  std::vector<bool> labels;
};

/// Marks, for each onset of the score, the nearest peak within the tolerance.
std::vector<bool> Labels(const std::vector<float>& onsets,
                         const std::vector<OnsetCandidate>& candidates) {
  std::vector<bool> labels(candidates.size());
  // Both lists have to be in time order: a peak too early for one onset is too early for all later
  // ones, so this position never moves back.
  auto first = candidates.begin();
  for (const float onset : onsets) {
    while (first != candidates.end() && first->onset.time < onset - tolerance) ++first;
    auto nearest = candidates.end();
    for (auto each = first; each != candidates.end() && each->onset.time <= onset + tolerance;
         ++each) {
      const auto index = each - candidates.begin();
      // A peak answers to one onset only. For onsets at 1.00 and 1.04 and peaks at 1.03 and 1.06,
      // the first takes 1.03 and the second is left with 1.06.
      if (!labels[index] &&
          (nearest == candidates.end() ||
           std::abs(each->onset.time - onset) < std::abs(nearest->onset.time - onset))) {
        nearest = each;
      }
    }
    if (nearest != candidates.end()) labels[nearest - candidates.begin()] = true;
  }
  return labels;
}

/// The F-measure of the peaks that the judge keeps, matched to the onsets in time order.
float FMeasure(const Recording& recording, const music::OnsetJudge& judge) {
  std::vector<float> kept;
  for (const OnsetCandidate& candidate : recording.candidates) {
    if (judge.Likelihood(candidate.traits) > judge.threshold) kept.push_back(candidate.onset.time);
  }
  int found = 0;
  auto next = kept.begin();
  for (const float onset : recording.onsets) {
    while (next != kept.end() && *next < onset - tolerance) ++next;
    if (next != kept.end() && *next <= onset + tolerance) {
      ++found;
      ++next;
    }
  }
  // Missed onsets and surplus peaks weigh the same: 80 found of 100 onsets, with 90 peaks kept,
  // give 160 / 190 = 0.84.
  return 2.0f * found / static_cast<float>(recording.onsets.size() + kept.size());
}

/// Tries so many variations in turn, since another instrument may not reach every note.
constexpr int attempts = 6;

Score Varied(Score score, const std::string& name, int variation, int attempt,
             const std::vector<int>& programs) {
  // The seed depends on name, variation and attempt alone, so a later run works out the same score
  // again for an MP3 that it finds in the studio folder.
  std::mt19937 random(std::hash<std::string>{}(fmt::format("{}~{}~{}", name, variation, attempt)) &
                      0xffffffff);
  std::uniform_real_distribution<double> chance;
  // A tempo of 120 comes out between 102 and 138.
  score.tempo = std::round(score.tempo * std::lerp(slowest, fastest, chance(random)));
  for (auto& [voiceName, voice] : score.voices) {
    if (voiceName == "drums") continue;
    if (chance(random) < otherInstrument) {
      // The random number stays below 1, which keeps the index inside the list; the list must not
      // be empty.
      voice.program = programs[static_cast<std::size_t>(chance(random) * programs.size())];
    }
    voice.level =
        static_cast<float>(std::round(voice.level + std::lerp(softest, loudest, chance(random))));
  }
  return score;
}

void Analyse(Recording& recording, const std::string& mp3, const Score& score) {
  music::AnalysisJob job;
  const music::Signal signal =
      music::Signal::From(music::MonoSound::Of(AudioClip::FromFile(mp3)), job, 0);
  const music::Novelty novelty = music::Novelty::Of(signal, job, 0);
  recording.candidates = music::DescribeOnsetCandidates(novelty, music::FindBeats(novelty));
  // The score has to be the one that the MP3 was made from, or the labels would mark the wrong
  // peaks.
  recording.onsets = OnsetsOf(score, together);
  recording.labels = Labels(recording.onsets, recording.candidates);
}

/// Made-up practice besides the songs: plucked tones at uneven times and levels over a steady hiss,
/// louder than a song has it, so that the judge learns that the hiss's flutter is not music.
constexpr int hissyPractices = 24;

Recording PlucksOverHiss(int number) {
  constexpr int rate = 44'100;
  constexpr double seconds = 12;
  std::mt19937 random(number);
  std::uniform_real_distribution<double> chance;
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  std::normal_distribution<double> hiss(0, std::lerp(0.005, 0.05, chance(random)));
  for (float& sample : samples) sample = static_cast<float>(hiss(random));

  // Counts as a variation, which keeps it out of the choice of the threshold.
  Recording recording{"hiss", fmt::format("hiss~{}", number), true};
  for (double at = 0.5; at < seconds - 0.5; at += std::lerp(0.2, 0.8, chance(random))) {
    // Spreads the pitches evenly by ear, from 100 Hz up to about 985 Hz.
    const double hertz = 100 * std::exp2(3.3 * chance(random));
    const double loudness = std::lerp(0.05, 0.4, chance(random));
    const double length = std::lerp(0.1, 0.5, chance(random));
    const auto first = static_cast<std::size_t>(at * rate);
    for (std::size_t i = 0; i < length * rate && first + i < samples.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      const double tone = std::sin(2 * std::numbers::pi * hertz * t) +
                          0.4 * std::sin(4 * std::numbers::pi * hertz * t);
      // The level falls to 0 just at the pluck's length, so its end makes no step in the sound
      // that could pass for an onset.
      samples[first + i] += static_cast<float>(loudness * tone * std::pow(1 - t / length, 2));
    }
    recording.onsets.push_back(static_cast<float>(at));
  }
  music::AnalysisJob job;
  const music::Signal signal = music::Signal::From(music::MonoSound::Of(samples, rate), job, 0);
  const music::Novelty novelty = music::Novelty::Of(signal, job, 0);
  recording.candidates = music::DescribeOnsetCandidates(novelty, music::FindBeats(novelty));
  recording.labels = Labels(recording.onsets, recording.candidates);
  return recording;
}

/// Runs `work(i)` for 0 to `count` on all processors.
void SideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
  // Each worker takes the next free index, so long and short jobs even out and no index is handed
  // out twice.
  std::atomic<std::size_t> next = 0;
  // The threads join as they are destroyed, so the function returns after the last job, and the
  // counter, declared earlier, outlives them. The work must not let an exception out, as that
  // would end the program.
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.emplace_back([&] {
      for (std::size_t each = next++; each < count; each = next++) work(each);
    });
  }
}

void WriteNumbers(const std::string& path, const music::JudgeTeacher& teacher,
                  const music::OnsetJudge& judge) {
  const auto list = [](const std::vector<float>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // Nine significant digits are enough to give back the same float.
      text += fmt::format("{}{:.9g}f,", i % 6 == 0 ? "\n    " : " ", numbers[i]);
    }
    return text;
  };
  std::ofstream file(path);
  file << "// Taught by `nutmeg-content judge`, which writes this file again; not to be edited.\n"
       << fmt::format("constexpr int learnedTraitCount = {};\n", judge.traitCount)
       << fmt::format("constexpr int learnedHiddenCount = {};\n", judge.hiddenCount)
       << fmt::format("constexpr float learnedThreshold = {:.9g}f;\n", judge.threshold)
       << fmt::format("constexpr float learnedCentres[] = {{{}\n}};\n", list(teacher.Centres()))
       << fmt::format("constexpr float learnedScales[] = {{{}\n}};\n", list(teacher.Scales()))
       << fmt::format("constexpr float learnedNetworks[] = {{{}\n}};\n", list(teacher.Networks()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void TeachOnsetJudge(const OnsetLessons& lessons) {
  std::vector<fs::path> scores;
  for (const auto& entry : fs::directory_iterator(lessons.scores)) {
    if (entry.path().extension() == ".score") scores.push_back(entry.path());
  }
  // Directory order is not fixed; sorting keeps the order of the lessons the same.
  std::ranges::sort(scores);
  std::set<int> used;
  for (const fs::path& path : scores) {
    for (const auto& [name, voice] : ReadScore(path.string()).voices)
      if (name != "drums") used.insert(voice.program);
  }
  const std::vector<int> programs(used.begin(), used.end());

  struct Task {
    fs::path score;
    int variation;  ///< -1 for the song itself.
  };
  std::vector<Task> tasks;
  for (const fs::path& path : scores) {
    tasks.push_back({path, -1});
    for (int variation = 0; variation < lessons.variations; ++variation)
      tasks.push_back({path, variation});
  }
  fs::create_directories(lessons.studio);
  // One slot for each task lets the threads store results without a lock and keeps them in task
  // order, whichever finishes first.
  std::vector<std::optional<Recording>> recordings(tasks.size());
  std::mutex printing;
  SideBySide(tasks.size(), [&](std::size_t index) {
    const auto& [path, variation] = tasks[index];
    const std::string song = path.stem().string();
    Recording recording{song, variation < 0 ? song : fmt::format("{}~{}", song, variation),
                        variation >= 0};
    try {
      Score score = ReadScore(path.string());
      std::string mp3 = (fs::path(lessons.tracks) / (song + ".mp3")).string();
      if (recording.isVariation) {
        // Each attempt varies the written score afresh, not the one that failed.
        const Score written = score;
        for (int attempt = 0;; ++attempt) {
          score = Varied(written, song, variation, attempt, programs);
          const std::string stem =
              (fs::path(lessons.studio) / fmt::format("{}-{}", recording.name, attempt)).string();
          mp3 = stem + ".mp3";
          // A recording from an earlier run is taken as it is. After a change to a song or to
          // Varied the old files have to go, or their sound would no longer match the score.
          if (fs::exists(mp3)) break;
          try {
            Studio(lessons.soundFont).RecordSong(score, stem);
            break;
          } catch (const std::exception&) {
            // After the sixth failure the error goes to the outer handler, which drops the
            // variation.
            if (attempt + 1 == attempts) throw;
          }
        }
      }
      Analyse(recording, mp3, score);
      recordings[index] = std::move(recording);
    } catch (const std::exception& error) {
      // Another instrument may not reach a note of the song; the variation is left out.
      const std::scoped_lock lock(printing);
      fmt::print(stderr, "{}: {}\n", recording.name, error.what());
    }
  });

  // The workers are done by now, so the vector may grow.
  for (int number = 0; number < hissyPractices; ++number)
    recordings.push_back(PlucksOverHiss(number));

  std::vector<float> traits;
  std::vector<bool> labels;
  int traitCount = 0;
  for (const auto& recording : recordings) {
    if (!recording || recording->song == lessons.leftOut) continue;
    for (std::size_t i = 0; i < recording->candidates.size(); ++i) {
      traitCount = static_cast<int>(recording->candidates[i].traits.size());
      // The traits of all peaks lie end to end in one list, traitCount for each label, so every
      // peak needs the same number of them.
      traits.insert(traits.end(), recording->candidates[i].traits.begin(),
                    recording->candidates[i].traits.end());
      labels.push_back(recording->labels[i]);
    }
  }
  if (labels.empty()) throw std::runtime_error("no recording to learn from");
  // At least one song must be left to measure, or the means below would divide by 0.
  const bool measured = std::ranges::any_of(recordings, [&](const auto& recording) {
    return recording && !recording->isVariation && recording->song != lessons.leftOut;
  });
  if (!measured) throw std::runtime_error("no song to choose the threshold by");
  music::JudgeTeacher teacher(traitCount, std::move(traits), std::move(labels));
  music::OnsetJudge judge = teacher.Teach(lesson);

  // The threshold at which the songs do best on the whole.
  float bestMean = -1;
  float bestThreshold = judge.threshold;
  // Tries eleven thresholds from 0.20 to 0.70; the small extra lets the last one in although
  // repeated additions round.
  for (float threshold = lowestThreshold; threshold <= highestThreshold + 1e-4f;
       threshold += thresholdStep) {
    judge.threshold = threshold;
    float sum = 0, weakest = 1;
    int songs = 0;
    for (const auto& recording : recordings) {
      if (!recording || recording->isVariation || recording->song == lessons.leftOut) continue;
      const float measure = FMeasure(*recording, judge);
      sum += measure;
      weakest = std::min(weakest, measure);
      ++songs;
    }
    fmt::print("threshold {:.2f}: mean F {:.3f}, lowest {:.3f}\n", threshold, sum / songs, weakest);
    if (sum / songs > bestMean) {
      bestMean = sum / songs;
      bestThreshold = threshold;
    }
  }
  // The loop leaves the last threshold it tried in the judge, so the best one is put back.
  judge.threshold = bestThreshold;
  int variations = 0;
  for (const auto& recording : recordings) {
    if (!recording) continue;
    variations += recording->isVariation;
    // A song that was left out is measured here as well, which shows how the judge does on music
    // it has not learned from.
    if (!recording->isVariation)
      fmt::print("{:<20} F {:.3f}\n", recording->name, FMeasure(*recording, judge));
  }
  fmt::print("{} recordings besides the songs; threshold {:.2f}\n", variations, judge.threshold);
  // A run that leaves out a song only measures; its numbers are not written.
  if (lessons.leftOut.empty()) WriteNumbers(lessons.output, teacher, judge);
}

}  // namespace nutmeg::content
