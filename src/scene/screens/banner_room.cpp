/*
 * Moves a popup's card under a new full-size layer that carries the banner area component.
 */
#include "scene/screens/banner_room.h"

#include "services/ads/ads_banner_area.h"

namespace nutmeg::scene {

void KeepClearOfTheBanner(const Popup& popup) {
  Node& area = Group(popup.anim, "Clear of the banner").Stretched();
  area.Add<services::AdsBannerArea>();
  popup.card.SetParent(area);
}

}  // namespace nutmeg::scene
