#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nutmeg::engine {

/// Keyframed movement of the nodes at and below an animator.
struct AnimationClip {
  /// A key is a difference from the node's rest pose: added to its position or its Euler angles, or
  /// multiplied into its scale.
  enum class Property { Position, Euler, Scale };

  struct Key {
    float phase = 0;  ///< 0..1 through the clip.
    Vec3 value{0};
  };

  struct Track {
    /// The name of a node below the animator; empty for the animator's own.
    std::string nodeName;
    Property property = Property::Euler;
    /// In order of phase. The movement runs smoothly through them, and never overshoots one.
    std::vector<Key> keys;

    Vec3 Sample(float phase) const;
  };

  /// Seconds.
  float length = 1;
  /// A looping clip's tracks end as they begin.
  bool loops = false;
  std::vector<Track> tracks;
};

}  // namespace nutmeg::engine
