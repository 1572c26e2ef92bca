#pragma once

#include "engine/scene/component.h"
#include "scene/kit/widget.h"

namespace nutmeg::scene {

/// The placeholder banner along the bottom of the screen; the ad service shows and removes it.
class AdBanner final : public Component {
 public:
  /// In the units of the UI.
  static constexpr float height = 68;

  static inline ClassWide<Ref<AdBanner>> instance;

  Ref<Node> strip;

  static void Display();
  static void Remove();
  static bool IsShown();

 protected:
  void OnCreate() override { instance = this; }
};

/// Builds the banner, hidden.
AdBanner& BuildAdBanner(Parent uiRoot);

}  // namespace nutmeg::scene
