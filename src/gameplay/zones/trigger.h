#pragma once

#include <string>
#include <vector>

#include "gameplay/zones/ignite.h"

namespace nutmeg::gameplay {

/// Tests the zones on and below its node, in scene order, each time that the gameplay object on its
/// node is updated. It also keeps the register of the nodes that zones watch.
class Trigger : public Component {
 public:
  /// Null when the tag is not registered.
  static Node* GetTargetWithTag(const std::string& tag);
  /// Throws when the tag is registered already.
  static void AddTargetWithTag(const std::string& tag, Node& target);
  static bool IsTargetExist(const std::string& tag);

  void ExecuteEnter(Ignite* current, Node& target);
  void ExecuteExit(Ignite* current, Node& target);

 protected:
  void OnCreate() override;

 private:
  void UpdateZones(float elapsed, float dt);

  std::vector<Ref<Ignite>> ignites;
};

}  // namespace nutmeg::gameplay
