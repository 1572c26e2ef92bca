#include "gameplay/defenders/enemies_manager.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/road/road_controller.h"
#include "gameplay/run/game_core_manager.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"
#include "scene/field/field_parts.h"
#include "scene/field/zones.h"

namespace nutmeg::scene::field {
namespace {

using namespace gameplay;

/// The width and depth within which he and the footballer collide.
constexpr Vec2 reach{0.8f, 0.9f};

/// Whether the footballer is on the last target, the next one, or the way between them.
bool IsFootballerOnTargets() {
  const RoadData& next = GameCoreManager::instance->NextRoad();
  const float x = GameCoreManager::Player()->Position().x;
  const auto [left, right] = std::minmax(next.prePos.x, next.start.x);
  return std::abs(x - std::clamp(x, left, right)) <= RoadController::hitBoxWidth / 2;
}

/// A defender's hit-box zone. A beaten defender chases the ball to where the footballer has to go,
/// so it catches only a footballer who has strayed.
class DefenderZone final : public IgniteEnterHitBox {
 public:
  void DoUpdate(float elapsed, float dt) override {
    if (!IsFootballerOnTargets()) IgniteEnterHitBox::DoUpdate(elapsed, dt);
  }
};

void BuildDefender(Node& node, int look) {
  auto& defender = node.Add<EnemyController>();
  defender.followSpeed = 0.8f;
  defender.slowdownSpeed = 0.7f;
  AddZone<DefenderZone>(node, hitBoxTag, reach);
  AddTriggerAndRetirement(defender);

  defender.skin = node.AddChild("Skin").Add<EnemySkinManager>();
  // He faces the footballer.
  Node& model = defender.skin->node.AddChild("Facing").AddChild("Model");
  model.Parent()->SetLocalEuler({0, 180, 0});
  DressDefender(model.Add<Animator>(), look);
  defender.skin->enemyAnim = model.Add<EnemyAnimController>();
  defender.skin->enemyAnim->controller = defender;
}

}  // namespace

void AddDefenders(PlayField& field) {
  auto& defenders = field.node.AddChild("Defenders").Add<EnemiesManager>();
  for (int look = 0; look < defenderLooks; ++look) {
    defenders.enemyPrefabs.emplace_back("Defender",
                                        [look](Node& node) { BuildDefender(node, look); });
  }
  field.defenders = defenders;
}

}  // namespace nutmeg::scene::field
