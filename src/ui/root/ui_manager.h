#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::ui {

class UIAnimation;

/// The root of the user interface. It measures the screen, keeps the registries of panels and hosts
/// their routines, and owns the game's one screenshot and the ways out of the game.
class UIManager final : public Component {
 public:
  enum class Position {
    ParentPosition,
    LocalPosition,
    TopScreenEdge,
    RightScreenEdge,
    BottomScreenEdge,
    LeftScreenEdge,
  };
  enum class Orientation { Landscape, Portrait, Unknown };

  struct UIScreenRect {
    Vec2 size{0};
    Vec2 position{0};
  };

  using ShareBridge = std::function<void(const std::string& title, const std::string& subject,
                                         const std::string& message, const std::string& filePath,
                                         const std::string& fileType)>;
  using OnSaved = std::function<void(bool saved)>;

  /// Its own node when empty.
  Ref<Node> uiContainer;
  int bundleVersion = 1901010000;
  std::vector<Ref<Text>> versionBuildTexts;
  std::string appIdDROI = "com.tarvik.test";
  std::string appIdIOS = "123456789";
  /// Addresses. An empty one opens nothing. A store's is its scheme and host, without a slash.
  std::string studioUrl, storeHostAndroid, storeHostIOS, email, emailCC;
  /// Optional; appears once the debug mode is switched on.
  Ref<Button> takeScreenshot;
  /// Hidden on that platform.
  std::vector<Ref<Node>> androidList, iOSList;
  /// Scaled by `ScaleRatio` at each measurement.
  std::vector<Ref<Node>> scaleRatioTransform;
  /// Copied from the container once that has a width, and never again.
  Rect uiRect;
  Event<> OnSizeChanged;

  static inline ClassWide<Ref<UIManager>> instance;
  /// The store page on a phone, and the studio's site elsewhere.
  static inline ClassWide<std::string> shareUrl;
  /// The panel of each kind that played last, and all that have ever played.
  static inline ClassWide<Ref<UIAnimation>> CurScreen, CurPopup;
  static inline ClassWide<std::vector<Ref<UIAnimation>>> listScreen, listPopup;
  /// The anchored position of a fully shown panel or toast.
  static constexpr Vec2 startAnchoredPosition2D{0, 0};
  /// Nothing until the end of the first frame.
  static inline ClassWide<std::optional<UIScreenRect>> uiScreenRect;
  /// Height over width.
  static inline ClassWide<float> screenRatio{1.78f};
  static inline ClassWide<Orientation> currentOrientation{Orientation::Unknown};
  static inline ClassWide<TexturePtr> screenshotTexture;
  /// Android's share sheet; the scene connects it.
  static inline ClassWide<ShareBridge> shareBridge;

  // These need the root, and throw without it.
  static Node& UIContainer();
  static void SetUIContainer(Node& container) { instance->uiContainer = container; }
  static int BundleVersion() { return instance->bundleVersion; }
  static std::string AppId() { return instance->appIdDROI; }
  static std::string AppVersion();
  /// "ver 1.0.0 build 1901010000"
  static std::string AppVerstionDetail();

  /// Runs `routine` on the root, which is always active. Nothing without a root.
  static RoutineHandle DoStartCoroutine(Routine routine);
  static void DoStopCoroutine(const RoutineHandle& routine) { routine.Stop(); }
  /// Asks every registered panel to hide. `actionOnDone` does not wait for them.
  static void ResetAllUIAnimaion(const Action& actionOnDone = {});

  /// The anchored position at which `rect` lies at `position`; beyond an edge it is out of sight.
  static Vec2 GetPosition(const Node& rect, Position position);
  /// The scale that suits `screenRatio`.
  static float ScaleRatio();
  static void UpdateUIScreenRect();
  static void CheckDeviceOrientation();
  static void ChangeOrientation(Orientation newOrientation) { currentOrientation = newOrientation; }
  static float DeviceDiagonalSizeInInches();

  // The screenshot

  static std::string ScreenshotFileName();
  static std::string ScreenshotPath();
  /// Captures after `delayTime` seconds of scaled time. Only a save reports to `onDone`.
  static void TakeScreenShot(float delayTime, bool save = false, OnSaved onDone = {},
                             bool destroyOnDone = false);
  /// Without a capture it does nothing, and reports nothing.
  static void SaveScreenShot(OnSaved onDone = {}, bool destroyOnDone = false);
  /// Null without a capture.
  static SpritePtr SpriteScreenshotInGame();
  /// Loads the saved file.
  static void GetScreenShot(std::function<void(SpritePtr)> sprite);
  /// Deletes the file and the capture at the start of the next frame.
  static void DelScreenShot();

  // The ways out

  static void TakeScreenshotAndShare();
  /// Shares the saved file, or the screen as it is now when there is none.
  static void ShareScreenshotInGame(const std::string& subject,
                                    const std::string& shareDescription);
  static void TakeAndShareScreenshot(const std::string& subject, const std::string& description);
  /// Shares the file, or the message alone when `filePath` is empty. The last text is not used.
  static void Share(const std::string& title, const std::string& shareSubject,
                    const std::string& shareMessage, const std::string& filePath = {},
                    const std::string& fileType = {}, const std::string& shareUrl = {});
  /// No platform has this kind of sharing.
  static void CallSocialShareAdvanced(const std::string& /*subject*/,
                                      const std::string& /*message*/, const std::string& /*img*/,
                                      const std::string& /*url*/) {}
  static void OpenUrl(const std::string& url);
  /// Opens a mail to `email` with `data` and the device's details in its body.
  static void Feedback(const std::string& data = {});

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;

  void ApplyPlatform();
  void WatchScreenRect();
  static void AnswerDebugKeys();
};

}  // namespace nutmeg::ui
