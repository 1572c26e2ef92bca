#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/road/object_road_data.h"
#include "gameplay/zones/ignite.h"

namespace nutmeg::gameplay {

/// A road piece: one target on the pitch, with its three zones.
class RoadController : public ObjectRoadData {
 public:
  /// The width of the hit-box zone. The end target's spans every lane.
  static constexpr float hitBoxWidth = 1.25f;
  static constexpr float endHitBoxWidth = 10;

  /// Along a frozen axis the piece stands at 0, wherever its record lies.
  bool freezeX = false;
  bool freezeY = false;
  bool freezeZ = false;
  /// The window in which the target can be played.
  Ref<Ignite> igniteWaitAction;
  /// The approach to the window, and the window: to play before the window is to miss.
  Ref<Ignite> ignitePreAction;
  Ref<Ignite> igniteHitBox;
  Ref<SpriteRenderer> targetSprite;
  /// Bursts at every hit; a perfect one sets off the second burst on top of it, if there is one.
  Ref<ParticleSystem> hitParticle;
  Ref<ParticleSystem> perfectParticle;

  int Index() const { return roadData->Index(); }

  using ObjectRoadData::DoInit;
  void DoInit(const RoadDataPtr& rd) override;
  /// Dims the target, once for each use of the piece.
  void ShowOff();

 protected:
  void OnCreate() override;
  void Handle_StateChanged(core::ObjectState state) override;

 private:
  void KillTargetTweens();
  void SizeZones(const RoadData& road);

  bool isShow = false;
  Vec3 targetOriginRotate{0};
  Vec3 targetOriginScale{1};
  Color targetOriginColor = Color::white;
};

}  // namespace nutmeg::gameplay
