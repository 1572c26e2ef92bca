#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/machines/go_action.h"

namespace nutmeg::core {

/// One named state of a `GOStateManager`.
struct GOStateData {
  std::string name;
  std::vector<Ref<GOAction>> Actions;
  /// The state to go to by itself, after `transitionTime` seconds; never, when that is negative.
  std::string transitionState;
  float transitionTime = 0;

  void EnterState();
  void ExitState();
  void UpdateState();
};

/// Animates nodes by named states, each with its timed actions. It starts without a state.
class GOStateManager final : public Component {
 public:
  /// Read when the component is created, which fails if two have the same name.
  std::vector<GOStateData> StateDatas;
  /// Holds the machine, until another state is requested.
  bool isPause = false;
  /// (current, last); `last` is empty when there was no state.
  Event<std::string_view, std::string_view> OnStateChanged;

  /// Empty without a state.
  std::string_view CurrentState() const;
  /// An unknown name is logged, and leaves the machine without a state.
  void SetCurrentState(std::string_view name);
  GOStateData* CurrentStateData() const { return currentStateData; }
  /// Null, with a log line, when there is none.
  GOStateData* GetCurrentStateDataByName(std::string_view name);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void TimeTransition();

  std::map<std::string, GOStateData, std::less<>> stateDatasDic;
  GOStateData* currentStateData = nullptr;
  float elapsed = 0;
};

/// Marks a node as animated by states.
class GOAnimator final : public Component {};

}  // namespace nutmeg::core
