/*
 * Builds the debug popup: a log with a share button, a scrolling list of switches and commands,
 * and a frame rate readout that hangs on the camera, not on the panel. The controls work on state
 * kept elsewhere: DebugMode receives the log's parts and follows the auto-play switch, AdsManager
 * receives its toggle and test buttons, and the unlock commands go through the GameUIManager
 * instance. The callbacks hold references to these objects, so they are wired once, here, while
 * the panel is built.
 */
#include "scene/screens/debug_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/debug/debug_mode.h"
#include "core/debug/fps_counter.h"
#include "core/debug/fps_display.h"
#include "engine/render/text_mesh.h"
#include "scene/field/play_field.h"
#include "scene/kit/kit.h"
#include "scene/screens/banner_room.h"
#include "screens/manager/game_ui_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_helper.h"
#include "ui/controls/ui_toggle.h"
#include "ui/panels/popup_mes.h"

namespace nutmeg::scene {
namespace {

using core::DebugMode;

/// Leaves room for the banner below it.
constexpr Vec2 cardSize{448, 740};
constexpr float rowWidth = cardSize.x - 2 * theme.margin;
constexpr float rowHeight = 56;
constexpr float rowInset = 16;
// Two commands and the gap between them fill a row exactly.
constexpr Vec2 commandSize{(rowWidth - theme.gap) / 2, rowHeight};

/// Between the log's switch and its share button: the commands, or the log.
constexpr Edges listMargins{theme.margin, theme.margin + rowHeight + theme.gap, theme.margin,
                            popupHeaderHeight + rowHeight + theme.gap};

constexpr TypeStyle logStyle{14, FontWeight::Bold, theme.text};

// The frame rate, in world units before the camera: small digits below the pause button.
constexpr float readoutDistance = 2;
constexpr Vec3 readoutCorner{0.13f, 0.76f, readoutDistance};
constexpr float digitSize = 0.06f;
constexpr float digitSpacing = 0.12f;

// The row's node gets " row" after the name, which leaves the plain name to the switch inside it;
// SwitchOf looks that one up.
Node& SwitchRow(Parent list, const std::string& name, SpritePtr icon, const Caption& caption) {
  Node& row = SettingRow(list, name + " row", std::move(icon), caption).Sized(rowWidth, rowHeight);
  Node& label = *row.Find("Label");
  label.SetSize({250, 28});
  Place(label, Anchor::Left, rowInset + 28 + theme.gap);
  Switch(row, name, false).At(Anchor::Right, rowInset);
  return row;
}

// The name must be the one that was given to SwitchRow, because the node found is used at once.
Toggle& SwitchOf(Node& row, const std::string& name) {
  return *Ref<Node>(row.Find(name))->Get<Toggle>();
}

/// Keeps a wrapped text as high as its lines, so that its list can scroll through them.
class GrowWithText final : public Component {
 private:
  void OnLateUpdate() override {
    Text& text = *node.Get<Text>();
    // This runs every frame, so the text is measured again only when it has changed.
    if (text.text == measured) return;
    measured = text.text;
    // The width stays and only the height follows the text; a text that becomes empty still keeps
    // a height of 1.
    node.SetSize({node.Size().x, std::max(text.PreferredSize().y, 1.f)});
  }

