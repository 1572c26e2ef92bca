/*
 * Draws every number from Next, so equal seeds and equal calls give equal results.
 */
#include "engine/base/random.h"

#include "engine/base/class_wide.h"

namespace nutmeg::engine {
namespace {

ClassWide<RandomStream> gameStream;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, and the largest result is 1 - 2^-24.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // 64 bits hold the width of the whole int range, which would overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    // Points outside the sphere are drawn again, three numbers per try, so the count used varies.
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random::Stream() { return gameStream; }

}  // namespace nutmeg::engine
