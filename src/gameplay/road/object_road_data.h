#pragma once

#include "core/objects/object_base.h"
#include "gameplay/road/road_data.h"

namespace nutmeg::gameplay {

/// A gameplay object that belongs to one target.
class ObjectRoadData : public core::ObjectBase {
 public:
  RoadDataPtr roadData;
  Vec3 PositionWhenAction{0};

  using ObjectBase::DoInit;
  /// Binds it to `rd`, makes it active, and takes it through the states `None` and `Init`.
  virtual void DoInit(const RoadDataPtr& rd);

  std::optional<int> RoadIndex() const override;
};

}  // namespace nutmeg::gameplay
