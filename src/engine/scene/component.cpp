#include "engine/scene/component.h"

#include "engine/routine/routine_runner.h"
#include "engine/scene/scene.h"

namespace nutmeg::engine {
namespace {

ClassWide<int> lastInstanceId;

}  // namespace

Component::Component() : node(Node::TakeReceiver()), instanceId(++lastInstanceId) {}

void Component::SetEnabled(bool value) {
  enabled = value;
  Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node.IsActiveInScene()) {
    Log::Error("A routine cannot start on the inactive node '" + node.name + "'.");
    return {};
  }
  hasRoutines = true;
  return App::Current().Get<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) App::Current().Get<RoutineRunner>().StopAll(*this);
}

// Any hook may change what is asked for, and so come back here: each flag is set before its call.
void Component::Sync() {
  if (node.IsActiveInScene() && !created) {
    created = true;
    Guarded([this] { OnCreate(); }, node.name);
  }
  if (!node.IsActiveInScene()) StopAllRoutines();
  if (live == (enabled && node.IsActiveInScene())) return;
  live = !live;
  Scene::MarkOrderChanged();
  Guarded([this] { live ? OnEnable() : OnDisable(); }, node.name);
}

}  // namespace nutmeg::engine
