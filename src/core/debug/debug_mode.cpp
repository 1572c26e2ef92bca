/*
 * Keeps the developer mode and its in-app log in class-wide state, which works with or without a
 * component in the scene. SetOn changes the state and tells listeners, then has the instance, if
 * there is one, update its controls and store the choice. Log puts messages into the events list,
 * from which SetLog rebuilds the label and ShareLog the shared text. OnCreate registers the
 * instance and has to run before any of the controls respond.
 */
#include "core/debug/debug_mode.h"

#include <fmt/core.h>

#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::core {
namespace {

constexpr float toastSeconds = 3;
constexpr int entriesOfAnError = 3;
constexpr const char* dashLine = "--------------------\n";

std::string WholeLog() {
  std::string whole;
  for (const std::string& entry : DebugMode::events) whole += entry;
  return whole;
}

// A control that is not assigned costs a warning and its own function, while the others are still
// connected.
bool PresentOrWarn(const Component* control, std::string_view name) {
  if (!control) Log::Warning(fmt::format("[UILog] {} is NULL", name));
  return control != nullptr;
}

}  // namespace

void DebugMode::Log(std::string_view log, bool isError) {
  try {
    if (instance) instance->AddEntry(log, isError);
    // Written before the label is refreshed, so a failure there still leaves the message in the
    // engine log. The bare name Log would mean this method here, hence the qualifier.
    engine::Log::Write(isError ? LogLevel::Error : LogLevel::Info, log);
    if (instance) instance->SetLog(false);
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("[UILog] : ") + failure.what());
  }
}

void DebugMode::SetOn(bool value) {
  isDebugMode = value;
  Input::debugKeys = value;
  OnDebugModeChanged(value);
  // Storing the mode is part of Apply, so without an instance the change lasts only for this run.
  if (instance) instance->Apply(value);
}

void DebugMode::SetLog(bool clear) {
  if (clear) events.clear();
  textLog->text = WholeLog();
}

void DebugMode::ShowLogPanel(bool isOn) {
  if (logPanel) logPanel->SetActive(isOn);
  SetLog(!isOn);
}

void DebugMode::SwitchAutoPlay() {
  IsAuto = !IsAuto;
  onAutoPlayChanged(IsAuto);
  onShowNoticeToast(fmt::format("Auto play is turned {}!", IsAuto ? "ON" : "OFF"));
}

void DebugMode::OnCreate() {
  instance = this;
  ConnectControls();
  if (!debugModeToggle) return;
  // Restored before the listener is added, so that setting the toggle in Apply does not lead back
  // into SetOn.
  SetOn(Preferences::GetInt(node.name) == 1);
  debugModeToggle->onValueChanged.Add(*this, &DebugMode::SetOn);
}

void DebugMode::ConnectControls() {
  if (PresentOrWarn(showLogPanelToggle, "showLogPanel")) {
    showLogPanelToggle->onValueChanged.Add(*this, &DebugMode::ShowLogPanel);
  }
  if (PresentOrWarn(sendDebugButton, "sendDebugButton")) {
    sendDebugButton->onClick.Add(*this, &DebugMode::ShareLog);
  }
  if (PresentOrWarn(buttonDebugModeButton, "buttonDebugModeButton")) {
    buttonDebugModeButton->onClick.Add(*this, &DebugMode::CountPress);
  }
}

void DebugMode::Apply(bool isOn) {
  isOn ? debugModeIsOnEvent() : debugModeIsOffEvent();
  if (debugModeToggle) {
    debugModeToggle->SetOn(isOn);
    // Switching off hides the toggle too, which leaves the presses counted by CountPress as this
    // component's way back in.
    debugModeToggle->node.SetActive(isOn);
  }
  for (Node* member : debugGroup) {
    if (member) member->SetActive(isOn);
  }
  Preferences::SetInt(node.name, isOn ? 1 : 0);
  Preferences::Save();
}

void DebugMode::CountPress() {
  // The seventh press opens the mode. The count is not reset, so once the mode has been switched
  // off again, a single further press reopens it.
  if (++showDebugModeCount < pressesToOpen) return;
  onShowLoadingToast("Debug mode is show!", toastSeconds);
  SetOn(true);
}

void DebugMode::ShareLog() {
  onShare({.title = "LogData",
           .subject = "LogData",
           .message = WholeLog(),
           .filePath = "",
           .fileType = "image/png",
           .url = ""});
}

void DebugMode::AddEntry(std::string_view text, bool isError) {
  const std::string entry = fmt::format("{} - {}{}\n", Time::LocalNow().Format(datePatt),
                                        isError ? "[ERROR] - " : "", text);
  // A framed error takes three entries. With a limit of 1 or 2 the frame would push out the
  // message itself, so the error goes in bare.
  if (isError && eventsDebugShow >= entriesOfAnError) {
    events.insert(events.begin(), {dashLine, entry, dashLine});
  } else {
    events.insert(events.begin(), entry);
  }
  // Newest entries are in front, so the oldest are cut. With 19 entries and a limit of 20, a
  // framed error makes 22 and the last two go. A negative limit counts as 0 and empties the log.
  events.resize(std::min<std::size_t>(events.size(), std::max(eventsDebugShow, 0)));
}

}  // namespace nutmeg::core
