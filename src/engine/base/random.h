#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace nutmeg::engine {

/// A repeatable stream of chance, the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to, but not including, `max`; `min` when there is no such number.
  int Range(int min, int max);
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t state;
};

/// The game's chance, seeded by the host.
class Random {
 public:
  static float Value() { return Stream().Value(); }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static int Range(int min, int max) { return Stream().Range(min, max); }
  static Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

  static RandomStream& Stream();
};

}  // namespace nutmeg::engine
