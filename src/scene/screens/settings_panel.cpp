/*
 * Builds the settings popup as a scrolling list of rows and connects each control to the object
 * that uses it. Two helpers make the switch and slider rows; the functions after them add one
 * setting or group each, and mostly store a reference to the control in a manager, the player's
 * drag controller or the UI root. The order of those calls is the order of the rows. The sign-in
 * controls travel out in the returned struct instead, and a separate call passes them to the game
 * services.
 */
#include "scene/screens/settings_panel.h"

#include "core/debug/debug_mode.h"
#include "core/settings/quality_manager.h"
#include "data/localization/localized_manager.h"
#include "data/localization/ui_localized_text.h"
#include "gameplay/player/dragment_controller.h"
#include "gameplay/player/player_manager.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"
#include "scene/field/play_field.h"
#include "scene/kit/kit.h"
#include "scene/screens/banner_room.h"
#include "scene/wiring/ui_seams.h"
#include "services/games/gpgs_manager.h"
#include "ui/controls/ui_slider.h"
#include "ui/controls/ui_toggle.h"
#include "ui/controls/ui_vibrate.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::scene {
namespace {

/// With its title banner it fits between the top of a 540 x 960 screen and the ad banner's room.
constexpr Vec2 cardSize{448, 740};
// The list is inset by the same margin on both sides, so a row fills its width exactly.
constexpr float rowWidth = cardSize.x - 2 * theme.margin;
constexpr float rowInset = 16;
constexpr float rowHeight = 56;
constexpr float sliderRowHeight = 84;
constexpr float rowSpacing = 8;
// Also part of the list's bottom inset, so a taller version label shortens the list.
constexpr float versionHeight = 44;

/// Where the feedback mail goes: a deployment value.
constexpr const char* feedbackAddress = "feedback@nutmeg.example";

constexpr TypeStyle valueStyle{19, FontWeight::Black, theme.accent};
constexpr TypeStyle noteStyle{15, FontWeight::Bold, theme.muted};

// Seconds of audio latency that the slider spans, in steps of a millisecond.
constexpr float latencyMaxMs = 400;
constexpr float dragSpeedMin = 0.5f;
constexpr float dragSpeedMax = 3;
// Must stay between the two limits above. It starts the handle (1.5 - 0.5) / (3 - 0.5) = 40% of
// the way along.
constexpr float defaultDragSpeed = 1.5f;

/// A switch at the right end of a row, named after the setting: that name is its key in the
/// preferences. Its state shows as "On" or "Off" beside it.
template <class Kind = ui::UIToggle>
Kind& SwitchRow(Parent list, const std::string& name, SpritePtr icon, const char* key) {
  // The suffix keeps the row's name apart from the switch's, which has to remain the bare
  // preference key.
  Node& row =
      SettingRow(list, name + " row", std::move(icon), Localized(key)).Sized(rowWidth, rowHeight);
  Toggle& toggle = Switch(row, name).At(Anchor::Right, rowInset);
  auto& setting = toggle.node.Add<Kind>();
  setting.toggle = toggle;
  Text& state = Label(row, "State", Localized("On"), valueStyle)
                    .Wide(72)
                    .Aligned(HorizontalAlign::Right)
                    .At(Anchor::Right, rowInset + toggle.node.Size().x + 8);
  // Takes the component that translates the text, not the text itself. It is there because the
  // label was built from `Localized("On")`; a label built from a plain string needs one added, as
  // in `AddQuality`.
  setting.status = state.node.Get<data::UILocalizedText>();
  return setting;
}

/// A row with its label over a slider that runs across it, and the value at the upper right.
ui::UISlider& SliderRow(Parent list, const std::string& name, SpritePtr icon, const char* key,
                        float min, float max, float value) {
  Node& row = SettingRow(list, name + " row", std::move(icon), Localized(key))
                  .Sized(rowWidth, sliderRowHeight);
  // The row is taller than a switch row, so its icon and label move from their usual place to the
  // top, leaving the bottom to the slider. Both are looked up by name and used unchecked: the
  // names must match those that `SettingRow` gives its children.
  Place(*row.Find("Icon"), Anchor::TopLeft, {rowInset, 12});
  Node& label = *row.Find("Label");
  label.SetSize({220, 28});
  Place(label, Anchor::TopLeft, {rowInset + 28 + theme.gap, 12});

  Slider& slider = SliderBar(row, name, min, max, value).Across(Anchor::Bottom, 4, rowInset + 8);
  auto& setting = slider.node.Add<ui::UISlider>();
  setting.slider = slider;
  setting.valueText = Label(row, "Value", "", valueStyle)
                          .Sized(110, 28)
                          .Aligned(HorizontalAlign::Right)
                          .At(Anchor::TopRight, {rowInset, 12});
  return setting;
}

// The two managers hold different things: music keeps the whole setting component, sound only the
// `Toggle` inside it. Vibration is handed to no manager.
void AddSoundRows(Parent list, const Managers& managers) {
  managers.music.musicToggle = SwitchRow(list, "Music", icons.music, "base_Music");
  managers.sound.soundToggle = SwitchRow(list, "Sound", icons.sound, "base_Sound").toggle;
  // Built last of the switches, though the vibration switch decides alone whether to vibrate.
  SwitchRow<ui::UIVibrate>(list, "Vibration", icons.vibration, "base_Vibration");
}

void AddLatency(Parent list, const Managers& managers) {
  // The manager counts in seconds and the slider in milliseconds, hence the factor of 1000 here
  // and `scaleValue` of 0.001 below. A latency of 0.12 puts the handle at 120, which stands for
  // 0.120 s. Change both factors together, or the value shown and the value stored drift apart by
  // powers of ten.
  auto& latency = SliderRow(list, "Latency", icons.clock, "base_Latency", 0, latencyMaxMs,
                            managers.music.latencyAndroid * 1000);
  latency.slider->wholeNumbers = true;
  latency.scaleValue = 0.001f;
  latency.valueFormat = "0.000";
  latency.valueName = " s";
  latency.toUpper = false;
  managers.music.latencySlider = latency;
}

// Reaches through the field to the player's drag controller, so the field must already have its
// player when the panel is built.
void AddDragSpeed(Parent list, PlayField& field) {
  auto& speed = SliderRow(list, "DragSpeed", icons.speed, "base_DragSpeed", dragSpeedMin,
                          dragSpeedMax, defaultDragSpeed);
  speed.valueName = "×";
  field.player->dragCtrl->dragSliderUI = speed;
}

void AddQuality(Parent list, const Managers& managers) {
  auto& quality = SliderRow(list, "Graphics", icons.quality, "base_Quality", 0, 3, 3);
  // The level keeps itself, and the label shows its name.
  quality.autoSaveLoad = false;
  // Otherwise the slider would write its number over the translated name of the level.
  quality.autoUpdateStatus = false;
  quality.slider->wholeNumbers = true;
  auto& name = quality.valueText->node.Add<data::UILocalizedText>();
  // The key ends in the slider's starting level, 3. Change the two together, or the first name
  // shown would not fit the handle.
  name.key = "base_Quality_3";
  managers.quality.graphicSlider = quality;
  ConnectToUi(managers.quality, name);
}

void AddLanguage(Parent list) {
  Node& row = SettingRow(list, "Language row", icons.globe, Localized("base_Language"))
                  .Sized(rowWidth, rowHeight);
  // Two buttons of 44 leave 196 - 88 = 108 between them, enough for the language name's 100. A
  // wider name label would run under the arrows.
  Node& chooser = Group(row, "Chooser").Sized(196, 52).At(Anchor::Right, rowInset - 6);
  IconButton(chooser, "Previous language", icons.back)
      .Sized(44, 48)
      .OnClick(chooser, [] { data::LocalizedManager::NextLanguage(-1); })
      .At(Anchor::Left);
  IconButton(chooser, "Next language", icons.next)
      .Sized(44, 48)
      .OnClick(chooser, [] { data::LocalizedManager::NextLanguage(1); })
      .At(Anchor::Right);
  // This is a static member, so there is one such label for the whole program: building a second
  // panel would point it at the newer one.
  data::LocalizedManager::currentName =
      Label(chooser, "Language", "English", valueStyle).Wide(100).At(Anchor::Center, {0, 2});
}

/// The sign-in state under the label, and the sign-in button at the right.
void AddAccount(Parent list, SettingsPanel::Account& account) {
  Node& row = SettingRow(list, "Account row", icons.user, Localized("base_Account"))
                  .Sized(rowWidth, sliderRowHeight);
  Place(*row.Find("Icon"), Anchor::TopLeft, {rowInset, 12});
  Node& label = *row.Find("Label");
  Place(label, Anchor::TopLeft, {rowInset + 28 + theme.gap, 12});

  // The text wraps inside a box from 42 to 42 + 36 = 78, within the row's height of 84. The 190
  // taken off the width keeps it clear of the sign-in button on the right.
  account.status = Label(row, "Status", "", noteStyle)
                       .Sized(rowWidth - 190, 36)
                       .Wrapped()
                       .Aligned(HorizontalAlign::Left, VerticalAlign::Top)
                       .At(Anchor::TopLeft, {rowInset + 28 + theme.gap, 42});
  account.signInButton = SmallButton(row, "Sign in", "", theme.looks.secondary)
                             .Sized(130, 46)
                             .At(Anchor::Right, {rowInset, -4});
  // The button is built with an empty caption; this reference is how the caption gets filled
  // later.
  account.signInButtonContent = LabelOf(*account.signInButton);
}

void AddFeedback(Parent list, ui::UIManager& uiRoot) {
  // Only fills a gap: an address already set on the UI root stays.
  if (uiRoot.email.empty()) uiRoot.email = feedbackAddress;
  Node& row = SettingRow(list, "Feedback row", icons.mail, Localized("base_Feedback"))
                  .Sized(rowWidth, rowHeight);
  Icon(row, "Go", icons.next, 24).Tinted(theme.muted).At(Anchor::Right, rowInset);
  // The whole row takes the tap; the arrow is just a picture.
  MakeTappable(row).onClick.Add(row, [] { ui::UIManager::Feedback(); });
}

/// Seen only in the debug mode: its switch, and the way to its panel.
Button& AddDeveloperRows(Parent list, core::DebugMode& debugMode) {
  Node& row =
      SettingRow(list, "Developer row", icons.bug, "Developer mode").Sized(rowWidth, rowHeight);
  debugMode.debugModeToggle = Switch(row, "Developer mode", false).At(Anchor::Right, rowInset);
  // Nothing here hides the row or the button below. Joining this group is what puts them under the
  // debug mode's control, so a new developer row has to be added to it too.
  debugMode.debugGroup.emplace_back(row);

  Button& open =
      SecondaryButton(list, "Debug", "Debug panel", icons.bug).Sized(rowWidth, rowHeight);
  debugMode.debugGroup.emplace_back(open.node);
  // The button has no action yet. It goes out as `debugButton` for the caller to connect.
  return open;
}

void AddVersion(Parent card, ui::UIManager& uiRoot, core::DebugMode& debugMode) {
  // Sits on the card and not in the list, so it stays in place while the rows scroll.
  Text& version =
      Label(card, "Version", "", noteStyle).Sized(rowWidth, versionHeight).At(Anchor::Bottom, 14);
  uiRoot.versionBuildTexts.emplace_back(version);
  // Seven taps open the debug mode.
  debugMode.buttonDebugModeButton = version.node.Add<Button>();
}

}  // namespace

