#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace nutmeg::scene {

/// A full-screen placeholder ad, shown as another activity over the game.
struct AdCardRequest {
  enum class Kind { Interstitial, Rewarded, AppOpen };
  Kind kind = Kind::Interstitial;
  /// How long it plays, in the cover's own time.
  float seconds = 3;
  /// It is on screen.
  std::function<void()> onShown;
  /// It played to its end: for a rewarded video, the reward is earned.
  std::function<void()> onWatched;
  /// It went away, watched or closed early. The game is uncovered first.
  std::function<void()> onClosed;
};

/// The card: a countdown with a bar, and a button named "CloseAd" that ends it early.
Template AdCard(AdCardRequest request);

}  // namespace nutmeg::scene
