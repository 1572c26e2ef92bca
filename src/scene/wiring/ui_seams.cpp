/*
 * Connects managers of the lower layers to toasts, sharing, localized texts and screenshots, so
 * that those layers can call upwards without depending on the UI. The overloads do not rely on one
 * another; each fills the hooks of the object it is given.
 */
#include "scene/wiring/ui_seams.h"

#include "core/debug/debug_mode.h"
#include "core/settings/quality_manager.h"
#include "data/localization/localized_manager.h"
#include "data/localization/ui_localized_text.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "ui/root/ui_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::scene {

using ui::UIManager;
using ui::UIToast;

void ConnectToUi(core::DebugMode& debugMode) {
  debugMode.onShowLoadingToast.Add(debugMode, [](const std::string& text, float seconds) {
    UIToast::ShowLoading(text, seconds);
  });
  debugMode.onShowNoticeToast.Add(debugMode, UIToast::ShowNotice);
  // Share takes the request's fields one by one, so their order here has to match its parameters.
  debugMode.onShare.Add(debugMode, [](const core::ShareRequest& request) {
    UIManager::Share(request.title, request.subject, request.message, request.filePath,
                     request.fileType, request.url);
  });
}

void ConnectToUi(core::QualityManager& quality, data::UILocalizedText& label) {
  // Both hooks copy this Ref and outlive the call; capturing the local by reference would leave
  // them dangling.
  const Ref<data::UILocalizedText> status = label;
  // Assigns the whole set at once, replacing any hooks that were there before.
  quality.qualityStatus = {
      .hasTexts = data::LocalizedManager::HasTexts,
      .setKey = [status](const std::string& key) { status->SetKey(key); },
      .setText = [status](const std::string& text) { status->SetText(text); },
  };
}

void ConnectToUi(data::DataManager& store) { store.bundleVersion = UIManager::BundleVersion; }

void ConnectToUi(data::GameStatistics& statistics) {
  statistics.onTakeScreenShot.Add(statistics,
                                  [](float delay) { UIManager::TakeScreenShot(delay); });
  statistics.onDelScreenShot.Add(statistics, UIManager::DelScreenShot);
}

}  // namespace nutmeg::scene