// Call it with the panel that `BuildSettingsPanel` returned. It replaces all three references at
// once, so text and button come from the same panel.
void ShowAccount(const SettingsPanel& panel, services::GPGSManager& games) {
  games.status = panel.account.status;
  games.signInButton = panel.account.signInButton;
  games.signInButtonContent = panel.account.signInButtonContent;
}

SettingsPanel BuildSettingsPanel(ui::UIManager& uiRoot, const Managers& managers,
                                 PlayField& field) {
  const Popup popup = PopupPanel(uiRoot, "Settings panel", Localized("base_Settings"), cardSize);
  // The capture binds to the animation component itself, not to the local `popup`, so the handler
  // still works after this function has returned.
  CloseButton(popup).OnClick(popup.anim, [&anim = popup.anim] { anim.Hide(); });
  KeepClearOfTheBanner(popup);
  // The title banner and the card together are centred.
  Place(popup.card, Anchor::Center, {0, -popupBannerOverhang / 2});

  // The bottom inset is 44 + 14 = 58, the version label's height plus its offset from the card's
  // edge, so rows never scroll over the label.
  ScrollRect& scroll =
      ScrollList(popup.card, "List", rowSpacing)
          .Stretched({theme.margin, versionHeight + 14, theme.margin, popupHeaderHeight - 8});
  Node& list = *scroll.content;
  AddSoundRows(list, managers);
  AddLatency(list, managers);
  AddDragSpeed(list, field);
  AddQuality(list, managers);
  AddLanguage(list);
  // Filled in by `AddAccount` and then copied into the result, since the game services are not at
  // hand here.
  SettingsPanel::Account account;
  AddAccount(list, account);
  AddFeedback(list, uiRoot);
  Button& debug = AddDeveloperRows(list, managers.debugMode);
  AddVersion(popup.card, uiRoot, managers.debugMode);
  return {popup.anim, debug, account};
}

}  // namespace nutmeg::scene
