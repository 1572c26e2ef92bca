#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace nutmeg::engine {

/// A text in the world, centred on its node and read from its -z side.
class TextMesh final : public Component {
 public:
  std::string text;
  Color color = Color::white;
  /// The font size, in world units.
  float size = 0.5f;
  FontWeight weight = FontWeight::Black;
};

}  // namespace nutmeg::engine
