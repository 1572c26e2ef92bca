/*
 * Works the texture offset out from the clock instead of adding to it each frame, so uneven frames
 * cause no drift. Disabling puts back the offset that the shared material had on creation.
 */
#include "gameplay/effects/background_loop.h"

#include "engine/app/time.h"

namespace nutmeg::gameplay {
namespace {

constexpr float smallestStepSquared = 1e-10f;

}  // namespace

void BackgroundLoop::SetOffset(Vec2 value) {
  // Compares squared lengths: 1e-10 stands for a move of 0.00001.
  if (glm::dot(value - offset, value - offset) < smallestStepSquared) return;
  offset = value;
  meshRenderer->sharedMaterial->textureOffset = value;
}

void BackgroundLoop::OnCreate() {
  meshRenderer = node.Get<MeshRenderer>();
  organicOffset = meshRenderer->sharedMaterial->textureOffset;
}

void BackgroundLoop::OnUpdate() {
  if (scrollXSpeed > 0 || scrollYSpeed > 0) {
    SetOffset(Vec2(scrollXSpeed, scrollYSpeed) * static_cast<float>(Time::Now()));
  }
}

void BackgroundLoop::OnDisable() { meshRenderer->sharedMaterial->textureOffset = organicOffset; }

}  // namespace nutmeg::gameplay
