/*
 * Sets up and measures the user interface, and provides the root on which panels run their
 * routines. OnCreate publishes the instance that the static functions use; the first frame applies
 * the platform's settings and starts the first measurement. After that, late updates compare the
 * stored uiScreenRect with uiRect and, on a difference, measure again, rescale the listed nodes
 * and report the new size.
 */
#include "ui/root/ui_manager.h"

#include <fmt/format.h>

#include "core/debug/debug_mode.h"
#include "engine/app/device.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::ui {
namespace {

constexpr int frameRate = 60;
constexpr float tabletInches = 6.5f;
/// What the space key leaves the time scale at when it ends a standstill.
constexpr float debugSlowMotion = 0.5f;

struct ScaleStep {
  float upToRatio, scale;
};
// The steps must stay in rising order, since ScaleRatio takes the first one that the ratio does
// not exceed.
constexpr ScaleStep scaleSteps[] = {{1, 1.22f}, {1.34f, 1.12f}, {1.67f, 1.02f},
                                    {1.78f, 1}, {2, 0.96f},     {2.06f, 0.95f}};

// The limit is on the squared distance, so points closer than 0.00001 count as equal and rounding
// does not set off a new measurement.
bool IsSame(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

void HideAll(const std::vector<Ref<Node>>& nodes) {
  for (const auto& each : nodes) {
    if (each) each->SetActive(false);
  }
}

// An empty host gives an empty address, which OpenUrl ignores, rather than a path without a host.
std::string StorePage(const std::string& host, const std::string& path) {
  return host.empty() ? "" : host + path;
}

Routine GetScreenSize() {
  if (UIManager::uiScreenRect.has_value()) co_return;
  co_await EndOfFrame();
  UIManager::UpdateUIScreenRect();
}

void GetOrientation() {
  using enum UIManager::Orientation;
  // Only an unknown orientation is read from the screen; one that is already set is kept and just
  // logged.
  if (*UIManager::currentOrientation == Unknown) {
    UIManager::CheckDeviceOrientation();
  } else {
    Log::Info(*UIManager::currentOrientation == Portrait ? "DeviceOrientation_Portrait"
                                                         : "DeviceOrientation_Landscape");
  }
}

}  // namespace

void UIManager::OnCreate() {
  instance = this;
  // Holds until ApplyPlatform puts a store page in its place on Android or iOS.
  shareUrl = studioUrl;
  core::DebugMode::OnDebugModeChanged.Add(*this, [this](bool isOn) {
    if (isOn && takeScreenshot) takeScreenshot->node.SetActive(true);
  });
}

void UIManager::OnFirstFrame() {
  Screen::targetFrameRate = frameRate;
  Screen::neverSleep = true;
  ApplyPlatform();
  for (const auto& label : versionBuildTexts) {
    if (label) label->text = AppVerstionDetail();
  }
  if (takeScreenshot) {
    takeScreenshot->node.SetActive(false);
    takeScreenshot->onClick.Add(*this, TakeScreenshotAndShare);
  }
  StartRoutine(GetScreenSize());
  GetOrientation();
}

void UIManager::ApplyPlatform() {
  if (Device::Info().platform == Platform::Android) {
    HideAll(androidList);
    shareUrl = StorePage(storeHostAndroid, "/store/apps/details?id=" + appIdDROI);
  } else if (Device::Info().platform == Platform::IOS) {
    HideAll(iOSList);
    shareUrl = StorePage(storeHostIOS, "/app/id" + appIdIOS);
  }
}

void UIManager::OnLateUpdate() {
  // WatchScreenRect reads the stored rectangle, which has no value before the first measurement.
  if (uiScreenRect.has_value()) WatchScreenRect();
  AnswerDebugKeys();
}

void UIManager::WatchScreenRect() {
  // A width of 0 counts as not yet laid out, so the copy is tried again in the next frame. Once it
  // succeeds, it differs from an empty first measurement, and the code below measures anew.
  if (uiRect.size.x == 0) uiRect = UIContainer().LocalRect();
  if (IsSame(uiScreenRect->size, uiRect.size) && IsSame(uiScreenRect->position, uiRect.position)) {
    return;
  }
  UpdateUIScreenRect();
  CheckDeviceOrientation();
  OnSizeChanged();
}

void UIManager::AnswerDebugKeys() {
  if (Input::KeyDown(Key::P)) {
    TakeScreenshotAndShare();
  } else if (Input::KeyDown(Key::Space)) {
    // From 1 the key goes to 0, then to 0.5, then to 0 again; it does not bring back full speed.
    Time::SetScale(Time::Scale() == 0 ? debugSlowMotion : 0);
  }
}

Node& UIManager::UIContainer() {
  if (!instance->uiContainer) instance->uiContainer = instance->node;
  return *instance->uiContainer;
}

std::string UIManager::AppVersion() { return std::string(Device::productVersion); }

std::string UIManager::AppVerstionDetail() {
  return fmt::format("ver {} build {}", AppVersion(), BundleVersion());
}

RoutineHandle UIManager::DoStartCoroutine(Routine routine) {
  // Before OnCreate has run, the routine is dropped and the handle is empty.
  return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void UIManager::ResetAllUIAnimaion(const Action& actionOnDone) {
  // A copy, since a panel's listeners may play, and so register, another.
  std::vector<Ref<UIAnimation>> panels = *listPopup;
  panels.insert(panels.end(), listScreen.begin(), listScreen.end());
  for (const auto& panel : panels) {
    if (panel) panel->Hide();
  }
  Notify(actionOnDone);
}

Vec2 UIManager::GetPosition(const Node& rect, Position position) {
  const Canvas* canvas = rect.GetInParents<Canvas>();
  if (!canvas) {
    Log::Error("[UIAnimaion] GetPosition: " + rect.name + " lies under no canvas.\n");
    return Vec2(0);
  }
  const Vec2 shown = startAnchoredPosition2D;
  // With a centred pivot, a panel 400 wide on a canvas 1080 wide gets 200 + 540 = 740: its near
  // side then just touches the canvas edge.
  const Vec2 beyond = rect.Size() * rect.Pivot() + canvas->node.Size() / 2.f;
  switch (position) {
    case Position::ParentPosition:
      return rect.Parent() ? rect.Parent()->AnchoredPosition() : shown;
    case Position::LocalPosition:
      return Vec2(0);
    case Position::TopScreenEdge:
      return {shown.x, beyond.y};
    case Position::RightScreenEdge:
      return {beyond.x, shown.y};
    case Position::BottomScreenEdge:
      return {shown.x, -beyond.y};
    case Position::LeftScreenEdge:
      return {-beyond.x, shown.y};
  }
  // Reached only by a value outside the enum, as each case above returns.
  Log::Warning(
      "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
  return shown;
}

float UIManager::ScaleRatio() {
  // A ratio of 1.5 passes over 1 and 1.34 and stops at 1.67, which gives 1.02. A ratio above 2.06
  // matches no step and gives 1.
  for (const auto [upToRatio, scale] : scaleSteps) {
    if (screenRatio <= upToRatio) return scale;
  }
  return 1;
}

void UIManager::UpdateUIScreenRect() {
  if (!instance) return;
  const Rect& rect = instance->uiRect;
  // Storing the rectangle also ends the difference that WatchScreenRect looks for, so it does not
  // measure again in each frame.
  uiScreenRect = UIScreenRect{rect.size, rect.position};
  // Not a number before the rectangle is known, which no scale step matches.
  screenRatio = rect.size.y / rect.size.x;
  for (const auto& scaled : instance->scaleRatioTransform) {
    if (scaled) scaled->SetLocalScale(Vec3(ScaleRatio()));
  }
}

void UIManager::CheckDeviceOrientation() {
  const bool upright = Screen::Orientation() == ScreenOrientation::Portrait;
  // Every orientation other than Portrait counts as Landscape.
  ChangeOrientation(upright ? Orientation::Portrait : Orientation::Landscape);
}

float UIManager::DeviceDiagonalSizeInInches() {
  // Pixels over dots per inch give inches for each side: 1080 by 1920 at 400 dpi is 2.7 by 4.8, a
  // diagonal of about 5.5.
  const float inches = glm::length(Vec2(Screen::Size()) / Device::Info().dpi);
  Log::Info(fmt::format("Getting device inches: {}", inches));
  if (inches > tabletInches) Log::Info(fmt::format("Tablets: {}", inches));
  return inches;
}

}  // namespace nutmeg::ui
