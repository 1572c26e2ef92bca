/*
 * Ties an object to its target's record, which is stored before the state changes so that their
 * handlers find the new target.
 */
#include "gameplay/road/object_road_data.h"

namespace nutmeg::gameplay {

void ObjectRoadData::DoInit(const RoadDataPtr& rd) {
  roadData = rd;
  isActive = true;
  SetState(core::ObjectState::None);
  SetState(core::ObjectState::Init);
}

std::optional<int> ObjectRoadData::RoadIndex() const {
  return roadData ? std::optional(roadData->Index()) : std::nullopt;
}

}  // namespace nutmeg::gameplay
