/*
 * Keeps each banner area in the manager's shared list from creation to destruction and moves one
 * edge of it on request. Enabling an area asks the manager to lay out the whole list again.
 */
#include "services/ads/ads_banner_area.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "services/ads/ads_manager.h"

namespace nutmeg::services {

void AdsBannerArea::OnCreate() {
  if (!rectTransform) rectTransform = node;
  anchorMin = rectTransform->AnchorMin();
  anchorMax = rectTransform->AnchorMax();
  AdsManager::AdsBannerAreaList.push_back(Ref<AdsBannerArea>(*this));
}

void AdsBannerArea::OnEnable() { AdsManager::SetArea(); }

void AdsBannerArea::OnDestroy() {
  // Entries whose area is already gone are swept out along with this one.
  std::erase_if(*AdsManager::AdsBannerAreaList,
                [this](const Ref<AdsBannerArea>& area) { return !area || area.Get() == this; });
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  if (!rectTransform) rectTransform = node;
  if (!rectTransform) {
    Log::Error(node.name + " AdsBannerArea rectTransform NULL");
    return;
  }
  Node& rect = *rectTransform;
  switch (bannerPos) {
    case BannerPos::BOTTOM:
      // With a saved minimum of 0 and a share of 0.08 the lower edge lands at 0.08, however often
      // this runs.
      rect.SetAnchors({anchorMin.x, anchorMin.y + newAnchor}, rect.AnchorMax());
      break;
    case BannerPos::TOP:
      rect.SetAnchors(rect.AnchorMin(), {anchorMax.x, anchorMax.y - newAnchor});
      break;
    default:
      rect.SetAnchors(anchorMin, anchorMax);
      break;
  }
}

}  // namespace nutmeg::services
