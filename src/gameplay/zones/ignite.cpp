/*
 * Turns a box test, repeated on every update, into enter and exit events for one tagged node. The
 * node comes from the register in Trigger, and each change goes first to the zone's own event and
 * then through the trigger. Setup must come before the first change, since both handlers
 * dereference root and trigger.
 */
#include "gameplay/zones/ignite.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "gameplay/zones/trigger.h"

namespace nutmeg::gameplay {

void Ignite::Setup(Trigger& owningTrigger, core::ObjectBase& owner) {
  trigger = owningTrigger;
  root = owner;
}

void Ignite::DoUpdate(float /*elapsed*/, float /*dt*/) {
  if (!currentTarget) return Log::Info("aaaaaa");
  const bool wasInside =
      colliderState == ColliderState::Enter || colliderState == ColliderState::Stay;
  if (Overlaps()) {
    if (!wasInside) {
      colliderState = ColliderState::Enter;
      ExecuteEnter();
    }
    // Handlers see Enter during the call and Stay afterwards. The check leaves the state alone if
    // a handler reset it.
    if (colliderState == ColliderState::Enter) colliderState = ColliderState::Stay;
  } else if (wasInside) {
    colliderState = ColliderState::Exit;
    ExecuteExit();
  }
}

void Ignite::OnCreate() {
  if (targetTag.empty()) throw std::logic_error("Target Tag cannot be null or empty!");
  if (!Trigger::IsTargetExist(targetTag)) {
    Node* tagged = Scene::FindWithTag(targetTag);
    if (!tagged) throw std::logic_error("Cannot find GameObject with tag '" + targetTag + "'!");
    Trigger::AddTargetWithTag(targetTag, *tagged);
  }
  currentTarget = Trigger::GetTargetWithTag(targetTag);
}

void Ignite::OnEnable() {
  colliderState = ColliderState::None;
  isEntered = isExited = false;
}

void Ignite::ExecuteEnter() {
  // The collider state has advanced already, so an enter skipped here is not raised later while
  // the target stays inside.
  if ((onlyOneEnter && isEntered) || !root->isActive) return;
  isEntered = true;
  OnEnter();
  trigger->ExecuteEnter(this, *currentTarget);
}

void Ignite::ExecuteExit() {
  if ((onlyOneExit && isExited) || !root->isActive) return;
  isExited = true;
  OnExit();
  trigger->ExecuteExit(this, *currentTarget);
}

bool Ignite::Overlaps() const {
  const Vec3 apart = node.Position() + rectCollider.offset - currentTarget->Position();
  const auto within = [&](int axis) {
    // With size 4, a target 2 units from the centre is still inside and one at 2.1 is not.
    return rectCollider.size[axis] < 0 || std::abs(apart[axis]) <= rectCollider.size[axis] / 2;
  };
  return within(0) && within(axisCollider == ColliderAxis::XY ? 1 : 2);
}

}  // namespace nutmeg::gameplay
