/*
 * Evaluates keyed curves and gradients. Both find the keys around a time with one shared search,
 * then blend by the progress between them. A gradient searches its colour and opacity keys
 * separately.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace nutmeg::engine {
namespace {

template <class Key>
struct Segment {
  const Key& from;
  const Key& to;
  float progress;
};

template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, float time) {
  // Needs at least one key. The strict comparison keeps the divisor below above zero even when
  // keys share a time. For keys at 0 and 2, time 0.5 gives progress 0.25.
  const auto next =
      std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return {keys.front(), keys.front(), 0};
  if (next == keys.end()) return {keys.back(), keys.back(), 0};
  const Key& previous = *(next - 1);
  return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

}  // namespace

Curve Curve::Line(float from, float to) { return {{{0, from, to - from}, {1, to, to - from}}}; }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [from, to, t] = SegmentAt(keys, time);
  const float span = to.time - from.time;
  // Hermite runs over 0..1, so slopes are scaled to the segment: 3 over a span of 2 becomes 6.
  return Hermite(from.value, from.slope * span, to.value, to.slope * span, t);
}

Gradient Gradient::Between(Color first, Color last) {
  return {{{first, 0}, {last, 1}}, {{first.a, 0}, {last.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
  Color color = Color::white;
  if (!colorKeys.empty()) {
    const auto [from, to, t] = SegmentAt(colorKeys, time);
    color = Lerp(from.color, to.color, t).WithAlpha(1);
  }
  if (!alphaKeys.empty()) {
    const auto [from, to, t] = SegmentAt(alphaKeys, time);
    color.a = Lerp(from.alpha, to.alpha, t);
  }
  return color;
}

}  // namespace nutmeg::engine
