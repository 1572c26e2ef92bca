#pragma once

#include <span>

#include "engine/base/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace nutmeg::engine {

struct Particle {
  Vec3 position{0};  ///< In the world.
  Vec3 velocity{0};
  float rotation = 0;  ///< Degrees, clockwise.
  float spin = 0;      ///< Degrees a second.
  float size = 1;
  Color color = Color::white;
  float startLifetime = 0;
  /// At 0 or less the particle is gone by the next step.
  float remainingLifetime = 0;
};

/// Emits sprites that face the camera, on scaled time. Under a canvas they are drawn with the UI.
class ParticleSystem final : public Listed<ParticleSystem>, public CanvasDrawable {
 public:
  /// A value drawn anew for each particle.
  struct Range {
    float min = 0, max = 0;
  };

  SpritePtr sprite;
  Blending blending = Blending::Transparent;
  int maxParticles = 100;
  /// In the world; see `SpriteRenderer::sortingOrder`.
  int sortingOrder = 0;

  /// Seconds of emitting after `Play`.
  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  float rateOverTime = 0;
  /// Emitted at once by `Play`.
  int burst = 0;

  float startLifetime = 1;
  Color startColor = Color::white;
  Range startSize{1, 1};
  Range startSpeed{1, 1};
  Range startRotation;
  Range spin;
  /// Particles start inside this box about the node, and leave within `spread` degrees of
  /// `direction`. Both are in the node's space; 180 is every way.
  Vec3 startBox{0};
  Vec3 direction{0, 0, 1};
  float spread = 180;

  Vec3 gravity{0};
  /// The rate at which the velocity dies away, per second.
  float drag = 0;
  Gradient colorOverLifetime;
  Curve sizeOverLifetime = Curve::Line(1, 1);

  void Play();
  /// Stops emitting; the particles live on.
  void Stop();
  void Clear();
  void Emit(int count);
  /// Whether it has finished emitting and no particle is left.
  bool IsStopped() const;

  /// The living particles, to read or to change.
  std::span<Particle> Particles() { return particles; }

  /// Appends the particles, in the world, each in the plane of these two unit vectors.
  void AppendTriangles(std::vector<FlatVertex>& triangles, Vec3 right, Vec3 up) const;
  void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) override;

 private:
  void OnEnable() override;
  /// Stops and clears it.
  void OnDisable() override;
  void OnUpdate() override;

  void MoveParticles(float seconds);
  void EmitOverTime(float seconds);
  Particle NewParticle() const;

  std::vector<Particle> particles;
  std::vector<FlatVertex> canvasTriangles;
  bool emitting = false;
  float playTime = 0;
  /// The part of a particle that the rate has earned, but that is not yet emitted.
  float owed = 0;
};

}  // namespace nutmeg::engine
