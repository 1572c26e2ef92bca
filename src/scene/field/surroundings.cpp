/*
 * Lays out what stands around the run: two ground tiles, a goal at each end, the light and the
 * slot for the theme's model. AddTiles comes first, because the manager places the away end by the
 * tile length set there. The pieces are then handed to the manager and the light manager through
 * their fields.
 */
#include "gameplay/environment/enviroiment_manager.h"
#include "gameplay/environment/light_manager.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"
#include "scene/field/field_parts.h"
#include "scene/field/model_slot.h"

namespace nutmeg::scene::field {
namespace {

using gameplay::EnviroimentManager;

void AddTiles(EnviroimentManager& surroundings) {
  surroundings.length = tileLength;
  surroundings.offset = tileLength / 2 - tileOverhang;
  // The first centre lies half a tile ahead less the overhang, so a tile drawn about its centre
  // starts `tileOverhang` behind the origin; the second follows one length on.
  for (int i = 0; i < 2; ++i) {
    Node& tile = surroundings.node.AddChild("Tile");
    tile.SetLocalPosition({0, 0, surroundings.offset + i * tileLength});
    DressTile(tile);
    surroundings.grassTfs.emplace_back(tile);
  }
}

void AddHomeGoal(EnviroimentManager& surroundings) {
  Node& goal = surroundings.node.AddChild("Home goal");
  goal.SetLocalPosition({0, 0, -homeGoalLine});
  goal.SetLocalEuler({0, 180, 0});
  DressGoal(goal);
  surroundings.goalHomeObject = goal;
}

void AddAwayGoal(EnviroimentManager& surroundings) {
  Node& end = surroundings.node.AddChild("Away end");
  end.SetActive(false);
  surroundings.goalAwayObject = end;

  // The manager places the end by the length of a tile; the goal must stand where the shot goes.
  Node& goal = end.AddChild("Away goal");
  // The distance is taken off because this position is relative to the end, not the field.
  goal.SetLocalPosition({0, 0, awayGoalLine - surroundings.AwayGoalDistance()});
  DressGoal(goal);

  Node& keeper = goal.AddChild("Keeper");
  // The goal is not turned here, so negative z is on the near side of its line.
  keeper.SetLocalPosition({0, 0, -0.3f});
  keeper.SetLocalEuler({0, 180, 0});
  surroundings.goalKeeperAnim = keeper.AddChild("Model").Add<Animator>();
  DressKeeper(*surroundings.goalKeeperAnim);
}

}  // namespace

void AddSurroundings(PlayField& field) {
  Node& node = field.node.AddChild("Surroundings");
  auto& surroundings = node.Add<EnviroimentManager>();
  AddTiles(surroundings);
  AddHomeGoal(surroundings);
  AddAwayGoal(surroundings);
  field.surroundings = surroundings;

  field.light = node.AddChild("Light").Add<DirectionalLight>();
  DressLight(*field.light);
  node.Add<gameplay::LightManager>().directionLight = field.light;

  node.AddChild("Theme").Add<ModelSlot>().Follow<data::ThemeData>();
}

}  // namespace nutmeg::scene::field
