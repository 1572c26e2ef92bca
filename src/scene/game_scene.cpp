#include "scene/game_scene.h"

#include "engine/scene/scene.h"
#include "scene/field/play_field.h"
#include "scene/overlays/message_box.h"
#include "scene/overlays/toast_bar.h"
#include "scene/overlays/ui_root.h"
#include "scene/screens/in_game_screen.h"
#include "scene/screens/splash_screen.h"
#include "scene/wiring/managers.h"
#include "scene/wiring/run_seams.h"
#include "scene/wiring/services.h"

namespace nutmeg::scene {
namespace {

gameplay::GameControlType ControlTypeOf(ControlMode control) {
  using enum gameplay::GameControlType;
  return control == ControlMode::Tap ? Touch : Drag;
}

// Components are called in this order, and what is built later on the canvas lies on top.
void BuildGame(Node& root, const GameOptions& options) {
  const Managers managers = BuildManagers(root);
  services::AdsManager& ads = AddServices(root, options.services);
  PlayField& field = BuildPlayField(root, ControlTypeOf(options.control));
  ConnectRun(field, managers);
  Node& ui = BuildUiRoot(root).node;

  // Screens
  BuildInGameScreen(ui, options.control);

  AddServiceOverlays(ui, ads);

  // Popups

  // Over everything
  BuildSplashScreen(ui);
  BuildMessageBox(ui);
  BuildToastBar(ui);
}

}  // namespace

void BuildGameScene(const GameOptions& options) {
  Template("Game", [options](Node& root) { BuildGame(root, options); }).Instantiate(Scene::Root());
}

}  // namespace nutmeg::scene
