#pragma once

#include <string>

#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

/// One suggestion card of the result: a song to go to next.
class UINewUnlock final : public Component {
 public:
  Ref<ui::UIAnimation> anim;
  /// The whole card.
  Ref<Button> button;
  Ref<Image> icon;
  SpritePtr defaultIcon;
  Ref<Text> title, description;
  /// The marks of a video, and of playing at once.
  Ref<Node> watchAd, letsPlay;
  /// Optional: the tag that says what a tap costs, and its number.
  Ref<Node> priceTag;
  Ref<Text> price;

  /// From `Show` until it has hidden.
  bool InUse() const { return inUse; }

  /// Comes in after `timeDelay` seconds. Nothing without its button, icon or title.
  void Show(SpritePtr sprite, const std::string& title, const std::string& description,
            bool showWatchAd, bool showLetsPlay, Action actionOnClick, const std::string& soundFx,
            float timeDelay);
  /// In coins. 0 hides the tag, as every `Show` does. While the tag shows, the play mark does not.
  void ShowPrice(int coins);
  void Hide();

 private:
  void OnCreate() override;

  bool inUse = false;
  bool showsPlayMark = false;
};

}  // namespace nutmeg::screens
