#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nutmeg::gameplay {

/// The curves by which a run gets harder. Each maps 0..1 to a share of the way from `min` to `max`.
class GameLevelManager : public Component {
 public:
  static inline ClassWide<Ref<GameLevelManager>> instance;

  Curve diffLevel = Curve::Line(0, 1);
  Curve diffProcess = Curve::Line(0, 1);
  /// Over the song: lanes widen and action windows narrow along it.
  Curve diffInGame = Curve::Line(0, 1);
  /// Over one run of quick notes: the road speeds up along it.
  Curve diffSpeedDelta = Curve::Line(0, 1);

  float GetSpeedDeltaByProcess(float process, float min, float max) const;
  float GetDiffByProcess(float process, float min, float max) const;
  float GetValueByProcess(float process, float min, float max) const;
  float GetValueByLevel(float value, float min, float max) const;
  Vec3 GetValueByLevel(float value, Vec3 min, Vec3 max) const;

 protected:
  void OnCreate() override { instance = this; }
};

}  // namespace nutmeg::gameplay
