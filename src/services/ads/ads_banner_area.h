#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "services/ads/ad_types.h"

namespace nutmeg::services {

/// Keeps a UI rectangle clear of the banner: while ads are shown its anchors move inward by the
/// banner's share of the screen's height. Each layout starts from the anchors it had when created.
class AdsBannerArea final : public Component {
 public:
  /// Its own node's rectangle when unset.
  Ref<Node> rectTransform;
  Vec2 anchorMin{0};
  Vec2 anchorMax{0};

  /// `newAnchor` is a fraction of the parent's height.
  void SetArea(float newAnchor, BannerPos bannerPos);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace nutmeg::services
