/*
 * Exercises the decorative and debugging components one by one: make the component, trigger it
 * through a call or an event, let simulated time pass, then read the light, material, node or
 * particles it changed. Components that share a material or a skin are built around the same
 * object, so a test can see them act on it together. Some inputs are global, such as the quality
 * level, the time scale and the touch events, and are set through statics instead of the component
 * under test.
 */
#include <gmock/gmock.h>

#include "core/settings/quality_manager.h"
#include "core/state/game_state_manager.h"
#include "engine/render/graphics.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "gameplay/debug/game_debug_mode.h"
#include "gameplay/debug/game_ui_test.h"
#include "gameplay/effects/background_loop.h"
#include "gameplay/effects/fake_shadow_script.h"
#include "gameplay/effects/particle_lock_at.h"
#include "gameplay/effects/shared_material_color.h"
#include "gameplay/effects/text_mesh_effect_manager.h"
#include "gameplay/effects/wobble.h"
#include "gameplay/environment/light_manager.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/road_anim_sample.h"
#include "gameplay/skins/characer_anim_base.h"
#include "gameplay/skins/player_anim_sample.h"
#include "support/engine_test.h"

namespace nutmeg::gameplay {
namespace {

class Effects : public test::EngineTest {
 protected:
  /// A `T` beside a renderer of `material`.
  template <class T>
  T& OnMesh() {
    // The renderer is attached in the callback along with the one material of the fixture, so
    // components made by separate calls write to the same object. As `made` has a dependent type,
    // the `template` keyword is needed for Add to be parsed as a member template.
    return Make<T>(
        [this](T& made) { made.node.template Add<MeshRenderer>().sharedMaterial = material; });
  }