  // Starts empty, so a label without text keeps its built size until its first text arrives.
  std::string measured;
};

/// The log: a switch at the top that opens it over the rest of the panel, and a button at the
/// bottom that shares it.
void AddLog(Node& card, DebugMode& debugMode) {
  Node& row = SwitchRow(card, "Log", icons.list, "Show the log");
  Place(row, Anchor::Top, popupHeaderHeight - 8);
  debugMode.showLogPanelToggle = SwitchOf(row, "Log");

  Node& panel = Group(card, "Log panel").Hidden().Stretched(listMargins);
  // Takes the pointer, so that taps on the open log do not reach the commands that lie under it.
  Rounded(panel, "Well", theme.night, 16).Stretched().blocksPointer = true;
  ScrollRect& scroll = ScrollList(panel, "Lines", 0).Stretched(Edges::All(12));
  // The 24 is the scroll area's inset of 12, taken off on both sides.
  debugMode.textLog = Label(*scroll.content, "Text", "", logStyle)
                          .Wide(rowWidth - 24)
                          .Wrapped()
                          .Aligned(HorizontalAlign::Left, VerticalAlign::Top);
  debugMode.textLog->style.lineSpacing = 1.15f;
  debugMode.textLog->style.minSize = 0;
  debugMode.textLog->node.Add<GrowWithText>();
  debugMode.logPanel = panel;

  debugMode.sendDebugButton = SecondaryButton(card, "Share log", "Share the log", icons.share)
                                  .Sized(rowWidth, rowHeight)
                                  .At(Anchor::Bottom, theme.margin);
}

/// Follows the run's auto-play, and turns it over when switched.
void AddAutoPlay(Parent list, DebugMode& debugMode) {
  Toggle& toggle = SwitchOf(SwitchRow(list, "Auto play", icons.bolt, "Auto play"), "Auto play");
  toggle.onValueChanged.Add(debugMode, [&debugMode](bool isOn) {
    // SwitchAutoPlay turns the state over rather than setting it. Called when switch and state
    // already agree, it would drive them apart, so it runs only on a difference.
    if (isOn != DebugMode::IsAuto) debugMode.SwitchAutoPlay();
  });
  // Set silently, so that following the state does not count as a tap and call the handler above
  // again.
  debugMode.onAutoPlayChanged.Add(toggle, [&toggle](bool isOn) { toggle.SetOnSilently(isOn); });
}

/// Four pairs of digits before the camera: highest, average, lowest and current.
Node& AddReadout(Camera& camera) {
  // A child of the camera, so that the digits keep their place in the view when the camera moves.
  Node& readout = camera.node.AddChild("Frame rate");
  readout.SetLocalPosition(readoutCorner);
  readout.Add<core::FPSCounter>();
  auto& display = readout.Add<core::FPSDisplay>();
  display.coloring = {
      {Color::Hex(0x7CF25A), 55}, {Color::Hex(0xFFC93C), 30}, {Color::Hex(0xFF4D6A), 0}};
  // Pointers to the display's own fields, so that the loop can fill them in. Their order is the
  // order on screen: the digits stand at 0, 0.12, 0.24 and 0.36 from the corner.
  const std::array<Ref<TextMesh>*, 4> labels{&display.highestFPSLabel, &display.averageFPSLabel,
                                             &display.lowestFPSLabel, &display.currentFPSLabel};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    Node& digits = readout.AddChild("Digits");
    digits.SetLocalPosition({static_cast<float>(i) * digitSpacing, 0, 0});
    auto& text = digits.Add<TextMesh>();
    text.size = digitSize;
    text.sortingOrder = 100;
    *labels[i] = text;
  }
  return readout;
}

void AddFrameRate(Parent list, Camera& camera) {
  Node& row = SwitchRow(list, "FrameRate", icons.speed, "Frame rate");
  Toggle& toggle = SwitchOf(row, "FrameRate");
  // Kept, under the switch's name.
  toggle.node.Add<ui::UIToggle>().toggle = toggle;
  Node& readout = AddReadout(camera);
  // Serves two events, the switch's and the debug mode's, so it ignores the value passed and reads
  // both states itself: the readout shows only while both are on. The captures refer to the toggle
  // and the node themselves, not to locals, so the copies may outlive this call.
  const auto apply = [&toggle, &readout](bool) {
    readout.SetActive(toggle.IsOn() && DebugMode::IsOn());
  };
  // Run once by hand, because the events tell only of later changes; the value passed does not
  // matter.
  apply(false);
  toggle.onValueChanged.Add(readout, apply);
  DebugMode::OnDebugModeChanged.Add(readout, apply);
}

/// Two buttons to a line.
Node& CommandLine(Parent list) {
  Node& line = Row(list, "Commands", theme.gap).Sized(rowWidth, rowHeight);
  line.Get<LayoutGroup>()->fitToChildren = false;
  return line;
}

// The name is also the caption. This overload returns the button, for callers that hand it on
// instead of adding a listener.
Button& Command(Node& line, const std::string& name, SpritePtr icon, const Look& look) {
  return SmallButton(line, name, name, look, std::move(icon)).Sized(commandSize);
}

template <class Listener>
void Command(Node& line, const std::string& name, SpritePtr icon, const Look& look,
             Listener listener) {
  Command(line, name, std::move(icon), look).onClick.Add(line, std::move(listener));
}

// Looks the manager up at each click, not at the build, so the panel can be built before the
// manager exists. While there is none, a command does nothing.
void WithScreens(void (screens::GameUIManager::*command)()) {
  if (screens::GameUIManager* manager = screens::GameUIManager::instance.Get()) {
    (manager->*command)();
  }
}

/// Every remote value, as the game reads it now.
void ShowRemoteValues() {
  static constexpr std::array keys{"ABTesting",
                                   "gameStageUrl",
                                   "gameLevelMin",
                                   "gameLevelMax",
                                   "playAtFirstTime",
                                   "timePlayToShowAds",
                                   "timePlayReduceToShowAds",
                                   "suggestUpdateVersion",
                                   "notiLocalHappyTime"};
  // The status and the values are read anew at each press, so the box shows what holds at that
  // moment.
  std::string lines =
      fmt::format("Status: {}\n", core::NameOf((*services::FirebaseHelper::RemoteStatus).Load()));
  for (const char* key : keys) {
    lines += fmt::format("{}: {}\n", key, services::FirebaseHelper::RemoteGetValueString(key));
  }
  ui::PopupMes::Show("Remote values", lines, "OK");
}

void AddCommands(Parent list, services::AdsManager& ads) {
  using screens::GameUIManager;
  const Look& unlock = theme.looks.gold;
  const Look& other = theme.looks.secondary;
  Node& songs = CommandLine(list);
  Command(songs, "Unlock songs", icons.unlock, unlock,
          [] { WithScreens(&GameUIManager::UnlockAllStages); });
  Command(songs, "Unlock balls", icons.unlock, unlock,
          [] { WithScreens(&GameUIManager::UnlockAllBallons); });
  Node& content = CommandLine(list);
  Command(content, "Unlock players", icons.unlock, unlock,
          [] { WithScreens(&GameUIManager::UnlockAllCharacter); });
  Command(content, "Check content", icons.download, other,
          [] { WithScreens(&GameUIManager::DownLoadAllGameContent); });
  // No listener is added to these two here; the ads manager gets the buttons instead.
  Node& tests = CommandLine(list);
  // The ad facade's own test controls.
  ads.interstitialButton = Command(tests, "Test interstitial", icons.video, other);
  ads.videoRewarded = Command(tests, "Test video", icons.video, other);
  SecondaryButton(list, "Remote values", "Remote values", icons.globe)
      .Sized(rowWidth, rowHeight)
      .OnClick(list.node, ShowRemoteValues);
}

}  // namespace

ui::UIAnimation& BuildDebugPanel(Parent uiRoot, const Managers& managers, PlayField& field,
                                 services::AdsManager& ads) {
  const Popup popup = PopupPanel(uiRoot, "Debug panel", "Debug", cardSize, theme.looks.danger);
  // The capture binds to the animation itself, because popup is a local that ends with this
  // function.
  CloseButton(popup).OnClick(popup.anim, [&anim = popup.anim] { anim.Hide(); });
  KeepClearOfTheBanner(popup);

  ScrollRect& scroll = ScrollList(popup.card, "List", 8).Stretched(listMargins);
  Node& list = *scroll.content;
  // Added after the list, so that the log's panel, which has the same margins, lies over it when
  // opened.
  AddLog(popup.card, managers.debugMode);
  AddAutoPlay(list, managers.debugMode);
  // The field must have its camera by now, because the readout is attached to it at once.
  AddFrameRate(list, *field.camera);
  ads.removeAdsToggle = SwitchOf(SwitchRow(list, "No ads", icons.video, "No ads"), "No ads");
  AddCommands(list, ads);
  return popup.anim;
}

}  // namespace nutmeg::scene
