#pragma once

#include "gameplay/zones/ignite.h"

namespace nutmeg::scene::field {

/// As a zone's width or depth.
inline constexpr float unbounded = -1;

/// A zone on the ground that watches the node tagged `tag`. `size` is its width and depth, and its
/// centre lies `ahead` of its owner. The zones of one owner are tested in the order they are added.
template <class Kind>
Kind& AddZone(Node& owner, const char* tag, Vec2 size, float ahead = 0) {
  auto& zone = owner.Add<Kind>();
  zone.targetTag = tag;
  zone.axisCollider = gameplay::ColliderAxis::XZ;
  zone.rectCollider = {.offset = {0, 0, ahead}, .size = {size.x, unbounded, size.y}};
  return zone;
}

/// Has the zones of `owner` tested, and sends it back to its pool once it is out of sight behind
/// the footballer.
void AddTriggerAndRetirement(core::ObjectBase& owner);

}  // namespace nutmeg::scene::field
