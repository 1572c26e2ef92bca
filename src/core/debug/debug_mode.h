#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::engine {

class Button;
class Text;
class Toggle;

}  // namespace nutmeg::engine

namespace nutmeg::core {

/// What to hand to the device's share sheet.
struct ShareRequest {
  std::string title, subject, message, filePath, fileType, url;
};

/// The hidden developer mode, and a log of recent messages that can be read on the device. The
/// mode is stored in the preferences under the name of the component's node.
class DebugMode final : public Component {
 public:
  static constexpr int pressesToOpen = 7;
  static constexpr std::string_view datePatt = "hh:mm:ss tt";

  static inline ClassWide<Ref<DebugMode>> instance;
  /// To change it, use `SetOn`.
  static inline ClassWide<bool> isDebugMode{false};
  /// Raised whenever the mode is set, changed or not.
  static inline ClassWide<Event<bool>> OnDebugModeChanged;
  /// Whether the run is to play itself; see `SwitchAutoPlay`.
  static inline ClassWide<bool> IsAuto{false};
  /// The in-app log, newest first. Each entry ends with a line break.
  static inline ClassWide<std::vector<std::string>> events;

  /// Shown only while the mode is on. Without it the stored mode is not applied.
  Ref<Toggle> debugModeToggle;
  /// The hidden button that opens the mode.
  Ref<Button> buttonDebugModeButton;
  Event<> debugModeIsOnEvent, debugModeIsOffEvent;
  /// Shown only while the mode is on.
  std::vector<Ref<Node>> debugGroup;
  Ref<Button> sendDebugButton;
  Ref<Toggle> showLogPanelToggle;
  Ref<Node> logPanel;
  Ref<Text> textLog;
  /// The most entries that the log holds. Below three, an error goes without its dash lines.
  int eventsDebugShow = 20;

  /// Asks for a loading toast: (text, seconds).
  Event<const std::string&, float> onShowLoadingToast;
  Event<const std::string&> onShowNoticeToast;
  Event<const ShareRequest&> onShare;
  /// Passes `IsAuto` on to the run controller.
  Event<bool> onAutoPlayChanged;

  /// Writes to the engine log, and to the in-app log when the component exists. Never throws.
  static void Log(std::string_view log, bool isError = false);
  static void LogError(std::string_view log) { Log(log, true); }

  static bool IsOn() { return isDebugMode; }
  static void SetOn(bool value);

  /// Shows the whole log in `textLog`, after emptying it if `clear` is set.
  void SetLog(bool clear);
  /// Closing the panel empties the log.
  void ShowLogPanel(bool isOn);
  /// Turns `IsAuto` over.
  void SwitchAutoPlay();

 private:
  void OnCreate() override;

  void ConnectControls();
  void Apply(bool isOn);
  void CountPress();
  void ShareLog();
  void AddEntry(std::string_view text, bool isError);

  int showDebugModeCount = 0;
};

}  // namespace nutmeg::core
