#pragma once

#include <span>

#include "engine/base/class_wide.h"
#include "engine/base/math.h"

namespace nutmeg::engine {

enum class Key { Back, P, Space };

/// Something the one finger did.
struct PointerInput {
  enum class Kind { Down, Move, Up };

  Kind kind = Kind::Move;
  Vec2 position{0};  ///< Pixels from the lower left corner.
};

/// This frame's input. What the host posts arrives at the start of the next frame.
class Input {
 public:
  /// Whether P and space reach the game.
  static inline ClassWide<bool> debugKeys{false};

  static bool KeyDown(Key key);
  static std::span<const PointerInput> PointerInputs();

  static void Post(Key key);
  static void Post(PointerInput input);

 private:
  friend class App;
  static void BeginFrame();
};

}  // namespace nutmeg::engine
