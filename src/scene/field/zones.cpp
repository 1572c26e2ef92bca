#include "scene/field/zones.h"

#include "gameplay/zones/trigger.h"
#include "scene/field/field_layout.h"

namespace nutmeg::scene::field {

void AddTriggerAndRetirement(core::ObjectBase& owner) {
  // It begins at the owner, and is far too deep to be stepped over.
  constexpr float depth = 100;
  auto& zone =
      AddZone<gameplay::IgniteGarbage>(owner.node, garbageTag, {unbounded, depth}, depth / 2);
  zone.OnEnter.Add(owner, [&owner] { owner.isActive = false; });
  owner.node.Add<gameplay::Trigger>();
}

}  // namespace nutmeg::scene::field