  MaterialPtr material = std::make_shared<Material>();
};

TEST_F(Effects, TheLightReadsTheQualityAtOnceAndThenFollowsIt) {
  using core::Quality;
  // Assigned before the LightManager is made, so High has to be picked up from the field; the
  // later levels arrive through OnQualityChanged.
  core::QualityManager::quality = Quality::High;
  auto& light = Make<DirectionalLight>();
  Make<LightManager>().directionLight = light;
  Step();
  const auto shadows = [&] { return std::pair(light.shadows, *Graphics::shadowResolution); };
  EXPECT_EQ(shadows(), std::pair(ShadowKind::Soft, ShadowResolution::Medium));
  core::QualityManager::OnQualityChanged(Quality::Ultra);
  EXPECT_EQ(shadows(), std::pair(ShadowKind::Soft, ShadowResolution::VeryHigh));
  core::QualityManager::OnQualityChanged(Quality::Normal);
  // Normal switches the shadows off without touching the resolution, which is still VeryHigh from
  // Ultra. Low sets both.
  EXPECT_EQ(shadows(), std::pair(ShadowKind::None, ShadowResolution::VeryHigh));
  core::QualityManager::OnQualityChanged(Quality::Low);
  EXPECT_EQ(shadows(), std::pair(ShadowKind::None, ShadowResolution::Low));
}

TEST_F(Effects, ASharedMaterialScrollsAndChangesColour) {
  material->textureOffset = {0.5f, 0.5f};
  auto& loop = OnMesh<BackgroundLoop>();
  auto& tint = OnMesh<SharedMaterialColor>();
  tint.gradient = Gradient::Between(Color::black, {1, 0, 0});
  tint.DOColor(5);
  // Started while the five-second run is under way. After two seconds a run of one second is
  // complete, whereas one of five would still be on its way to red.
  tint.DOColor(1);
  RunFor(2);
  // The scroll does not continue from the initial 0.5: after two seconds x is 0 and y is 0.2,
  // which is 0.1 a second.
  EXPECT_VEC_NEAR(material->textureOffset, Vec2(0, 0.2f), 1e-4);
  EXPECT_EQ(material->color, (Color{1, 0, 0})) << "The second run replaces the first";
  loop.SetEnabled(false);
  // Disabling the loop puts back the offset the material had before, so the shared material is not
  // left changed.
  EXPECT_EQ(material->textureOffset, Vec2(0.5f));
}

TEST_F(Effects, ALiquidSloshesWhenMovedSettlesAndOutlivesAStoppedClock) {
  Node& glass = OnMesh<Wobble>().node;
  const auto& floats = glass.Get<MeshRenderer>()->OwnMaterial().floats;
  // A step in which no time passes. A speed found by dividing by that time would not be finite,
  // and the bad value would live on in the floats read below.
  Time::SetScale(0);
  Step();
  Time::SetScale(1);
  glass.SetPosition({1, 0, 0});
  RunFor(0.25f);
  // The swing of 0.03 fades with exp(-t), giving about 0.023 after a quarter of a second. Movement
  // along x leaves the z wobble at 0.
  EXPECT_NEAR(floats.at("_WobbleX"), 0.03f * std::exp(-0.25f), 0.002f);
  EXPECT_EQ(floats.at("_WobbleZ"), 0);
  RunFor(6);
  // By 6.25 seconds the same decay leaves about 0.00006, inside the tolerance.
  EXPECT_NEAR(floats.at("_WobbleX"), 0, 1e-4);
}

TEST_F(Effects, ABlobShadowStaysOnTheGroundAndATextRisesBackIntoItsPool) {
  Node& flyer = Scene::Root().AddChild("Flyer");
  flyer.SetLocalPosition({1, 0, 0});
  auto& shadow = Make<FakeShadowScript>([&](auto& made) { made.target = flyer; });
  auto& original = Make<TextMesh>();
  auto& texts = Make<TextMeshEffectManager>([&](auto& made) { made.textMesh = original; });
  // Moved after the shadow was made with the flyer at x = 1. The shadow keeps that distance, 3 - 1
  // = 2, follows z to 7 and ignores the height of 5, staying at 0.1.
  flyer.SetLocalPosition({3, 5, 7});
  Step();
  EXPECT_EQ(shadow.node.LocalPosition(), Vec3(2, 0.1f, 7));

  texts.DoAnimation("+1", Color::black, {0, 2, 0});
  const TextMesh& shown = *texts.node.GetInChildren<TextMesh>();
  EXPECT_EQ(shown.text, "+1");
  RunFor(0.3f);
  // Risen by 1 from its start at 2. The reference still works here because a finished text goes
  // back to the pool and is not destroyed.
  EXPECT_EQ(shown.node.LocalPosition().y, 3);
  EXPECT_EQ(ObjectPool::CountWaiting(original.node.Origin()), 10);
}

TEST_F(Effects, ParticlesFlyFreelyAndThenHomeInEachReportingOnce) {
  auto& lock = Make<ParticleLockAt>([](ParticleLockAt& made) {
    auto& system = made.node.Add<ParticleSystem>();
    // Particles appear during the first half second and could live for two, so the last of them
    // would last until about 2.5 seconds.
    system.startLifetime = 2;
    system.duration = 0.5f;
  });
  Node& source = Scene::Root().AddChild("Source");
  Node& counter = Scene::Root().AddChild("Counter");
  source.SetPosition({-50, 0, 9});
  counter.SetPosition({50, 20, 0});
  int arrivals = 0;
  lock.OnEmitDone.Add(lock, [&] { ++arrivals; });
  lock.Emit(20, &source, &counter);
  RunFor(0.9f);
  // The count is the 20 asked for, while only about 10 particles really fly; arrivals are
  // therefore compared with the flying ones further down.
  EXPECT_EQ(lock.NumParticlesAlive(), 20);
  const int flying = static_cast<int>(lock.particle->Particles().size());
  EXPECT_NEAR(flying, 10, 1);
  // The source's z of 9 is dropped: the particles start at z = 0.
  EXPECT_VEC_NEAR(lock.particle->Particles().front().position, Vec3(-50, 0, 0), 1);

  RunFor(0.5f);
  EXPECT_VEC_NEAR(lock.particle->Particles().front().position, counter.Position(), 2);
  // Brings the time to 2.2 seconds, before the last particles would expire, so a count of 0 must
  // come from their arrival.
  RunFor(0.8f);
  EXPECT_EQ(arrivals, flying);
  EXPECT_EQ(lock.NumParticlesAlive(), 0) << "They died on arrival, before their time";
}

TEST_F(Effects, AnAttractorWithoutParticlesTakesItsTargetAndEmitsNothing) {
  auto& lock = Make<ParticleLockAt>();
  EXPECT_EQ(lock.TargetPosition(), Vec3(0));
  lock.SetTargetPosition({1, 2, 3});
  Node& counter = Scene::Root().AddChild("Counter");
  // The null source and the lack of a particle system must not keep the target from being taken.
  lock.Emit(5, nullptr, &counter);
  RunFor(0.2f);
  EXPECT_EQ(lock.target.Get(), &counter);
  EXPECT_EQ(lock.NumParticlesAlive(), 0);
}

TEST_F(Effects, TheSamplesAnswerASkinsStates) {
  auto& skin = Make<ObjectSkinManager>();
  Node& turner = Make<PlayerAnimSample>([&](auto& made) { made.skin = skin; }).node;
  Node& spinner = Make<RoadAnimSample>([&](auto& made) { made.skin = skin; }).node;
  // One state change on the skin reaches both samples. The player sample turns to 90 on one
  // DoAction and back to 0 on the next; the road sample spins on PreAction and leaves its place on
  // MissAction.
  const auto give = [&](core::ObjectState state) {
    skin.SetState(state);
    RunFor(0.3f);
  };
  give(core::ObjectState::DoAction);
  EXPECT_NEAR(turner.LocalEuler().y, 90, 1e-3);
  give(core::ObjectState::PreAction);
  EXPECT_GT(spinner.LocalEuler().y, 180);
  give(core::ObjectState::DoAction);
  EXPECT_NEAR(turner.LocalEuler().y, 0, 1e-3);
  give(core::ObjectState::MissAction);
  EXPECT_NE(spinner.LocalPosition(), Vec3(0));
}

TEST_F(Effects, TheSampleDriverChainsItsAnimations) {
  using Pose = sample::CharacerAnimBase::CharacterState;
  auto& driver = Make<sample::CharacerAnimController>();
  driver.animator = driver.node.Add<Animator>();
  driver.SampleAnimation();
  // Each wait adds to the last, so the readings fall at 2.9, 3.1, 6.2 and 6.7 seconds, the first
  // two on either side of a change in speed.
  const auto after = [&](float seconds) {
    RunFor(seconds);
    return std::pair(driver.state, driver.animator->speed);
  };
  EXPECT_EQ(after(2.9f), std::pair(Pose::Run, 1.f));
  EXPECT_EQ(after(0.2f).second, 4);
  EXPECT_EQ(after(3.1f), std::pair(Pose::Jump, 2.f));
  EXPECT_EQ(after(0.5f), std::pair(Pose::Idle, 2.f));

  // Each callback adds a different power of ten, so the sum tells which ones ran. The second Jump
  // discards the first one's callback, and the Idle request neither calls its own nor cancels the
  // pending Jump.
  int done = 0;
  driver.Do(Pose::Jump, 1, 5, [&] { done += 1; });
  driver.Do(Pose::Jump, 1, 5, [&] { done += 10; });
  driver.Do(Pose::Idle, 1, -1, [&] { done += 100; }, true);
  RunFor(6);
  EXPECT_EQ(done, 10);
}

using DebugTools = test::EngineTest;

TEST_F(DebugTools, SwitchLayersAndEnterTheMenusByThemselves) {
  auto& label = Make<Text>();
  auto& switches = Make<GameDebugMode>();
  std::vector<std::pair<bool, std::string>> heard;
  // The label is read inside the listener, so its text must already be changed when the event is
  // raised. The near switch pressed in between must not raise the far event.
  GameDebugMode::OnCloudFarActiveChanged.Add(label,
                                             [&](bool on) { heard.emplace_back(on, label.text); });
  switches.HandleCloudFar(label);
  switches.HandleCloudNear(label);
  switches.HandleCloudFar(label);
  EXPECT_EQ(heard, (decltype(heard){{false, "Enable Cloud Far"}, {true, "Disable Cloud Far"}}));

  Make<core::GameStateManager>();
  Make<GameUITest>();
  // With the time scale at 0 the menus must still be reached, so the waiting cannot depend on
  // scaled time.
  Time::SetScale(0);
  RunFor(1.1f);
  EXPECT_EQ(core::GameStateManager::CurrentState(), core::GameState::Idle);
}

using TouchPanel = test::EngineTest;

TEST_F(TouchPanel, PassesTheFingerOnAfterItsOwnListeners) {
  Node& area = Make<Canvas>().node.AddChild("Panel");
  area.Stretch();
  auto& panel = area.Add<TouchPanelEventScript>();
  std::string heard;
  const auto record = [&](Event<Vec3>& event, const std::string& name) {
    // The name is captured by value because the listener outlives the call to `record` and the
    // string passed to it.
    event.Add(panel, [&heard, name](Vec3 at) { heard += name + std::to_string(int(at.x)) + " "; });
  };
  record(TouchPanelEventScript::OnPointerDownHandle, "down");
  record(TouchPanelEventScript::OnDragBeginHandle, "begin");
  record(TouchPanelEventScript::OnDragHandle, "drag");
  record(TouchPanelEventScript::OnDragEndHandle, "end");
  panel.onPointerDown.Add(panel, [&] { heard += "own "; });
  TapAt({10, 10});
  Drag({100, 10}, {200, 10}, 2);
  // The tap gives the first three entries and the drag the rest: two steps from 100 to 200 pass
  // 150 and 200. A press reaches the static listeners as "begin", not "down", and a drag reports
  // its end twice.
  EXPECT_EQ(heard, "own begin10 end10 own begin100 drag150 drag200 end200 end200 ");
}

}  // namespace
}  // namespace nutmeg::gameplay
