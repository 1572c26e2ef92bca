#pragma once

#include "engine/ui/text.h"

namespace nutmeg::gameplay {

/// A developer's switches for layers of scenery. Each handler turns one over, and makes the label
/// of its button offer the opposite.
class GameDebugMode : public Component {
 public:
  static inline ClassWide<Event<bool>> OnCandyActiveChanged, OnTrapActiveChanged,
      OnCloudNearActiveChanged, OnCloudFarActiveChanged, OnRockNearActiveChanged,
      OnRockFarActiveChanged;

  bool candyActive = true;
  bool trapActive = true;
  bool cloudNearActive = true;
  bool cloudFarActive = true;
  bool rockNearActive = true;
  bool rockFarActive = true;

  void HandleCandyManager(Text& label);
  void HandleTrapManager(Text& label);
  void HandleCloudNear(Text& label);
  void HandleCloudFar(Text& label);
  void HandleRockNear(Text& label);
  void HandleRockFar(Text& label);
};

}  // namespace nutmeg::gameplay
