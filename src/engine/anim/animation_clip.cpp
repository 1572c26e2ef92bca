#include "engine/anim/animation_clip.h"

namespace nutmeg::engine {
namespace {

using Keys = std::vector<AnimationClip::Key>;

Vec3 SlopeBetween(const AnimationClip::Key& from, const AnimationClip::Key& to) {
  return to.phase > from.phase ? (to.value - from.value) / (to.phase - from.phase) : Vec3(0);
}

/// The harmonic mean of the slopes on either side, which keeps the curve between its keys. Level at
/// the ends and wherever the movement turns back.
Vec3 SlopeAt(const Keys& keys, std::size_t index) {
  Vec3 slope(0);
  if (index == 0 || index + 1 == keys.size()) return slope;
  const Vec3 before = SlopeBetween(keys[index - 1], keys[index]);
  const Vec3 after = SlopeBetween(keys[index], keys[index + 1]);
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

}  // namespace

Vec3 AnimationClip::Track::Sample(float phase) const {
  if (keys.empty()) return Vec3(property == Property::Scale ? 1 : 0);
  std::size_t next = 0;
  while (next < keys.size() && keys[next].phase <= phase) ++next;
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.phase - from.phase;
  return Hermite(from.value, SlopeAt(keys, next - 1) * span, to.value, SlopeAt(keys, next) * span,
                 (phase - from.phase) / span);
}

}  // namespace nutmeg::engine
