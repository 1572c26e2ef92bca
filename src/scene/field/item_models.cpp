/*
 * Matches the items of the shop's catalogues, by name, with tables of colours, and gives each
 * match a Template that can build its model. This happens in a handler of the data's loaded event,
 * and no model is built there: a template's function runs when something instantiates it, as
 * ModelSlot does. Balls and characters become painted meshes below the node they are given. A
 * theme has no mesh; it adds a component that recolours the field's camera, light and grass when
 * it is enabled. The tables are built once, on first use, and are only read after that.
 */
#include "scene/field/item_models.h"

#include <cmath>
#include <map>
#include <string>

#include "data/store/data_manager.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/environment/enviroiment_manager.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"

namespace nutmeg::scene {
namespace {

using field::ballRadius;

void AddMesh(Node& node, const MeshBuilder& shape) {
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = shape.Build();
  renderer.sharedMaterial = std::make_shared<Material>();
  renderer.castsShadows = true;
}

// Balls

struct BallLook {
  Color body, band;
};

/// The body, with a band round its middle and a cap at each pole in the second colour.
Template Ball(const std::string& name, BallLook look) {
  return {name, [look](Node& node) {
            MeshBuilder shape;
            shape.Paint(look.body).Icosphere(ballRadius, 2);
            for (Mesh::Vertex& vertex : shape.Vertices()) {
              // 0 at the middle and 1 at either pole. A vertex at 0.1 or 0.9 takes the band's
              // colour, one at 0.5 keeps the body's.
              const float height = std::abs(vertex.position.y) / ballRadius;
              if (height < 0.22f || height > 0.86f) vertex.color = look.band;
            }
            AddMesh(node, shape);
          }};
}

// Themes

struct Stadium {
  Color sky, light, ambient, fog, grass;
};

/// Puts the stadium's colours on the sky, the light and the grass when it is shown.
class StadiumLook final : public Component {
 public:
  StadiumLook(PlayField& field, Stadium look) : field(field), look(look) {}

 private:
  // Nothing is put back when the look is switched off, so its colours last until another theme's
  // are set over them.
  void OnEnable() override {
    if (!field) return;
    if (Camera* camera = field->camera) camera->backgroundColor = look.sky;
    if (DirectionalLight* light = field->light) {
      light->color = look.light;
      light->skyAmbient = look.ambient;
      light->fogColor = look.fog;
    }
    if (!field->surroundings) return;
    for (Node* tile : field->surroundings->grassTfs) {
      auto* renderer = tile ? tile->Get<MeshRenderer>() : nullptr;
      if (renderer && renderer->sharedMaterial) renderer->sharedMaterial->color = look.grass;
    }
  }

