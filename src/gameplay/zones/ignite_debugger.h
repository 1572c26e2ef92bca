#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "gameplay/zones/ignite.h"

namespace nutmeg::gameplay {

/// Says how a tool that shows zones should show the one on this node. It draws nothing itself.
class IgniteDebugger : public Component {
 public:
  bool isDebugView = false;
  Color color{0, 1, 0};
  Ref<Ignite> ignite;

 protected:
  void OnCreate() override { ignite = node.Get<Ignite>(); }
};

}  // namespace nutmeg::gameplay
