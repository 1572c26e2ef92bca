/*
 * Lays nodes out in a stored formation, copying local positions index by index up to the end of
 * the shorter list.
 */
#include "core/helpers/shape_transform.h"

namespace nutmeg::core {

ShapeTransform& ShapeTransform::SetChildPos(std::span<const Ref<Node>> transforms) {
  for (std::size_t i = 0; i < std::min(posList.size(), transforms.size()); ++i) {
    if (transforms[i] && posList[i]) transforms[i]->SetLocalPosition(posList[i]->LocalPosition());
  }
  return *this;
}

}  // namespace nutmeg::core
