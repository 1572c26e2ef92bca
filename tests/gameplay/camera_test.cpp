/*
 * Puts the camera components through their paces on a simulated clock and compares the resulting
 * pose, background colour and saved picture with fixed values. The fixture supplies one camera and
 * a game state manager; a test adds the component it needs, hands it that camera, and moves time
 * on with Step or RunFor before reading the camera. Several entry points are static, such as
 * CameraColor::Set, so the component behind them has to exist before the call can have an effect.
 */
#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "engine/io/files.h"
#include "gameplay/camera/camera_animator.h"
#include "gameplay/camera/camera_color.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_shaker.h"
#include "gameplay/camera/camera_take_screen_shot.h"
#include "support/engine_test.h"

namespace nutmeg::gameplay {
namespace {

using core::GameStateManager;

class Cameras : public test::EngineTest {
 protected:
  // The camera member is initialised before this body runs, so the camera is there before the
  // state manager is made.
  Cameras() { Make<GameStateManager>(); }

  Camera& camera = Make<Camera>();
};

TEST_F(Cameras, FollowAtADistanceZoomAndSwingDownForTheGoal) {
  Node& target = Scene::Root().AddChild("Target");
  camera.node.SetLocalPosition({0, 4, -5});
  auto& controller = Make<CameraController>([&](CameraController& made) {
    made.node.SetLocalPosition({0, 1, -2});
    made.IsFollowing = made.freezeY = true;
    made.gameCamera = camera;
    made.followTransform = made.node;
    made.targetFollow = target;
  });
  target.SetPosition({4, 3, 10});
  CameraController::DOFieldOfView(75, 1);
  RunFor(0.3f);
  // The controller starts 2 behind the target on z, and 10 - 2 = 8.
  EXPECT_NEAR(controller.node.Position().z, 8, 0.01f);
  EXPECT_LT(controller.node.Position().x, 0.5f) << "Sideways it is much slower";
  RunFor(8);
  // The height stays at 1 although the target rose to 3, because freezeY is set. Sideways the
  // controller settles at 3, one short of the target's 4.
  EXPECT_VEC_NEAR(controller.node.Position(), Vec3(3, 1, 8), 0.01f);
  EXPECT_EQ(camera.fieldOfView, 75);

  GameStateManager::WaitComplete();
  CameraController::DOFieldOfView(-1, 0.5f);
  RunFor(0.6f);
  // The -1 is not taken as an angle: after WaitComplete the view ends at 65, together with the
  // lowered and tilted pose checked below.
  EXPECT_EQ(camera.fieldOfView, 65);
  EXPECT_VEC_NEAR(camera.node.LocalPosition(), Vec3(0, 2, -1.8f), 1e-4);
  EXPECT_VEC_NEAR(camera.node.LocalEuler(), Vec3(40, 0, 0), 1e-3);
  GameStateManager::Init();
  RunFor(0.6f);
  EXPECT_VEC_NEAR(camera.node.LocalPosition(), Vec3(0, 4, -5), 1e-4);
}

TEST_F(Cameras, TakeThePoseOfEachScreen) {
  std::vector<AnimatorState> states;
  for (const char* name : {"Continue", "LoadMain", "Main", "LoadGame", "InGame", "Result"}) {
    states.emplace_back().name = name;
  }
  auto& animator = camera.node.Add<Animator>();
  animator.states = std::make_shared<const std::vector<AnimatorState>>(states);
  camera.node.Add<CameraAnimator>();
  Step();
  std::string poses;
  using G = GameStateManager;
  // The unary plus turns the lambda into a plain function pointer, since every element of the
  // braced list must have the same type for the loop to compile.
  for (const auto enter : {G::LoadMain, +[] { G::Idle(); }, G::LoadGame, G::Init, G::Ready, G::Play,
                           G::WaitGameOver, G::Ready, G::Complete}) {
    enter();
    Step();
    poses.append(animator.StateName()).append(" ");
  }
  // Nine calls give nine names. Init keeps LoadGame and Play keeps InGame, while WaitGameOver and
  // Complete both lead to Result; the second Ready shows that Result can be left again.
  EXPECT_EQ(poses, "LoadMain Main LoadGame LoadGame InGame InGame Result InGame Result ");
}

TEST_F(Cameras, StepThroughAPaletteExceptOnAGreenScreen) {
  host.keepLog = true;
  // No CameraColor has been made yet, so the call only leaves a line in the log.
  CameraColor::Set(0, 0);
  EXPECT_EQ(Logged("Camera NULL"), 1);

  auto& hidden = Scene::Root().AddChild("Hidden");
  auto& colors = Make<CameraColor>([&](CameraColor& made) {
    made.targetCamera = camera;
    made.greenScreenHide = {hidden};
    made.colorStyle = std::make_shared<core::Colors>();
    made.colorStyle->SetList({{{}, {}, {0, 0, 0}}, {{}, {}, {0.1f, 0, 0}}, {{}, {}, {0.2f, 0, 0}}});
  });
  // Red carries the palette index: 0, 0.1 and 0.2 times 10 round to 0, 1 and 2. The wait lets a
  // fade finish before the colour is read.
  const auto shown = [&] {
    RunFor(0.6f);
    return std::lround(camera.backgroundColor.r * 10);
  };
  std::vector<long> entries;
  for (int i = 0; i < 6; ++i) {
    colors.CheckToChange(0.1f);
    entries.push_back(shown());
  }
  EXPECT_THAT(entries, testing::ElementsAre(0, 2, 2, 0, 0, 1));
  EXPECT_FLOAT_EQ(camera.backgroundColor.a, 65 / 255.f);
  // Index 5 lies beyond the three entries; Set ends on entry 2 and DoColor on entry 0.
  CameraColor::Set(5, 0);
  EXPECT_EQ(shown(), 2);
  CameraColor::DoColor(5, 0);
  EXPECT_EQ(shown(), 0);

  auto& toggle = Make<Toggle>();
  toggle.SetOn(true);
  colors.SetGreenScreen(toggle);
  // Asking for entry 1 must not disturb the green, nor may it show once the green screen is off:
  // entry 2 appears then.
  CameraColor::Set(1, 0);
  RunFor(1);
  EXPECT_EQ(camera.backgroundColor, Color::FromBytes(0, 100, 0));
  EXPECT_FALSE(hidden.IsActive());
  toggle.SetOn(false);
  colors.SetGreenScreen(toggle);
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(hidden.IsActive());
}

TEST_F(Cameras, ShakeWithinTheirStrengthAndComeBack) {
  const Vec3 home{1, 2, 3};
  camera.node.SetLocalPosition(home);
  camera.node.Add<CameraShaker>().Shake(0.5f);
  RunFor(0.4f);
  EXPECT_NE(camera.node.LocalPosition(), home);
  EXPECT_VEC_NEAR(camera.node.LocalPosition(), home, 0.25f);
  RunFor(0.2f);
  // Compared without a tolerance, unlike the check during the shake, so an offset left behind
  // after the 0.5 seconds fails.
  EXPECT_EQ(camera.node.LocalPosition(), home);
}

TEST_F(Cameras, SaveALargeTransparentPictureOnTheDesktop) {
  host.screenSize = {18, 32};
  camera.clearMode = Camera::ClearMode::DepthOnly;
  auto& photographer = Make<CameraTakeScreenShot>();
  photographer.cameraMain = camera;
  photographer.SaveScreenshot();
  const auto file = Files::Read(host.folders.desktop + "/SS-2026.01.01.12.00.00.png");
  ASSERT_TRUE(file);
  const TexturePtr picture = Texture::FromPng(*file);
  // Four times the screen in each direction: 4 * 18 = 72 and 4 * 32 = 128.
  EXPECT_EQ(picture->Size(), Pixels(72, 128));
  EXPECT_EQ(picture->At({5, 5}).a, 0);
  // The capture must leave the clear mode as it found it.
  EXPECT_EQ(camera.clearMode, Camera::ClearMode::DepthOnly);
}

}  // namespace
}  // namespace nutmeg::gameplay
