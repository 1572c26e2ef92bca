#include "gameplay/effects/wobble.h"

#include "engine/app/time.h"

namespace nutmeg::gameplay {
namespace {

/// How much a degree of turn counts beside a unit a second of speed.
constexpr float turnWeight = 0.2f;

}  // namespace

void Wobble::OnFirstFrame() { rend = node.Get<MeshRenderer>(); }

void Wobble::OnUpdate() {
  const float dt = Time::Delta();
  Swing(dt);
  // A frame without length has no speed.
  if (dt > 0) GatherMovement(dt);
}

void Wobble::Swing(float dt) {
  time += dt;
  wobbleAmountToAdd = Lerp(wobbleAmountToAdd, Vec2(0), dt * Recovery);
  const Vec2 amount = wobbleAmountToAdd * std::sin(2 * pi * WobbleSpeed * time);
  Material& material = rend->OwnMaterial();
  material.floats["_WobbleX"] = amount.x;
  material.floats["_WobbleZ"] = amount.y;
}

void Wobble::GatherMovement(float dt) {
  const Vec3 velocity = (lastPos - node.Position()) / dt;
  const Vec3 angularVelocity = node.Euler() - lastRot;
  const auto push = [this](float speed, float turn) {
    return std::clamp((speed + turn * turnWeight) * MaxWobble, -MaxWobble, MaxWobble);
  };
  wobbleAmountToAdd +=
      Vec2(push(velocity.x, angularVelocity.z), push(velocity.z, angularVelocity.x));
  lastPos = node.Position();
  lastRot = node.Euler();
}

}  // namespace nutmeg::gameplay
