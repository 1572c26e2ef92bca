/*
 * Runs a machine of named states, in which one state at a time receives the enter, update and exit
 * calls and passes them to its actions. `OnCreate` fills a map from the public list, and
 * `SetCurrentState` looks names up there. Each update first checks for a timed transition and then
 * updates whichever state is current, so a newly entered state is updated in the same frame.
 */
#include "core/machines/go_state_manager.h"

#include <stdexcept>

#include "engine/app/time.h"
#include "engine/base/log.h"

namespace nutmeg::core {
namespace {

/// An action that is added during the pass waits for the next one.
template <class Visit>
void ForEach(const std::vector<Ref<GOAction>>& actions, Visit visit) {
  // The size is read again at each step, in case a visit has removed actions.
  for (std::size_t i = 0, count = actions.size(); i < std::min(count, actions.size()); ++i) {
    if (GOAction* action = actions[i]) visit(*action);
  }
}

}  // namespace

void GOStateData::EnterState() { ForEach(Actions, std::mem_fn(&GOAction::OnEnterState)); }

void GOStateData::ExitState() { ForEach(Actions, std::mem_fn(&GOAction::OnExitState)); }

void GOStateData::UpdateState() {
  ForEach(Actions, [](GOAction& action) {
    if (action.ActionInProcess()) action.OnUpdateState();
  });
}

std::string_view GOStateManager::CurrentState() const {
  return currentStateData ? currentStateData->name : std::string_view();
}

void GOStateManager::SetCurrentState(std::string_view name) {
  // Asking for the current state again changes nothing, and a paused machine stays paused.
  if (currentStateData && currentStateData->name == name) return;
  isPause = false;
  GOStateData* next = GetCurrentStateDataByName(name);
  // The new state is current before the old one's exit calls run, so `CurrentState` already gives
  // the new name to them.
  GOStateData* previous = std::exchange(currentStateData, next);
  if (!next) return;
  if (previous) previous->ExitState();
  next->EnterState();
  elapsed = 0;
  OnStateChanged(next->name, previous ? previous->name : std::string_view());
}

GOStateData* GOStateManager::GetCurrentStateDataByName(std::string_view name) {
  const auto found = stateDatasDic.find(name);
  if (found != stateDatasDic.end()) return &found->second;
  Log::Info("Cannot found state '" + std::string(name) + "'!");
  return nullptr;
}

void GOStateManager::OnCreate() {
  for (const GOStateData& state : StateDatas) {
    // The map holds copies, so later edits to `StateDatas` do not reach the machine.
    if (!stateDatasDic.emplace(state.name, state).second) {
      throw std::invalid_argument("State '" + state.name + "' is duplicate!");
    }
  }
}

void GOStateManager::OnUpdate() {
  if (CurrentState().empty() || isPause) return;
  TimeTransition();
  // The transition may have named an unknown state, which leaves this null.
  if (currentStateData) currentStateData->UpdateState();
}

void GOStateManager::TimeTransition() {
  const GOStateData& state = *currentStateData;
  if (state.transitionState.empty() || state.transitionTime < 0) return;
  // Compared before this frame is added: with a time of 1 and frames of 0.5, `elapsed` reads 0,
  // 0.5 and 1, so the third update switches.
  if (elapsed >= state.transitionTime) SetCurrentState(state.transitionState);
  elapsed += Time::Delta();
}

}  // namespace nutmeg::core
