/*
 * Puts together the title panel, already in its shown state, from a covering picture, a logo at
 * the top and a tagline at the bottom.
 */
#include "scene/screens/splash_screen.h"

#include "scene/kit/kit.h"

namespace nutmeg::scene {

ui::UIAnimation& BuildSplashScreen(Parent uiRoot) {
  auto& splash = Panel(uiRoot, "Splash", ui::UIAnimation::NavigationType::None);
  // Up from the start, so that the launch's hide takes it away.
  splash.hideAtStart = false;
  splash.SetStatus(ui::UIAnimStatus::IsShow);
  splash.timeAnimationOut = 0.3f;

  auto& picture = Picture(splash, "Picture", shapes.splash).Stretched();
  picture.fit = Image::Fit::Cover;
  // Presses stop at the picture, so nothing beneath it can be tapped while the title is up.
  picture.blocksPointer = true;
  Picture(splash, "Logo", shapes.logo).Sized(420, 220).At(Anchor::Top, 40);
  Label(splash, "Tagline", Localized("base_Tagline"), {22, FontWeight::Black, theme.text, true})
      .At(Anchor::Bottom, 22);
  return splash;
}

}  // namespace nutmeg::scene
