#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace nutmeg::engine {

/// The root of some UI. Its node's rectangle is the screen: `referenceSize` wide, and as high as
/// the screen's shape makes it, from the moment it is created.
///
/// It lies at the world's origin with scale 1, so under it world units are UI units, counted from
/// the centre of the screen, at any window size. It is seen in perspective from `viewDistance` in
/// front: what has a depth above 0 looks smaller. What comes later in scene order is drawn on top.
class Canvas final : public Component {
 public:
  static constexpr float viewDistance = 800;

  Vec2 referenceSize{480, 854};

  Canvas();

  float PixelsPerUnit() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// From the world to clip space.
  Mat4 Projection() const;

  /// Adds everything on it that shows.
  void Draw(DrawList& list);
  /// The live canvases in the order to draw them: the game's in scene order, then the cover's.
  static std::span<Canvas* const> All();

 private:
  friend class UiSystem;

  void FitToScreen();
  void OnEnable() override;
  void OnDisable() override;
};

/// Fades and switches all the UI at and below its node.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  /// Whether the controls respond.
  bool interactable = true;
  /// When false the pointer passes through.
  bool blocksPointer = true;
};

/// The UI below its node shows, and takes the pointer, only inside the node's rectangle.
class RectMask final : public Component {};

}  // namespace nutmeg::engine
