#include "engine/render/text_mesh.h"

namespace nutmeg::engine {
namespace {

/// Its size on screen changes all the time, so the glyphs are drawn once, this large.
constexpr float pixelsPerEm = 64;

}  // namespace

const TextLayout& TextMesh::Layout() {
  const TextStyle style{.size = size, .weight = weight};
  if (text != laidOutText || style != laidOutStyle) {
    laidOutText = text;
    laidOutStyle = style;
    layout =
        size > 0 ? LayOutText(text, style, {}, Color::white, pixelsPerEm / size) : TextLayout{};
  }
  return layout;
}

}  // namespace nutmeg::engine
