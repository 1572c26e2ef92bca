/*
 * Builds a strip along the bottom edge of the UI and lets static calls show or hide it through the
 * shared instance. Until a banner exists and its strip is set, showing and removing do nothing,
 * and the banner counts as not shown.
 */
#include "scene/overlays/ad_banner.h"

#include "scene/kit/kit.h"

namespace nutmeg::scene {

void AdBanner::Display() {
  if (instance && instance->strip) instance->strip->SetActive(true);
}

void AdBanner::Remove() {
  if (instance && instance->strip) instance->strip->SetActive(false);
}

bool AdBanner::IsShown() { return instance && instance->strip && instance->strip->IsActive(); }

AdBanner& BuildAdBanner(Parent uiRoot) {
  Node& holder = Group(uiRoot, "AdBanner");
  holder.Stretch({});
  auto& banner = holder.Add<AdBanner>();

  Node& strip = Group(holder, "Strip").Sized(0, AdBanner::height).Across(Anchor::Bottom);
  Picture(strip, "Face", {}, theme.card).Stretched();
  Picture(strip, "Rim", {}, theme.rim).Sized(0, 2).Across(Anchor::Top);
  Badge(strip, "AdMark", "Ad", theme.looks.gold).At(Anchor::Left, Vec2(14, 0));
  Icon(strip, "Icon", icons.musicAdd, 34).Tinted(theme.accent).At(Anchor::Left, Vec2(96, 0));
  Label(strip, "Text", "Nutmeg: play your own songs", theme.type.body)
      .Sized(320, 30)
      .Aligned(HorizontalAlign::Left)
      .At(Anchor::Left, Vec2(142, 0));
  // Just the strip is switched off; the holder with the component stays as it is, so Display can
  // bring the strip back.
  strip.SetActive(false);
  banner.strip = strip;
  return banner;
}

}  // namespace nutmeg::scene
