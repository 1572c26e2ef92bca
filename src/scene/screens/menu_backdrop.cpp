#include "scene/screens/menu_backdrop.h"

#include <algorithm>
#include <string>

#include "engine/app/device.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "scene/kit/pictures.h"
#include "ui/beat/ui_on_beat.h"
#include "ui/colors/ui_background_color.h"
#include "ui/colors/ui_background_sprite.h"

namespace nutmeg::scene {
namespace {

/// Out of the reach of the pitch's cameras, and on a layer of its own.
constexpr Vec3 place{0, 1000, 0};
constexpr int layer = 20;
/// Half the height of the 480 x 854 layout, in world units: a hundred pixels of the pictures to
/// one.
constexpr float halfHeight = 4.27f;
/// The width of the pictures at the scale that fits that height.
constexpr float layoutWidth = 4.8f;
constexpr int sceneries = 4;
/// Above the pitch's camera.
constexpr int cameraDepth = 10;
/// The gradient, its haze and the scenery lie below the beams, which flash with the music.
constexpr int beamOrder = 3;

/// From the top of the screen to its bottom, for a song's index in turn.
const std::pair<Color, Color> colours[] = {
    {Color::Hex(0x0B1437), Color::Hex(0x3B2A9B)}, {Color::Hex(0x061A33), Color::Hex(0x0D6C84)},
    {Color::Hex(0x1A0B37), Color::Hex(0x8A2365)}, {Color::Hex(0x07231E), Color::Hex(0x1D7A48)},
    {Color::Hex(0x230B1A), Color::Hex(0xA2441C)}, {Color::Hex(0x0B1437), Color::Hex(0x1F5FC4)},
};

SpriteRenderer& Layer(Node& parent, std::string name, SpritePtr sprite, float scale, int order) {
  Node& node = parent.AddChild(std::move(name));
  node.layer = layer;
  node.SetLocalScale(Vec3(scale, scale, 1));
  auto& renderer = node.Add<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

SpritePtr Picture(const std::string& name) { return LoadSprite("pictures/backgrounds/" + name); }

void AddBeam(Node& parent, float x, float angle) {
  auto& beam = Layer(parent, "Beam", shapes.lightBeam, 2.6f, beamOrder);
  beam.node.SetLocalPosition({x, halfHeight - 2.7f, 0});
  beam.node.SetLocalEuler({0, 0, angle});
  beam.blending = Blending::Additive;
  auto& flash = beam.node.Add<ui::UIOnBeatColor>();
  flash.onlyBeatOn = core::GameState::Idle;
  flash.startColor = Color::white.WithAlpha(0.12f);
  flash.endColor = Color::white.WithAlpha(0.5f);
  flash.scaleBeatDataToAlpha = 0.35f;
}

}  // namespace

void MenuBackdrop::OnLateUpdate() {
  const Vec2 screen(Screen::Size());
  if (screen.y <= 0) return;
  const float widthShown = 2 * halfHeight * screen.x / screen.y;
  const float stretch = std::max(1.f, widthShown / layoutWidth);
  for (const auto& [scenery, scale] : sceneries) {
    if (scenery) scenery->SetLocalScale({scale * stretch, scale * stretch, 1});
  }
}

MenuBackdrop& BuildMenuBackdrop(Node& root) {
  Node& node = root.AddChild("Menu backdrop");
  node.SetPosition(place);
  auto& backdrop = node.Add<MenuBackdrop>();

  Node& cameraNode = node.AddChild("Camera");
  cameraNode.SetLocalPosition({0, 0, -10});
  auto& camera = cameraNode.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = halfHeight;
  camera.depth = cameraDepth;
  camera.layerMask = 1u << layer;
  camera.backgroundColor = colours[0].first;
  // What lies under the beams changes only with the song and its scenery, so it is drawn once.
  camera.stillBelow = beamOrder;
  backdrop.cameraNode = cameraNode;
  cameraNode.SetActive(false);

  auto& haze = Layer(node, "Haze", shapes.fadeUp, 1, 0);
  // The picture is 8 x 256 pixels: this covers the screen's lower two thirds, whatever its width.
  haze.node.SetLocalScale({400, 2.2f, 1});
  haze.node.SetLocalPosition({0, -halfHeight + 2.2f * 1.28f, 0});
  haze.color = colours[0].second;

  auto& gradients = node.Add<ui::UIBackgroundColor>();
  gradients.cameraColor = camera;
  gradients.spriteRenders.emplace_back(haze);
  for (const auto& [top, bottom] : colours)
    gradients.colorGradients.push_back(Gradient::Between(top, bottom));

  auto& scenery = node.Add<ui::UIBackgroundSprite>();
  scenery.spriteAlpha = 0.85f;
  scenery.spriteRendererSub = Layer(node, "Light", {}, 1, 1);
  scenery.spriteRendererMain = Layer(node, "Scenery", {}, 0.5f, 2);
  backdrop.sceneries = {{scenery.spriteRendererSub->node, 1.f},
                        {scenery.spriteRendererMain->node, 0.5f}};
  for (int i = 0; i < sceneries; ++i) {
    const std::string number = std::to_string(i);
    scenery.spritesListMain.push_back(Picture("main_" + number));
    scenery.spritesListSub.push_back(Picture("sub_" + number));
    scenery.spritesListThumb.push_back(Picture("thumb_" + number));
  }

  AddBeam(node, -1.7f, -20);
  AddBeam(node, 1.7f, 20);
  return backdrop;
}

}  // namespace nutmeg::scene
