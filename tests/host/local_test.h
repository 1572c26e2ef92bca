#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "host/local/local_services.h"
#include "scene/game_scene.h"
#include "services/ads/ad_types.h"
#include "support/engine_test.h"

namespace nutmeg::test {

/// The whole game's scene with the local services, on the headless host.
class LocalTest : public EngineTest {
 protected:
  /// Writes `services.json` when it is given, builds the scene and runs its first frames.
  void Launch(const std::string& servicesJson = {},
              const std::function<void(services::ServiceProviders&)>& adjust = {}) {
    if (!servicesJson.empty()) Files::Write(dataFolder.Path() + "/services.json", servicesJson);
    scene::GameOptions options;
    options.services = host::LocalServices();
    Notify(adjust, options.services);
    scene::BuildGameScene(options);
    Step(2);
  }

  /// The active node of that name, in the game or on its cover.
  static Node* Find(std::string_view name) {
    for (Node* root : {&Scene::CoverRoot(), &Scene::Root()}) {
      if (Node* found = FindIn(*root, name)) return found;
    }
    return nullptr;
  }

  /// Taps the middle of the node of that name, and fails when there is none.
  void Tap(std::string_view name) {
    Node* node = Find(name);
    ASSERT_NE(node, nullptr) << "There is no " << name;
    Canvas* canvas = nullptr;
    for (Node* up = node; up && !canvas; up = up->Parent()) canvas = up->Get<Canvas>();
    ASSERT_NE(canvas, nullptr);
    const Vec2 middle = (0.5f - node->Pivot()) * node->Size();
    TapAt(canvas->WorldToScreen(node->TransformPoint({middle, 0})));
  }

  /// Writes the picture to $NUTMEG_SHOTS/name.png when that is set, for looking at.
  static void Shot(const std::string& name) {
    const char* folder = std::getenv("NUTMEG_SHOTS");
    if (!folder) return;
    if (const TexturePtr picture = Graphics::CaptureScreen(true)) {
      Files::Write(std::string(folder) + "/" + name + ".png", picture->ToPng());
    }
  }

  /// The results that each request got.
  struct Results {
    std::vector<services::AdEvent> got;
    services::AdResult Callback() {
      return [this](services::AdEvent result, const std::string&, const std::string&) {
        got.push_back(result);
      };
    }
  };

 private:
  static Node* FindIn(Node& node, std::string_view name) {
    if (!node.IsActiveInScene()) return nullptr;
    if (node.name == name) return &node;
    for (const auto& child : node.Children()) {
      if (Node* found = FindIn(*child, name)) return found;
    }
    return nullptr;
  }
};

}  // namespace nutmeg::test
