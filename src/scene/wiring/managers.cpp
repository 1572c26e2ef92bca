/*
 * Creates the managers on child nodes of the given root and returns references to those that other
 * wiring still has to connect. The data store comes first, then the game state, debug mode,
 * quality, music and sound. Hooks that need only the UI's static functions are connected here, as
 * soon as their owner exists.
 */
#include "scene/wiring/managers.h"

#include "core/debug/debug_mode.h"
#include "core/feedback/feedback_manager.h"
#include "core/settings/quality_manager.h"
#include "core/state/delay_action.h"
#include "core/state/game_state_manager.h"
#include "data/files/file_extend.h"
#include "data/localization/localized_manager.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "music/analysis/midi_creator.h"
#include "music/chart/midi_helper.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"
#include "music/players/spectrum_extend.h"
#include "scene/wiring/ui_seams.h"
#include "screens/loading/load_game_content.h"
#include "screens/loading/ui_load_game.h"

namespace nutmeg::scene {
namespace {

void AddData(Node& node) {
  auto& store = node.Add<data::DataManager>();
  store.UseBuiltInAssets();
  ConnectToUi(store);
  node.Add<data::FileExtend>();
  node.Add<data::LocalizedManager>();
}

void AddGameState(Node& node) {
  node.Add<core::GameStateManager>();
  node.Add<core::DelayAction>();
  node.Add<core::FeedbackManager>();
  ConnectToUi(node.Add<data::GameStatistics>());
}

music::MusicManager& AddMusic(Node& node) {
  auto& source = node.Add<AudioSource>();
  auto& player = node.Add<music::MusicManager>();
  player.defaultClip = LoadAudioClip("music/menu_loop");
  // Asked for once, while the scene is built, so this is the latency of that moment.
  player.latencyAndroid = Audio::OutputLatency();
  music::MusicManager::OnLoadingStatus.Add(player, screens::UILoadGame::SetStatus);
  // The spectrum reads the source made above, which is why that one is kept in a variable.
  node.Add<music::SpectrumExtend>().audioSource = source;
  node.Add<music::MidiHelper>();
  node.Add<music::MidiCreator>();
  node.Add<screens::LoadGameContent>();
  return player;
}

}  // namespace

Managers BuildManagers(Node& root) {
  AddData(root.AddChild("Data"));
  AddGameState(root.AddChild("Game state"));
  // The node's name is the key under which the mode is stored.
  auto& debugMode = root.AddChild("DebugMode").Add<core::DebugMode>();
  ConnectToUi(debugMode);
  // A braced list is evaluated from left to right, so the nodes are added in the order written.
  // Moving a field of Managers therefore also moves its node in the scene.
  return {.debugMode = debugMode,
          .quality = root.AddChild("Quality").Add<core::QualityManager>(),
          .music = AddMusic(root.AddChild("Music")),
          .sound = root.AddChild("Sound").Add<music::SoundManager>()};
}

}  // namespace nutmeg::scene
