#pragma once

#include <string>

#include "engine/render/listed.h"
#include "engine/text/text_layout.h"

namespace nutmeg::engine {

/// A text in the world, centred on its node and read from its -z side.
class TextMesh final : public Listed<TextMesh> {
 public:
  std::string text;
  Color color = Color::white;
  /// The font size, in world units.
  float size = 0.5f;
  FontWeight weight = FontWeight::Black;
  /// See `SpriteRenderer::sortingOrder`.
  int sortingOrder = 0;

  /// The text in white, in the node's space.
  const TextLayout& Layout();

 private:
  TextLayout layout;
  std::string laidOutText;
  TextStyle laidOutStyle;
};

}  // namespace nutmeg::engine
