#include "gameplay/road/road_controller.h"

#include "engine/tween/node_tweens.h"

namespace nutmeg::gameplay {
namespace {

/// How far the pre-action zone reaches back beyond the window, at most.
constexpr float longestApproach = 2;
constexpr float dimmedAlpha = 0.5f;
/// What the target loses of its scale while the footballer is in its window.
constexpr float windowShrink = 0.25f;

}  // namespace

void RoadController::DoInit(const RoadDataPtr& rd) {
  ObjectRoadData::DoInit(rd);
  KillTargetTweens();
  targetSprite->color = targetOriginColor;
  targetSprite->node.SetLocalScale(targetOriginScale);
  targetSprite->node.SetLocalEuler(targetOriginRotate);
  isShow = false;
  node.SetLocalPosition(rd->start * Vec3(!freezeX, !freezeY, !freezeZ));
  SizeZones(*rd);
}

void RoadController::ShowOff() {
  if (!std::exchange(isShow, true)) Fade(*targetSprite, dimmedAlpha, 0.125f);
}

void RoadController::OnCreate() {
  ObjectRoadData::OnCreate();
  targetOriginRotate = targetSprite->node.LocalEuler();
  targetOriginScale = targetSprite->node.LocalScale();
  targetOriginColor = targetSprite->color.WithAlpha(1);
}

void RoadController::Handle_StateChanged(core::ObjectState state) {
  using enum core::ObjectState;
  ObjectRoadData::Handle_StateChanged(state);
  if (state >= DoActionPerfectLeft && state <= DoActionNormalRight) {
    hitParticle->Play();
    const bool perfect = state == DoActionPerfectLeft || state == DoActionPerfectRight;
    if (perfect) {
      // The ring flashes white as it fades.
      targetSprite->color = Color::white.WithAlpha(targetSprite->color.a);
      if (perfectParticle) perfectParticle->Play();
    }
    KillTweens(*targetSprite);
    Fade(*targetSprite, 0, 0.25f).After(0.25f);
  } else if (state == WaitAction) {
    KillTargetTweens();
    Fade(*targetSprite, 1, 0.2f);
    Scale(targetSprite->node, targetOriginScale - windowShrink, 0.2f);
  }
}

void RoadController::KillTargetTweens() {
  KillTweens(*targetSprite);
  KillTweens(targetSprite->node);
}

// The pre-action zone ends where the window does, and begins no earlier than the last window ended.
void RoadController::SizeZones(const RoadData& road) {
  const float window = road.lengthAction;
  const float sinceLastWindow = road.start.z - road.prePos.z - road.preLengthAction / 2;
  const float preAction = std::min(sinceLastWindow, longestApproach + window / 2) + window / 2;
  igniteHitBox->SetSizeX(road.NoteType() == music::NoteType::END ? endHitBoxWidth : hitBoxWidth);
  igniteWaitAction->SetSizeZ(window);
  ignitePreAction->SetSizeZ(preAction);
  ignitePreAction->SetOffsetZ((window - preAction) / 2);
}

}  // namespace nutmeg::gameplay
