#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/records/game_data.h"
#include "engine/scene/component.h"
#include "services/games/social_api.h"

namespace nutmeg::engine {
class Button;
class Text;
}  // namespace nutmeg::engine

namespace nutmeg::services {

/// The game-services wrapper: the player's sign-in state with a sign-in button, leaderboard reports
/// and a cloud copy of the game data. No sign-in is available, so the wrapper is never initialised:
/// no score is reported, a cloud save answers -1 and a cloud load never answers.
class GPGSManager final : public Component {
 public:
  /// What a cloud operation answers when it cannot run.
  static constexpr int noCloud = -1;
  using LoadedDelegate = std::function<void(const data::GameDataPtr& gameData)>;

  bool initAtStart = false;
  bool signInOnInitDone = false;
  Ref<Button> signInButton;
  Ref<Text> signInButtonContent;
  Ref<Text> status;
  /// The board used when none is given: a deployment value.
  std::string defaultLeaderBoard;
  /// The social service; set by the scene.
  std::shared_ptr<SocialApi> social;

  static inline ClassWide<bool> isInit{false};
  static inline ClassWide<Ref<GPGSManager>> instance;
  /// Raised once, with no data, when the component is created.
  static inline ClassWide<Event<const data::GameDataPtr&>> OnLoaded;

  static bool isAuthenticated();
  static void LeaderBoardSet(const std::string& id, std::int64_t score, bool requireSignIn,
                             std::function<void(bool)> onDone);
  static void AchievementIncrement(const std::string& /*id*/, int /*steps*/, bool /*requireSignIn*/,
                                   const std::function<void(bool, std::uint64_t)>& /*isUnlocked*/) {
  }
  static void ResetArchivement(const std::string& /*id*/) {}
  static void CheckAuthenticatedToSignIn() {}

  template <class T>
  static void SaveCloud(const T& data, const std::function<void(int)>& onDone) {
    // A signed-in wrapper would hand `data` to the cloud, which never answers.
    if (instance && isInit && isAuthenticated()) return;
    (void)data;
    if (onDone) onDone(noCloud);
  }
  template <class T>
  static void LoadCloud(const std::function<void(int, std::shared_ptr<T>)>& onDone) {
    if (instance) {
      instance->SetStatusText("Checking backup your process on cloud");
      return;
    }
    if (onDone) onDone(noCloud, nullptr);
  }

  void Save();
  void Load();
  void ShowLeaderboardUI(const std::string& /*id*/) {}
  void ShowAchievementsUI() {}
  void ResetAllArchivement() {}
  void ShowSelectSave() {}

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void SetStatusText(const std::string& text);
  void OnSignInClicked();
};

}  // namespace nutmeg::services
