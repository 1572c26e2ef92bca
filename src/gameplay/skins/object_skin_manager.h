#pragma once

#include "gameplay/road/object_road_data.h"

namespace nutmeg::gameplay {

/// A skin: the node that carries a model, and whose state mirrors that of its owner.
class ObjectSkinManager : public ObjectRoadData {
 protected:
  void OnFirstFrame() override { SpawnSkin(); }
  /// For a skin that makes its own model.
  virtual void SpawnSkin() {}
};

}  // namespace nutmeg::gameplay
