#include "gameplay/road/game_level_manager.h"
#include "gameplay/road/road_controller.h"
#include "gameplay/road/road_manager.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"
#include "scene/field/field_parts.h"
#include "scene/field/zones.h"

namespace nutmeg::scene::field {
namespace {

using namespace gameplay;

/// The hit-box zone begins at the target, so the hit comes in the first frame that reaches the
/// note. It is deeper than the longest frame's step at the top speed.
constexpr float hitZoneDepth = 0.75f;
constexpr float hitZoneLead = 0.01f;

void BuildPiece(Node& node) {
  auto& piece = node.Add<RoadController>();
  // In this order, for a frame that crosses into all three. The piece sets their other sizes.
  piece.ignitePreAction = AddZone<IgnitePlayerPreAction>(node, footballerTag, {unbounded, 0});
  piece.igniteWaitAction = AddZone<IgnitePlayerWaitAction>(node, footballerTag, {unbounded, 0});
  piece.igniteHitBox = AddZone<IgniteEnterHitBox>(node, hitBoxTag, {0, hitZoneDepth},
                                                  hitZoneDepth / 2 - hitZoneLead);
  AddTriggerAndRetirement(piece);

  piece.targetSprite = node.AddChild("Ring").Add<SpriteRenderer>();
  piece.hitParticle = node.AddChild("Burst").Add<ParticleSystem>();
  piece.perfectParticle = node.AddChild("Perfect burst").Add<ParticleSystem>();
  DressTarget(*piece.targetSprite, *piece.hitParticle, *piece.perfectParticle);
}

// The factors stay well below 2. A window grows with its factor, and one that reached past the next
// target would leave that target impossible to play.
void TunePace(RoadManager& roads) {
  roads.minLenghtAction = 1;
  roads.minSpeed = 3.5f;
  roads.maxSpeed = 5;
  roads.speedDeltaX1 = 1.25f;
  roads.speedDeltaX2 = 1;
  roads.speedDeltaX4 = 1.15f;
  roads.speedDeltaX8 = 1.3f;
}

void TuneLanes(RoadManager& roads, GameControlType controlType) {
  if (controlType == GameControlType::Drag) {
    // Wider than a hit box reaches, so that every change of lane takes a move.
    roads.minDistanceX = 0.68f;
    roads.maxDistanceX = 0.85f;
  } else {
    // The footballer cannot change lanes, so they all lie within his perfect range.
    roads.minDistanceX = roads.maxDistanceX = 0.06f;
  }
  roads.minDistanceEnemy = 1.5f;
  roads.maxRangeX = defenderRange;
}

}  // namespace

void AddRoad(PlayField& field, GameControlType controlType) {
  Node& node = field.node.AddChild("Road");
  // Gentle through the first third of a song.
  node.Add<GameLevelManager>().diffInGame = Curve{{{0, 0}, {1, 1}}};
  auto& roads = node.Add<RoadManager>();
  roads.roadPrefab = Template("Target", BuildPiece);
  // Only the targets ahead are dimmed: the one just played is busy fading out.
  roads.numOfTargetInGame = 1;
  TunePace(roads);
  TuneLanes(roads, controlType);
  field.roads = roads;
}

}  // namespace nutmeg::scene::field
