/*
 * Starts a particle system at a source and bends its particles towards a target late in their
 * lives. Emit sets the places and the rate; after that OnLateUpdate does the work each frame,
 * steering, ending and counting particles, and then tells the listeners.
 */
#include "gameplay/effects/particle_lock_at.h"

#include "engine/app/time.h"

namespace nutmeg::gameplay {
namespace {

/// With no more seconds than this left, a particle counts as arrived.
constexpr float lastMoment = 0.1f;

}  // namespace

void ParticleLockAt::Emit(int count, const Node* from, Node* to) {
  if (to) node.LookAt(to->Position());
  SetTransfromParticle(from);
  SetTargetTransform(to);
  if (!particle) return;  // Nothing to fly without a particle system.
  // A later call replaces the rate but adds to the tally: 3 and then 5 leave a rate of 5 and a
  // tally of 8.
  particle->rateOverTime = count;
  emitted += count;
  particle->Play();
}

void ParticleLockAt::Emit(int count, Vec3 fromPos) {
  // Placed first, because the other Emit gets no source and so leaves the position alone.
  SetFromPosition(fromPos);
  Emit(count);
}

void ParticleLockAt::SetStartLifetime(float seconds) {
  // Kept here as well, since the homing test in OnLateUpdate reads this copy.
  startLifetime = seconds;
  if (particle) particle->startLifetime = seconds;
}

void ParticleLockAt::SetTransfromParticle(const Node* from) {
  if (from) node.SetPosition(Vec3(Vec2(from->Position()), node.Position().z));
}

void ParticleLockAt::SetTargetTransform(Node* to) {
  if (to) target = to;
}

void ParticleLockAt::OnEnable() {
  if (!particle) particle = node.Get<ParticleSystem>();
  if (particle) startLifetime = particle->startLifetime;
}

void ParticleLockAt::OnLateUpdate() {
  if (!particle || particle->IsStopped()) {
    emitted = 0;
    return;
  }
  if (!target) return;
  const Vec3 targetInWorld = target->Position();
  node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), targetInWorld.z));

  // Taken before any listener runs: if 2 of 5 arrive, both calls get 5.
  const int inTheAir = static_cast<int>(particle->Particles().size());
  int arrived = 0;
  for (Particle& one : particle->Particles()) {
    if (one.remainingLifetime < lockAtTime * startLifetime) Steer(one, targetInWorld);
    if (one.remainingLifetime <= lastMoment) {
      one.remainingLifetime = 0;
      ++arrived;
    }
  }
  // Only now, since a listener may emit more, and so move the particles in memory.
  while (arrived-- > 0) OnEmitDone(inTheAir);
}

void ParticleLockAt::Steer(Particle& one, Vec3 targetInWorld) const {
  // Reaches 1 as life runs out: with lockAtTime 1 and 0.25 seconds left it is 0.75.
  const float pull = (lockAtTime - one.remainingLifetime) / lockAtTime;
  one.position = Lerp(one.position, Vec3(Vec2(targetInWorld), posZ), pull);
  if (isRotation) {
    const Vec3 way = targetInWorld - node.Position() - one.position;
    const float heading = deltaAngle + Degrees(std::atan2(-way.y, way.x));
    one.rotation = Lerp(one.rotation, heading, pull * Time::Delta() * drift);
  }
  // Zero makes the check in OnLateUpdate count it as arrived in the same pass.
  if (glm::distance(targetInWorld, one.position) < distanceToKill) one.remainingLifetime = 0;
}

}  // namespace nutmeg::gameplay
