#include "scene/screens/loading_screen.h"

#include "scene/kit/kit.h"

namespace nutmeg::scene {
namespace {

constexpr float dialSize = 220;
constexpr float ballDegreesASecond = 140;

void AddDial(screens::UILoadGame& loading, Parent card) {
  Node& dial = Group(card, "Dial").Sized(Vec2(dialSize)).At(Anchor::Top, 40);
  Picture(dial, "Glow", shapes.glow, theme.accent.WithAlpha(0.28f)).Sized(Vec2(dialSize * 1.6f));
  Picture(dial, "Well", shapes.circle, theme.well).Stretched();
  Picture(dial, "Track", shapes.ring, theme.rim).Stretched();
  loading.imageTimer = Picture(dial, "Fill", shapes.ring, theme.accent).Stretched();
  loading.imageTimer->fill = Image::Fill::Radial;
  loading.imageTimer->fillAmount = 0;
  Icon(dial, "Ball", icons.ball, 96).Tinted(theme.text)->node.Add<Spin>(ballDegreesASecond);
  loading.percentLabel = Label(dial, "Percent", "0", {30, FontWeight::Black, theme.text, true})
                             .Sized(120, 40)
                             .At(Anchor::Bottom, -58);
  Label(dial, "Sign", "%", {16, FontWeight::Black, theme.accent})
      .Sized(30, 20)
      .At(Anchor::Bottom, {46, -50});
}

}  // namespace

screens::UILoadGame& BuildLoadingScreen(Parent uiRoot) {
  ui::UIAnimation& panel = ScreenPanel(uiRoot, "Loading");
  auto& loading = panel.node.Add<screens::UILoadGame>();
  loading.anim = panel;
  Backdrop(panel);

  Label(panel, "Title", Localized("base_GetReady"), theme.type.title).At(Anchor::Top, 150);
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
