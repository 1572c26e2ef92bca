#pragma once

#include <vector>

#include "data/records/shop_items.h"
#include "gameplay/skins/object_skin_manager.h"

namespace nutmeg::gameplay {

/// The ball's skin. Its model follows the choice in the ball catalogue.
class BallSkinManager : public ObjectSkinManager {
 public:
  /// The model: a child of this node, centred on it.
  Ref<Node> currentBall;

  /// Puts a copy of the item's template in the model's place, unless it has that name already.
  void OnBallChanged(const data::BallPtr& current, const std::vector<data::BallPtr>& list);

 protected:
  void OnFirstFrame() override;
};

}  // namespace nutmeg::gameplay
