/*
 * Turns a position of 0..1 into a tuned value, by reading one of the four curves and blending
 * between the caller's two bounds.
 */
#include "gameplay/road/game_level_manager.h"

namespace nutmeg::gameplay {
namespace {

template <class T>
T Along(const Curve& curve, float at, T min, T max) {
  // Only the position is clamped: a curve value outside 0..1 gives a result outside the bounds.
  // From 0.5 to 1, a curve value of 0.5 gives 0.75.
  return min + (max - min) * curve.Evaluate(Clamp01(at));
}

}  // namespace

float GameLevelManager::GetSpeedDeltaByProcess(float process, float min, float max) const {
  return Along(diffSpeedDelta, process, min, max);
}

float GameLevelManager::GetDiffByProcess(float process, float min, float max) const {
  return Along(diffInGame, process, min, max);
}

float GameLevelManager::GetValueByProcess(float process, float min, float max) const {
  return Along(diffProcess, process, min, max);
}

float GameLevelManager::GetValueByLevel(float value, float min, float max) const {
  return Along(diffLevel, value, min, max);
}

Vec3 GameLevelManager::GetValueByLevel(float value, Vec3 min, Vec3 max) const {
  return Along(diffLevel, value, min, max);
}

}  // namespace nutmeg::gameplay
