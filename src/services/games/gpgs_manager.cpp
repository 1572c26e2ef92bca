#include "services/games/gpgs_manager.h"

#include "core/debug/debug_mode.h"
#include "data/store/data_manager.h"
#include "engine/io/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::services {

bool GPGSManager::isAuthenticated() {
  const bool social = instance && instance->social && instance->social->IsAuthenticated();
  return social || Preferences::GetInt("authenticated", 0) == 1;
}

void GPGSManager::OnCreate() {
  instance = this;
  if (OnLoaded.HasListeners()) OnLoaded(nullptr);
}

void GPGSManager::OnFirstFrame() {
  if (initAtStart) {
    // The initialisation only passes its state to an empty completion.
  } else if (isAuthenticated()) {
    const std::string name = social ? social->UserName() : std::string();
    SetStatusText("Hi " + name + "!");
    if (signInButtonContent) signInButtonContent->text = "Sign out";
  } else {
    SetStatusText("Sign in to save or backup your process on cloud");
    if (signInButtonContent) signInButtonContent->text = "Google Play";
  }
  if (signInButton) signInButton->onClick.Add(*this, &GPGSManager::OnSignInClicked);
}

void GPGSManager::OnSignInClicked() {
  // No sign-out exists, and a sign-in request finds no service to ask.
}

void GPGSManager::SetStatusText(const std::string& text) {
  if (status) status->text = text;
}

void GPGSManager::LeaderBoardSet(const std::string& id, std::int64_t score, bool requireSignIn,
                                 std::function<void(bool)> onDone) {
  if (!instance) return;
  const bool signedIn = isInit && isAuthenticated();
  if (requireSignIn && !signedIn) return;  // A sign-in request, which nothing answers.
  if (!signedIn || !instance->social) return;
  instance->social->ReportScore(score, id.empty() ? instance->defaultLeaderBoard : id,
                                [onDone = std::move(onDone)](bool success) {
                                  if (onDone) onDone(success);
                                });
}

void GPGSManager::Save() {
  SaveCloud(*data::DataManager::gameData, std::function<void(int)>([](int code) {
    core::DebugMode::Log("SaveCloud " + std::to_string(code));
  }));
}

void GPGSManager::Load() {
  // Only a cloud could answer, and with data; without one the answer has none.
  LoadCloud<data::GameData>([](int code, const std::shared_ptr<data::GameData>& /*loaded*/) {
    core::DebugMode::Log("LoadCloud " + std::to_string(code) + " ");
  });
}

}  // namespace nutmeg::services
