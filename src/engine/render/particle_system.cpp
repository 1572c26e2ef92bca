/*
 * Each update first ages and moves the living particles and then emits, so a new one stays where
 * it started until the next update. `Play` resets the clock and the debt; the burst and the steady
 * rate both go through `Emit`, which holds to `maxParticles`. `AppendTriangles` turns the
 * particles into quads for the world and the canvas alike.
 */
#include "engine/render/particle_system.h"

#include "engine/app/time.h"
#include "engine/base/random.h"

namespace nutmeg::engine {
namespace {

/// Keeps rounding from losing the last particle of a whole number of them.
constexpr float roundingSlack = 1e-3f;

float Pick(ParticleSystem::Range range) { return Random::Range(range.min, range.max); }

/// A direction within `spread` degrees of +z, each as likely as any other.
Vec3 PickInCone(float spread) {
  // Equal slices of a sphere's height have equal areas, so an even pick of the height, not of the
  // angle, favours no direction. A spread of 90 picks from 0 to 1, half the sphere. Beyond 180 the
  // cosine would rise again and narrow the cone.
  const float along = Random::Range(std::cos(Radians(std::min(spread, 180.f))), 1.f);
  const float across = std::sqrt(std::max(0.f, 1 - along * along));
  const float turn = Random::Range(0.f, 2 * pi);
  return {across * std::cos(turn), across * std::sin(turn), along};
}

}  // namespace

void ParticleSystem::Play() {
  emitting = true;
  playTime = 0;
  owed = 0;
  Emit(burst);
}

void ParticleSystem::Stop() { emitting = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Emit(int count) {
  // With 95 of 100 alive, a call for 10 emits 5. The room is negative if `maxParticles` was
  // lowered meanwhile.
  count = std::min(count, maxParticles - static_cast<int>(particles.size()));
  if (count <= 0) return;
  // Makes room for the full number at once, so that the vector need not grow step by step.
  particles.reserve(maxParticles);
  for (int i = 0; i < count; ++i) particles.push_back(NewParticle());
}

bool ParticleSystem::IsStopped() const { return !emitting && particles.empty(); }

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnUpdate() {
  MoveParticles(Time::Delta());
  if (emitting) EmitOverTime(Time::Delta());
}

void ParticleSystem::MoveParticles(float seconds) {
  // Exponential decay does not depend on the step: a drag of 2 keeps 37% of the speed after half a
  // second, in one step or in thirty.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.remainingLifetime -= seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& each) { return each.remainingLifetime <= 0; });
}

void ParticleSystem::EmitOverTime(float seconds) {
  // Without `loop`, only the part of the step before the end earns particles: at 10 a second, a
  // step of 0.1 that starts 0.05 before the end earns 0.5.
  owed += rateOverTime * (loop ? seconds : std::min(seconds, duration - playTime));
  // If rounding leaves 2.9999 owed, 3 are emitted and the debt goes slightly below 0, to be made
  // up later. What `Emit` has no room for is not owed again.
  const int due = static_cast<int>(owed + roundingSlack);
  owed -= due;
  Emit(due);
  playTime += seconds;
  if (!loop && playTime >= duration) Stop();
}

Particle ParticleSystem::NewParticle() const {
  const Vec3 inBox{Random::Value(), Random::Value(), Random::Value()};
  // Read from the right: a direction about +z, turned towards `direction`, then from the node's
  // space into the world.
  const Vec3 heading = node.Rotation() * LookRotation(direction) * PickInCone(spread);
  return {.position = node.TransformPoint((inBox - 0.5f) * startBox),
          .velocity = heading * Pick(startSpeed),
          .rotation = Pick(startRotation),
          .spin = Pick(spin),
          .size = Pick(startSize),
          .color = startColor,
          .startLifetime = startLifetime,
          .remainingLifetime = startLifetime};
}

void ParticleSystem::AppendTriangles(std::vector<FlatVertex>& triangles, Vec3 right,
                                     Vec3 up) const {
  const Rect uv = sprite ? sprite->Uv() : Rect{};
  // `size` is the height, and the width follows the sprite: a 200 x 100 picture at size 1 is drawn
  // 2 wide.
  const Vec2 shape(sprite ? sprite->rect.size.x / sprite->rect.size.y : 1, 1);
  for (const Particle& particle : particles) {
    // A particle can get here with no time left when `startLifetime` is 0 or `Particles` was used
    // to end it. Skipping it also avoids dividing 0 by 0 below.
    if (particle.remainingLifetime <= 0) continue;
    const float age = Clamp01(1 - particle.remainingLifetime / particle.startLifetime);
    const Vec2 size = shape * particle.size * sizeOverLifetime.Evaluate(age);
    const float cosine = std::cos(Radians(particle.rotation));
    const float sine = std::sin(Radians(particle.rotation));
    // At 90 degrees the particle's right points down and its up points right: clockwise.
    const Vec3 ownRight = right * cosine - up * sine;
    const Vec3 ownUp = right * sine + up * cosine;

    const std::size_t first = triangles.size();
    AppendQuad(triangles, {-size / 2.f, size}, uv,
               particle.color * colorOverLifetime.Evaluate(age));
    // The quad was made flat about the origin; its x and y now become distances along the
    // particle's own axes.
    for (FlatVertex& corner : std::span(triangles).subspan(first)) {
      corner.position =
          particle.position + ownRight * corner.position.x + ownUp * corner.position.y;
    }
  }
}

void ParticleSystem::DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) {
  canvasTriangles.clear();
  // The positions are already in the world, hence the identity matrix below.
  AppendTriangles(canvasTriangles, {1, 0, 0}, {0, 1, 0});
  list.Add(canvasTriangles, sprite ? sprite->texture : nullptr, Mat4(1), alpha, clip,
           blending == Blending::Additive);
}

}  // namespace nutmeg::engine
