#include "engine/ui/text.h"

#include <glm/common.hpp>

#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"

namespace nutmeg::engine {
namespace {

constexpr float smallestDetail = 0.5f;
constexpr float largestDetail = 4;
constexpr float sameScale = 1e-3f;

/// The scale at which to draw the glyphs of a text that is seen at `scale`. It goes in steps, so
/// that a text that grows does not fill the atlas with every size on its way.
float DetailFor(float scale) {
  constexpr float stepsPerDoubling = 2;
  // Glyphs may be stretched a little before the next step is taken.
  constexpr float leeway = 0.25f;
  const float bounded = std::clamp(scale, smallestDetail, largestDetail);
  return std::exp2(std::ceil(std::log2(bounded) * stepsPerDoubling - leeway) / stepsPerDoubling);
}

}  // namespace

Vec2 Text::PreferredSize() { return Extent().size; }

std::string Text::PlainText() const { return style.richText ? StripTags(text) : text; }

Rect Text::Extent() {
  block.Set(text, style, node.LocalRect());
  return block.Bounds();
}

TexturePtr Text::BuildTriangles(std::vector<FlatVertex>& triangles) {
  const Canvas& canvas = *node.GetInParents<Canvas>();
  const Mat4& toWorld = node.LocalToWorld();
  const float magnification = MagnificationAt(toWorld[3].z);
  const Vec2 xAxis = Vec2(toWorld[0]) * magnification;
  const Vec2 yAxis = Vec2(toWorld[1]) * magnification;
  const float pixelsPerUnit = canvas.PixelsPerUnit();
  if (glm::distance(xAxis, Vec2(1, 0)) + glm::distance(yAxis, Vec2(0, 1)) > sameScale) {
    const float scale = std::max(glm::length(xAxis), glm::length(yAxis));
    return block.Draw(triangles, color, pixelsPerUnit * DetailFor(scale));
  }
  // Upright and at its own size, it is sharpest on the screen's own pixels.
  const Vec2 origin = canvas.WorldToScreen(toWorld[3]);
  return block.Draw(triangles, color, pixelsPerUnit, -glm::fract(origin) / pixelsPerUnit);
}

}  // namespace nutmeg::engine
