/*
 * Assembles the game under a single root, in an order that later steps rely on. Managers, services
 * and the play field come first, since the run's connections, the screens and the debug panel are
 * built from them. The screens then fill in the fields of `GameUIManager`, and the overlays that
 * must cover the rest are built last.
 */
#include "scene/game_scene.h"

#include "engine/scene/scene.h"
#include "scene/field/item_models.h"
#include "scene/field/play_field.h"
#include "scene/overlays/message_box.h"
#include "scene/overlays/toast_bar.h"
#include "scene/overlays/ui_root.h"
#include "scene/screens/debug_panel.h"
#include "scene/screens/in_game_screen.h"
#include "scene/screens/loading_screen.h"
#include "scene/screens/main_menu.h"
#include "scene/screens/result_screen.h"
#include "scene/screens/reward_popup.h"
#include "scene/screens/settings_panel.h"
#include "scene/screens/shop_screens.h"
#include "scene/screens/splash_screen.h"
#include "scene/wiring/managers.h"
#include "scene/wiring/run_seams.h"
#include "scene/wiring/services.h"
#include "screens/manager/game_ui_manager.h"
#include "services/games/gpgs_manager.h"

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
  // The same `options.control` also goes to `BuildInGameScreen`, so the field and its screen agree
  // on the mode.
  PlayField& field = BuildPlayField(root, ControlTypeOf(options.control));
  ConnectRun(field, managers);
  DressShopItems(field);
  ui::UIManager& uiRoot = BuildUiRoot(root, options.services.settings);
  Node& ui = uiRoot.node;
  auto& screens = root.AddChild("Screens").Add<screens::GameUIManager>();

  // Screens
  const MainMenu menu = BuildMainMenu(root, ui);
  screens.mainScreen = menu.screen;
  screens.popupStages = menu.songs;
  screens.inGameScreen = BuildInGameScreen(ui, options.control);
  screens.gameOverScreen = BuildResultScreen(ui);
  BuildLoadingScreen(ui);

  AddServiceOverlays(ui, ads);

  // Popups
  BuildRewardPopup(ui);
  screens.popupCharacters = BuildShops(ui, menu).characters;
  const SettingsPanel settings = BuildSettingsPanel(uiRoot, managers, field);
  // Needs a child of the root named "Services" that carries a `GPGSManager`, so `AddServices` has
  // to run before this.
  ShowAccount(settings, *Ref<Node>(root.Find("Services"))->Get<services::GPGSManager>());
  ui::UIAnimation& debugPanel = BuildDebugPanel(ui, managers, field, ads);
  // The capture refers to the panel itself, not to the local name, so it stays good after this
  // function returns.
  settings.debugButton.onClick.Add(debugPanel, [&debugPanel] { debugPanel.Show(); });
  menu.settings.onClick.Add(settings.anim, [&panel = settings.anim] { panel.Show(); });

  // Over everything
  screens.splashScreen = BuildSplashScreen(ui);
  BuildMessageBox(ui);
  BuildToastBar(ui);
}

}  // namespace

void BuildGameScene(const GameOptions& options) {
  // The options are captured by value, so the template does not depend on how long the caller
  // keeps its own.
  Template("Game", [options](Node& root) { BuildGame(root, options); }).Instantiate(Scene::Root());
}

}  // namespace nutmeg::scene
