// The screenshot, and the ways out of the game: the share sheet, links and the feedback mail.

#include <fmt/format.h>

#include "core/debug/debug_mode.h"
#include "data/files/file_extend.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/app/dispatcher.h"
#include "engine/app/job.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::ui {
namespace {

using core::DebugMode;

constexpr const char* pngType = "image/png";
constexpr const char* noSharing = "No sharing set up for this platform.";
/// Seconds between two looks for the screenshot's file.
constexpr float filePollInterval = 0.1f;
/// The wait ends when the lengths of the frames that looked add up to this: after some six seconds.
constexpr float filePollBudget = 1;

/// Encoding takes many frames' time, so it has a thread of its own.
Routine WriteScreenshotFile(TexturePtr picture) {
  // Declared before the job, which writes into it by reference from its own thread, so it outlives
  // the job. The picture is taken by value for the same reason: another capture may replace the
  // shared texture while this one is being encoded.
  Bytes png;
  const Job encoding(RealWork::Kind::Awaited,
                     [&png, &source = *picture](const auto&) { png = source.ToPng(); });
  do {
    co_await NextFrame();
  } while (!encoding.IsDone());
  // Thrown to the caller; Save turns it into a report of false.
  if (png.empty()) throw std::runtime_error("The screenshot could not be encoded.");
  Files::Write(UIManager::ScreenshotPath(), png);
}

Routine Save(UIManager::OnSaved onDone, bool destroyOnDone) {
  // Its own hold on the picture keeps it alive over the waits below, and lets the end of the save
  // tell whether a newer one has come.
  const TexturePtr picture = UIManager::screenshotTexture;
  if (!picture) co_return;
  co_await EndOfFrame();
  bool saved = false;
  try {
    co_await WriteScreenshotFile(picture);
    DebugMode::Log("DOSaveScreenShot: " + UIManager::ScreenshotPath());
    // A capture made during the encoding is a different picture, and must not be thrown away with
    // this one.
    if (destroyOnDone && UIManager::screenshotTexture == picture) {
      UIManager::screenshotTexture.reset();
    }
    // Set last, so that a failure in any step above reports false. The callback is notified either
    // way.
    saved = true;
  } catch (...) {
    Log::CurrentException("saving the screenshot");
  }
  Notify(onDone, saved);
}

Routine Capture(float delayTime, bool save, UIManager::OnSaved onDone, bool destroyOnDone) {
  // The wait is skipped for a delay of 0, so a capture also works while the time scale is 0.
  if (delayTime > 0) co_await Seconds(delayTime);
  co_await EndOfFrame();
  UIManager::screenshotTexture = Graphics::CaptureScreen();
  if (save) UIManager::SaveScreenShot(std::move(onDone), destroyOnDone);
}

Routine CaptureToFile() {
  // An older picture would end the wait for this one, and be shared in its place.
  Files::Remove(UIManager::ScreenshotPath());
  co_await EndOfFrame();
  if (TexturePtr picture = Graphics::CaptureScreen()) co_await WriteScreenshotFile(picture);
}

// The texts are taken by value, because the routine outlives the call that started it and
// references could dangle.
Routine ShareWhenWritten(std::string subject, std::string description) {
  const std::string path = UIManager::ScreenshotPath();
  for (float counter = 0; !Files::Exists(path) && counter <= filePollBudget;) {
    // Adds the length of the frame and not the interval: at 60 frames a second each look adds
    // about 0.017, so some 60 looks, 0.1 s apart, use up the budget.
    counter += Time::Delta();
    co_await Seconds(filePollInterval);
  }
  // When the file has not appeared by now, nothing is shared.
  if (Files::Exists(path)) UIManager::Share("Screenshot", subject, description, path, pngType);
}

/// As a part of a mail address: blanks become "%20", since mail programs keep a "+" as it is.
std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    const bool plain = (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
                       (letter >= 'A' && letter <= 'Z') || Contains("-_.", {&letter, 1});
    if (plain) {
      escaped += letter;
    } else {
      // Each byte is escaped by itself, so a line break becomes "%0A" and a two-byte UTF-8 letter
      // becomes two groups. Without the cast, bytes above 127 could be negative and would print
      // with a minus sign.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return escaped;
}

// The blank lines leave the player room to write above the details. The line breaks are plain
// here; Feedback escapes the whole body.
std::string FeedbackBody(const std::string& data) {
  const DeviceInfo& device = Device::Info();
  return fmt::format(
      "Please enter your message here\n\n\n\n\n{}!!! Please DO NOT modify this: \n{}"
      "\nDevice Model: {}\nSystem Memory: {}\nGraphics Memory: {}\nGraphics Name: {}"
      "\nGraphics Vendor: {}\nGraphics Version: {}",
      data, UIManager::AppVerstionDetail(), device.model, device.systemMemoryMb,
      device.graphicsMemoryMb, device.graphicsName, device.graphicsVendor, device.graphicsVersion);
}

}  // namespace

std::string UIManager::ScreenshotFileName() {
  // A product called "My Game" gives "my_game.png". The name is the same for every capture, so
  // there is one screenshot file at a time.
  return ToLower(Replace(Device::productName, " ", "_")) + ".png";
}

std::string UIManager::ScreenshotPath() { return Files::InDataFolder(ScreenshotFileName()); }

void UIManager::TakeScreenShot(float delayTime, bool save, OnSaved onDone, bool destroyOnDone) {
  DoStartCoroutine(Capture(delayTime, save, std::move(onDone), destroyOnDone));
}

void UIManager::SaveScreenShot(OnSaved onDone, bool destroyOnDone) {
  DoStartCoroutine(Save(std::move(onDone), destroyOnDone));
}

SpritePtr UIManager::SpriteScreenshotInGame() {
  return screenshotTexture ? MakeSprite(screenshotTexture) : nullptr;
}

void UIManager::GetScreenShot(std::function<void(SpritePtr)> sprite) {
  DebugMode::Log(" GetScreenShot");
  DoStartCoroutine(data::FileExtend::DOLoadSprite("file://" + ScreenshotPath(), std::move(sprite)));
}

void UIManager::DelScreenShot() {
  // Both go together, so that the next ShareScreenshotInGame finds no file and takes a new
  // picture.
  Dispatcher::Post(App::Current(), [] {
    screenshotTexture.reset();
    Files::Remove(ScreenshotPath());
  });
}

void UIManager::TakeScreenshotAndShare() {
  // The result of the save is not looked at, since ShareScreenshotInGame checks for the file
  // itself and captures anew when there is none.
  TakeScreenShot(0, true, [](bool) { ShareScreenshotInGame("Screenshot", ""); });
}

void UIManager::ShareScreenshotInGame(const std::string& subject,
                                      const std::string& shareDescription) {
  if (Files::Exists(ScreenshotPath())) {
    Share("Share your high score", subject, shareDescription, ScreenshotPath(), pngType);
  } else {
    TakeAndShareScreenshot(subject, shareDescription);
  }
}

void UIManager::TakeAndShareScreenshot(const std::string& subject, const std::string& description) {
  // The two routines run side by side and are linked only by the file's path: one writes the file,
  // the other looks for it and shares it.
  DoStartCoroutine(CaptureToFile());
  DoStartCoroutine(ShareWhenWritten(subject, description));
}

void UIManager::Share(const std::string& title, const std::string& shareSubject,
                      const std::string& shareMessage, const std::string& filePath,
                      const std::string& fileType, const std::string& /*shareUrl*/) {
  // An empty subject is replaced before the platform is considered, so the bridge and the error
  // log both get a usable one.
  const std::string subject = shareSubject.empty() ? "Share" : shareSubject;
  const Platform platform = Device::Info().platform;
  try {
    if (platform == Platform::Android) {
      Notify(*shareBridge, title, subject, shareMessage, filePath, fileType);
    } else if (platform != Platform::IOS) {
      DebugMode::Log(noSharing);
    }
    if (platform != Platform::Editor) DebugMode::Log("Share");
  } catch (const std::exception& failure) {
    Log::Error("[Share] Exception: " + subject + "\n" + shareMessage + "\n" + failure.what());
  }
}

void UIManager::OpenUrl(const std::string& url) {
  if (url.empty()) return;
  try {
    Device::OpenUrl(url);
  } catch (const std::exception& failure) {
    Log::Error(std::string("Unable to open URL: ") + failure.what());
  }
}

void UIManager::Feedback(const std::string& data) {
  if (instance->email.empty()) return;
  // Carries its own "&", so the subject follows correctly with or without a copy address.
  const std::string copy = instance->emailCC.empty() ? "" : "cc=" + instance->emailCC + "&";
  const std::string subject = fmt::format("Feedback from {}", Device::productName);
  // Subject and body are escaped because a bare "&" or line break in them would cut the field
  // short. The addresses go in as they are.
  OpenUrl(fmt::format("mailto:{}?{}subject={}&body={}", instance->email, copy, EscapeUrl(subject),
                      EscapeUrl(FeedbackBody(data))));
}

}  // namespace nutmeg::ui
