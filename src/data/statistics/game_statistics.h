#pragma once

#include <array>
#include <string>

#include "core/state/game_state.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace nutmeg::data {

/// The numbers of the run being played, with an event for each that the screens follow. The
/// component also follows the game state, and books each run into its stage and the profile.
class GameStatistics : public Component {
 public:
  /// Rank r + 1 begins at a streak of `perfectStep` times `perfectRanks[r]`; 6 is the highest.
  static constexpr int perfectStep = 4;
  static constexpr std::array perfectRanks{1, 3, 7, 15, 31, 63, 127};

  static inline ClassWide<Ref<GameStatistics>> instance;

  static inline ClassWide<Event<int>> OnScoreChanged;
  static inline ClassWide<Event<float>> OnProcessChanged;
  /// Raised by every write, also of the same value.
  static inline ClassWide<Event<float>> OnTotalProcessChanged;
  /// (streak, rank, hits still needed for the next rank, fraction of the way to it)
  static inline ClassWide<Event<int, int, int, float>> OnPerfectScaleChanged;
  static inline ClassWide<Event<int>> OnPerfectScaleRankChanged;
  static inline ClassWide<Event<int>> OnPerfectChanged;
  static inline ClassWide<Event<int>> OnStarsChanged;
  static inline ClassWide<Event<int>> OnLevelChanged;

  static int Score() { return score; }
  static void SetScore(int value);
  /// Progress through the song, 0..1.
  static float Process() { return process; }
  static void SetProcess(float value);
  static float TotalProcess() { return totalProcess; }
  static void SetTotalProcess(float value);
  /// The streak of perfect hits that decides the rank.
  static int PerfectToScale() { return perfectToScale; }
  static void SetPerfectToScale(int value);
  static int CurrentPerfectRank() { return currentPerfectRank; }
  /// The streak of perfect hits that the combo counter follows.
  static int Perfect() { return perfect; }
  static void SetPerfect(int value);
  static int Stars() { return stars; }
  static void SetStars(int value);
  static int Level() { return level; }
  /// Only ever lowers it.
  static void SetLevel(int value);

  /// The rank letters of `Accurate`, from "--" to "SSS".
  static std::string Rank();
  static std::string ArcurateToRank(float accurate);

  static std::string Challenge() { return challenge; }
  static void SetChallenge(int preLane, int curLane);
  static std::string Obstacle() { return obstance; }
  /// `noteType` is the name of a note type.
  static void SetObstacle(std::string_view noteType, int lane);

  /// Set, multiplied and credited by the result screen.
  static inline ClassWide<int> coinEarn;
  /// The run's best combo, and its accuracy in percent.
  static inline ClassWide<int> Combo;
  static inline ClassWide<int> Accurate;
  // Nothing in the game reads or writes these three.
  static inline ClassWide<float> ProcessToStar;
  static inline ClassWide<int> NoteIndex;
  static inline ClassWide<float> NoteTime;
  /// When the run timer started, in UTC, and the whole seconds of the last booking.
  static inline ClassWide<DateTime> TimePlayInGameStart;
  static inline ClassWide<std::int64_t> TimePlayInGameEnd;

  /// Whether a rise in rank may ask for an in-game screenshot.
  bool takeScreenShotInGame = false;
  /// Asks for that screenshot, after a delay in seconds.
  Event<float> onTakeScreenShot;
  /// The screenshot of the last run is no longer wanted.
  Event<> onDelScreenShot;

 protected:
  void OnCreate() override;

 private:
  static void RiseToRank(int rank);
  static void AnnounceStreak();

  void HandleState(core::GameState current, core::GameState last);
  static void BookRun();

  // -1 makes the first reset to 0 a change that is announced.
  static inline ClassWide<int> score{-1};
  static inline ClassWide<int> perfectToScale{-1};
  static inline ClassWide<int> perfect{-1};
  static inline ClassWide<float> process;
  static inline ClassWide<float> totalProcess;
  static inline ClassWide<int> currentPerfectRank;
  static inline ClassWide<int> stars;
  static inline ClassWide<int> level{1};
  static inline ClassWide<std::string> challenge;
  static inline ClassWide<std::string> obstance;
};

}  // namespace nutmeg::data
