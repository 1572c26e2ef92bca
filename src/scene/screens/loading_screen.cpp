/*
 * Builds the loading screen and hands its dial, percentage, bar and status line to UILoadGame;
 * nothing here advances them. The song's name looks after itself, as SongName reads the current
 * stage when its node is enabled. The ball spins at a steady rate, whatever the progress.
 */
#include "scene/screens/loading_screen.h"

#include "data/store/data_manager.h"
#include "scene/kit/kit.h"

namespace nutmeg::scene {
namespace {

constexpr float dialSize = 220;
// A full turn takes about 2.6 seconds.
constexpr float ballDegreesASecond = 140;

/// Names the song that is being loaded.
class SongName final : public Component {
 private:
  // Runs whenever the node becomes active, not once at building, so a newly chosen song replaces
  // the last one's name. With no current stage the line goes blank.
  void OnEnable() override {
    const data::StagePtr stage = data::DataManager::CurrentStage();
    node.Get<Text>()->text = stage ? stage->name : "";
  }
};

void AddDial(screens::UILoadGame& loading, Parent card) {
  Node& dial = Group(card, "Dial").Sized(Vec2(dialSize)).At(Anchor::Top, 40);
  // 352 across, so the glow reaches 66 beyond the dial on each side. It is added first to lie
  // behind the rest.
  Picture(dial, "Glow", shapes.glow, theme.accent.WithAlpha(0.28f)).Sized(Vec2(dialSize * 1.6f));
  Picture(dial, "Well", shapes.circle, theme.well).Stretched();
  Picture(dial, "Track", shapes.ring, theme.rim).Stretched();
  loading.imageTimer = Picture(dial, "Fill", shapes.ring, theme.accent).Stretched();
  loading.imageTimer->fill = Image::Fill::Radial;
  loading.imageTimer->fillAmount = 0;
  Icon(dial, "Ball", icons.ball, 96).Tinted(theme.text)->node.Add<Spin>(ballDegreesASecond);
  Node& percent = Row(dial, "Percent", 2).Sized(160, 40).At(Anchor::Bottom, -60);
  percent.Get<LayoutGroup>()->fitToChildren = false;
  loading.percentLabel = Label(percent, "Number", "0", {30, FontWeight::Black, theme.text, true});
  loading.percentLabel->node.Add<HugText>();
  Label(percent, "Sign", "%", {18, FontWeight::Black, theme.accent}).Wide(20);
}

}  // namespace

screens::UILoadGame& BuildLoadingScreen(Parent uiRoot) {
  ui::UIAnimation& panel = ScreenPanel(uiRoot, "Loading");
  auto& loading = panel.node.Add<screens::UILoadGame>();
  loading.anim = panel;
  Backdrop(panel);

  Label(panel, "Title", Localized("base_GetReady"), theme.type.title).At(Anchor::Top, 136);
  Label(panel, "Song", "", {20, FontWeight::Bold, theme.muted})
      .At(Anchor::Top, 182)
      .node.Add<SongName>();
  Node& stage = Group(panel, "Dial stage").Sized(theme.contentWidth, 360).At(Anchor::Center, 20);
  AddDial(loading, stage);

  loading.processSlider = ProgressBar(panel, "Bar").Sized(320, 22).At(Anchor::Bottom, 190);
  loading.statusLabel = Label(panel, "Status", "", theme.type.caption)
                            .Sized(theme.contentWidth, 52)
                            .Wrapped()
                            .At(Anchor::Bottom, 124);
  return loading;
}

}  // namespace nutmeg::scene