  Ref<PlayField> field;
  Stadium look;
};

// The function holds a Ref, not the plain reference, since the catalogue's item keeps the template
// and may outlast the field. The node is then left without a look.
Template Theme(const std::string& name, PlayField& field, Stadium look) {
  const Ref<PlayField> at = field;
  return {name, [at, look](Node& node) {
            if (at) node.Add<StadiumLook>(*at, look);
          }};
}

const std::map<std::string, BallLook, std::less<>>& Balls() {
  static const std::map<std::string, BallLook, std::less<>> balls{
      {"ball_classic", {Color::white, Color::Hex(0x1B2A6B)}},
      {"ball_retro", {Color::Hex(0xC98B4A), Color::Hex(0x6B3F1D)}},
      {"ball_sunburst", {Color::Hex(0xFFD23C), Color::Hex(0xFF7A1A)}},
      {"ball_ocean", {Color::Hex(0x1E7CE6), Color::Hex(0x5FF2F0)}},
      {"ball_candy", {Color::Hex(0xFF7FC8), Color::white}},
      {"ball_neon", {Color::Hex(0xB6F23A), Color::Hex(0x8A2BE2)}},
      {"ball_magma", {Color::Hex(0x3A0D0D), Color::Hex(0xFF5A1F)}},
      {"ball_gold", {Color::Hex(0xFFC93C), Color::Hex(0xFFF4C2)}},
  };
  return balls;
}

/// Each in his own colours, with his own face and hair, as the shop's pictures draw him. The collar
/// and the number take the shorts' colour.
const std::map<std::string, field::Kit, std::less<>>& Kits() {
  using field::Haircut;
  const Color boots = Color::Hex(0x1B1F33);
  const Color dark = Color::Hex(0x23232E), black = Color::Hex(0x15121A);
  // The rows fill Kit by position: the fourth colour is the skin, the fifth the hair, the sixth
  // the boots, and the haircut comes last.
  static const std::map<std::string, field::Kit, std::less<>> kits{
      {"char_rookie",
       {Color::Hex(0x4DB8FF), Color::white, Color::Hex(0x4DB8FF), Color::Hex(0xEDB98D),
        Color::Hex(0x7A4522), boots, Haircut::Short}},
      {"char_captain",
       {Color::white, Color::Hex(0x24388F), Color::Hex(0x24388F), Color::Hex(0x7A4A2E), black,
        Color::Hex(0xFFD92E), Haircut::Crop}},
      {"char_blaze",
       {Color::Hex(0xFF7A1A), dark, Color::Hex(0xFF7A1A), Color::Hex(0xFBD5BC),
        Color::Hex(0xEE2B2B), boots, Haircut::Mohawk}},
      {"char_nova",
       {Color::Hex(0x9452FF), Color::white, Color::Hex(0x9452FF), Color::Hex(0xB87A4E), black,
        Color::white, Haircut::Bun}},
      {"char_frost",
       {Color::Hex(0x8DF5D0), Color::Hex(0x0E8E96), Color::white, Color::Hex(0xFCE4DA),
        Color::Hex(0xF2F7FF), Color::Hex(0x0E8E96), Haircut::Spikes}},
      {"char_legend",
       {Color::Hex(0xFFC93C), dark, Color::Hex(0xFFC93C), Color::Hex(0xCDA06A),
        Color::Hex(0x3A2418), boots, Haircut::Curls}},
  };
  return kits;
}

const std::map<std::string, Stadium, std::less<>>& Stadiums() {
  static const std::map<std::string, Stadium, std::less<>> stadiums{
      {"theme_night",
       {Color::Hex(0x0B1437), Color::white, Color(0.5f, 0.5f, 0.55f), Color::Hex(0x0B1437),
        Color::white}},
      {"theme_sunset",
       {Color::Hex(0x6A2C70), Color::Hex(0xFFC38A), Color(0.62f, 0.45f, 0.45f),
        Color::Hex(0xF07C5A), Color::Hex(0xFFE2B8)}},
      {"theme_winter",
       {Color::Hex(0x9DB8D9), Color::Hex(0xEAF4FF), Color(0.62f, 0.66f, 0.72f),
        Color::Hex(0xDDE8F5), Color::Hex(0xD8F0E6)}},
      {"theme_neon",
       {Color::Hex(0x12002E), Color::Hex(0xD9B3FF), Color(0.45f, 0.35f, 0.6f), Color::Hex(0x3A0A5E),
        Color::Hex(0x9FE8FF)}},
  };
  return stadiums;
}

// Looks up each item by its gameObjectName, which becomes the template's name too. An item without
// a look keeps the gameObject that it had, and a null catalogue is passed over.
template <class Catalogue, class Looks, class Make>
void Dress(const std::shared_ptr<Catalogue>& catalogue, const Looks& looks, Make make) {
  if (!catalogue) return;
  for (const auto& item : catalogue->list) {
    const auto look = looks.find(item->gameObjectName);
    if (look != looks.end()) item->gameObject = make(item->gameObjectName, look->second);
  }
}

}  // namespace

void DressShopItems(PlayField& field) {
  // The handler keeps a plain reference to the field, so the field has to be alive whenever the
  // event is raised.
  data::DataManager::OnLoaded.Add(field, [&field] {
    using data::DataManager;
    Dress(DataManager::BallDatas(), Balls(), Ball);
    Dress(DataManager::CharacterDatas(), Kits(), field::Footballer);
    // Ball and Footballer can be passed as they are; a theme needs the field as well, so the
    // lambda brings it in.
    Dress(DataManager::ThemeDatas(), Stadiums(),
          [&field](const std::string& name, Stadium look) { return Theme(name, field, look); });
  });
}

}  // namespace nutmeg::scene
