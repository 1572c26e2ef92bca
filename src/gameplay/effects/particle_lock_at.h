#pragma once

#include "engine/render/particle_system.h"

namespace nutmeg::gameplay {

/// Emits particles that fly freely at first, and home in on a target at the end of their lives.
class ParticleLockAt : public Component {
 public:
  Ref<Node> target;
  /// Its own node's when not set.
  Ref<ParticleSystem> particle;
  /// The seconds at the end of a particle's life in which it homes.
  float lockAtTime = 1;
  /// A particle this near to the target dies.
  float distanceToKill = 0.1f;
  /// The depth of the point that they home in on.
  float posZ = 0;
  /// Whether particles turn towards the target; how fast; and the degrees added to their heading.
  bool isRotation = false;
  float drift = 10;
  float deltaAngle = 90;

  /// For each particle that reaches the end of its life, with the number that are in the air.
  Event<int> OnEmitDone;

  /// Emits `count` particles a second for the system's duration. Null keeps the source or target.
  void Emit(int count, const Node* from = nullptr, Node* to = nullptr);
  void Emit(int count, Vec3 fromPos);
  /// How many were asked for since the system last stopped.
  int NumParticlesAlive() const { return emitted; }

  /// Seconds.
  float StartLifetime() const { return startLifetime; }
  void SetStartLifetime(float seconds);

  // Source and target, in the world.
  Vec3 FromPosition() const { return node.Position(); }
  void SetFromPosition(Vec3 position) { node.SetPosition(position); }
  Node& TransfromParticle() const { return node; }
  /// Takes the x and y of `from`, and keeps its own depth.
  void SetTransfromParticle(const Node* from);
  Node* TargetTransform() const { return target; }
  /// Null keeps the target.
  void SetTargetTransform(Node* to);
  /// Without a target: the origin, and setting does nothing.
  Vec3 TargetPosition() const { return target ? target->Position() : Vec3(0); }
  void SetTargetPosition(Vec3 position) {
    if (target) target->SetPosition(position);
  }

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void Steer(Particle& one, Vec3 targetInWorld) const;

  float startLifetime = 5;
  int emitted = 0;
};

}  // namespace nutmeg::gameplay
