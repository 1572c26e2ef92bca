/*
 * Links the zones under a node to the updates of the gameplay object on that node, and passes
 * their changes to TriggerManager. The tag register is shared between triggers, so zones with the
 * same tag reuse one lookup.
 */
#include "gameplay/zones/trigger.h"

#include <map>
#include <stdexcept>

#include "gameplay/run/collect_active.h"
#include "gameplay/zones/trigger_manager.h"

namespace nutmeg::gameplay {
namespace {

ClassWide<std::map<std::string, Ref<Node>>> allTargets;

}  // namespace

Node* Trigger::GetTargetWithTag(const std::string& tag) {
  return IsTargetExist(tag) ? allTargets.at(tag).Get() : nullptr;
}

void Trigger::AddTargetWithTag(const std::string& tag, Node& target) {
  // emplace leaves an existing entry untouched and reports false, so a tag cannot be silently
  // moved to another node.
  if (!allTargets.emplace(tag, target).second) {
    throw std::invalid_argument("The tag '" + tag + "' has a target already.");
  }
}

bool Trigger::IsTargetExist(const std::string& tag) { return allTargets.contains(tag); }

void Trigger::ExecuteEnter(Ignite* current, Node& target) {
  TriggerManager::ExecuteEnter(current, target);
}

void Trigger::ExecuteExit(Ignite* current, Node& target) {
  TriggerManager::ExecuteExit(current, target);
}

void Trigger::OnCreate() {
  auto* root = node.Get<core::ObjectBase>();
  if (!root) throw std::logic_error("Please add any component component..");
  root->OnUpdated.Add(*this, &Trigger::UpdateZones);
  CollectActive(node, ignites);
  if (ignites.empty()) throw std::logic_error("Please add any ignite component..");
  // Each zone needs its trigger and owner before UpdateZones runs, because its enter and exit
  // handlers use both.
  for (const auto& zone : ignites) zone->Setup(*this, *root);
}

void Trigger::UpdateZones(float elapsed, float dt) {
  for (const auto& zone : ignites) zone->DoUpdate(elapsed, dt);
}

}  // namespace nutmeg::gameplay
