#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace nutmeg::ui {

/// Lays its node along the straight line between two points of the world's x-y plane.
class Line : public Component {
 public:
  /// The line's thickness.
  float width = 1;
  Ref<Node> pointFrom, pointTo;

  /// Follows the two end nodes, if both are there.
  virtual void UpdateValue();
  void SetPoint(Vec3 from, Vec3 to);
  virtual void UpdateSize(Vec3 from, Vec3 to) = 0;
  void UpdateAngle(Vec3 from, Vec3 to);
  void UpdatePosition(Vec3 from, Vec3 to);
};

/// A line drawn by the stretched sprite on its node. It is placed once, on its first frame.
class LineScript final : public Line {
 public:
  Color color = Color::white;

  void UpdateValue() override;
  void UpdateSize(Vec3 from, Vec3 to) override;
  void SetColor(Color value) { sprite->color = value; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { UpdateValue(); }

  Ref<SpriteRenderer> sprite;
};

/// A line that is its node's rectangle. It keeps following its ends.
class LineRectScript final : public Line {
 public:
  /// The orthographic camera that the ends are seen through. Without one they lie on the canvas,
  /// where a world unit is a UI unit.
  Ref<Camera> camera;
  /// As last computed, in UI units.
  float length = 0;

  /// UI units to a world unit; 0 until the UI root has measured the screen.
  static inline ClassWide<float> ratio{0};

  void UpdateSize(Vec3 from, Vec3 to) override;
  void UpdateRatio();

 private:
  void OnFirstFrame() override { OnLateUpdate(); }
  void OnLateUpdate() override;
};

}  // namespace nutmeg::ui
