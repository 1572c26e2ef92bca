/*
 * Sorts zone changes by the zone's dynamic type and raises the matching class-wide event with the
 * zone's owner and the target. Hit boxes are reported on entering only, and an IgniteGarbage
 * matches no kind here.
 */
#include "gameplay/zones/trigger_manager.h"

namespace nutmeg::gameplay {
namespace {

template <class Kind>
void RaiseFor(Ignite* zone, Node& target, const TriggerManager::ZoneEvent& event) {
  // The cast also accepts classes derived from Kind.
  if (dynamic_cast<Kind*>(zone)) event(*zone->root, target);
}

}  // namespace

void TriggerManager::ExecuteEnter(Ignite* current, Node& target) {
  RaiseFor<IgnitePlayerPreAction>(current, target, OnPlayerPreActionEnter);
  RaiseFor<IgnitePlayerWaitAction>(current, target, OnPlayerWaitActionEnter);
  RaiseFor<IgniteEnterHitBox>(current, target, OnHitBoxWaitActionEnter);
}

void TriggerManager::ExecuteExit(Ignite* current, Node& target) {
  RaiseFor<IgnitePlayerPreAction>(current, target, OnPlayerPreActionExit);
  RaiseFor<IgnitePlayerWaitAction>(current, target, OnPlayerWaitActionExit);
}

}  // namespace nutmeg::gameplay
