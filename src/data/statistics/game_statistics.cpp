/*
 * Updates the running figures of a game and raises an event for those that have one. The simple
 * setters store a value and announce it, most of them only if it changed. A streak goes through
 * `SetPerfectToScale`, which works out the rank and then has either `RiseToRank` or
 * `AnnounceStreak` report it to the gauge.
 */
#include "data/statistics/game_statistics.h"

#include <fmt/core.h>

#include "core/settings/quality_manager.h"

namespace nutmeg::data {
namespace {

constexpr int rankCount = GameStatistics::perfectRanks.size();
constexpr int firstScreenShotRank = 2;
constexpr float screenShotDelay = 1.25f;

/// The streak that completes `rank`.
constexpr int Threshold(int rank) {
  return GameStatistics::perfectStep * GameStatistics::perfectRanks[rank];
}

template <class Value>
void Change(ClassWide<Value>& field, Value value, const Event<Value>& changed) {
  if (*field == value) return;
  // The field is set before the event, so a listener that reads it finds the new value.
  field = value;
  changed(value);
}

}  // namespace

void GameStatistics::SetScore(int value) { Change(score, value, OnScoreChanged); }
void GameStatistics::SetProcess(float value) { Change(process, value, OnProcessChanged); }
void GameStatistics::SetPerfect(int value) { Change(perfect, value, OnPerfectChanged); }
void GameStatistics::SetStars(int value) { Change(stars, value, OnStarsChanged); }

void GameStatistics::SetTotalProcess(float value) {
  totalProcess = value;
  OnTotalProcessChanged(value);
}

void GameStatistics::SetLevel(int value) {
  if (value < level) Change(level, value, OnLevelChanged);
}

void GameStatistics::SetPerfectToScale(int value) {
  if (value == perfectToScale) return;
  perfectToScale = std::max(value, 0);
  // A negative value resets the streak in silence, while a change to 0 also announces rank 0 and
  // the gauge.
  if (value <= 0) currentPerfectRank = 0;
  if (value < 0) return;
  if (value == 0) OnPerfectScaleRankChanged(0);

  int rank = currentPerfectRank;
  while (rank < rankCount && value >= Threshold(rank)) ++rank;
  // Past the last threshold `rank` equals `rankCount` and no rise follows, so `currentPerfectRank`
  // stays a valid index for `Threshold`.
  if (rank > currentPerfectRank && rank < rankCount) {
    RiseToRank(rank);
  } else {
    AnnounceStreak();
  }
}

void GameStatistics::RiseToRank(int rank) {
  OnPerfectScaleRankChanged(rank);
  // The gauge of the rank just completed shows full.
  OnPerfectScaleChanged(perfectToScale, currentPerfectRank, 0, 1);
  const bool looksGood = core::QualityManager::quality >= core::Quality::High;
  if (rank >= firstScreenShotRank && looksGood && instance && instance->takeScreenShotInGame) {
    instance->onTakeScreenShot(screenShotDelay);
  }
  // Updated last, because the gauge event above still reports the old rank.
  currentPerfectRank = rank;
}

void GameStatistics::AnnounceStreak() {
  const int streak = perfectToScale;
  const int rank = currentPerfectRank;
  const int target = Threshold(rank);
  // With thresholds of 10 and 30, a streak of 15 at rank 1 has 15 to go and a gauge of (15 - 10) /
  // (30 - 10) = 0.25.
  const int base = rank == 0 ? 0 : Threshold(rank - 1);
  OnPerfectScaleChanged(streak, rank, target - streak,
                        static_cast<float>(streak - base) / static_cast<float>(target - base));
}

std::string GameStatistics::Rank() { return ArcurateToRank(static_cast<float>(Accurate)); }

std::string GameStatistics::ArcurateToRank(float accurate) {
  static constexpr std::pair<float, const char*> ranks[] = {{100, "SSS"}, {95, "SS"}, {90, "S"},
                                                            {85, "AAA"},  {80, "AA"}, {75, "A"},
                                                            {50, "B"},    {25, "C"}};
  // The table runs downwards, so the first match is the best: 89.9 gives AAA. Below 25 nothing
  // matches.
  for (const auto& [least, letters] : ranks) {
    if (accurate >= least) return letters;
  }
  return "--";
}

void GameStatistics::SetChallenge(int preLane, int curLane) {
  challenge = fmt::format("lane_{}_{}", preLane, curLane);
}

void GameStatistics::SetObstacle(std::string_view noteType, int lane) {
  obstance = fmt::format("note_{}_lane_{}", noteType, lane);
}

}  // namespace nutmeg::data
