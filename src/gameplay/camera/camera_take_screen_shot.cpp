/*
 * Renders one camera into a texture, with its clear mode changed only for the shot, and can write
 * the result as a PNG whose name is precise to the second.
 */
#include "gameplay/camera/camera_take_screen_shot.h"

#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/io/files.h"

namespace nutmeg::gameplay {

TexturePtr CameraTakeScreenShot::Screenshot() {
  const Camera::ClearMode clearMode = cameraMain->clearMode;
  if (AlphaBackground) {
    cameraMain->clearMode = Camera::ClearMode::SolidColor;
    cameraMain->backgroundColor = Color::clear;
  }
  // The scale applies to both sides: at the default 4, a camera of 1080 by 1920 pixels gives 4320
  // by 7680.
  TexturePtr picture = cameraMain->RenderToTexture(cameraMain->PixelSize() * UpScale);
  cameraMain->clearMode = clearMode;
  return picture;
}

void CameraTakeScreenShot::SaveScreenshot() {
  const TexturePtr picture = Screenshot();
  if (!picture) return Log::Error("There is no graphics device to take a screenshot with.");
  const std::string name = "SS-" + Time::LocalNow().Format("yyyy.MM.dd.HH.mm.ss") + ".png";
  Files::Write(Device::Paths().desktop + "/" + name, picture->ToPng());
}

}  // namespace nutmeg::gameplay
